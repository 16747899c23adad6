// One row of the resource-point screen: the point's picture, name and level, description, yield
// per 30 s, and either its countdown (owned) or the attack button (not owned). Attacking follows
// the trial ground's lineup rule and starts one battle against monsters of the point's map.
#pragma once

#include "ui/BaseItem.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}

class ZiyuanItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_ziyuanitem.ExportJson";
    static constexpr float kResourceIconHeight = 24;

    static ZiyuanItem* create();
    bool init() override;

    // Draws the offered point of that seq.
    void setId(int seq) override;
    // The owned point's countdown, every second; a hold that has ended turns the row back.
    void refreshTime();
    // The attack button.
    void touchTarget(engine::ui::Widget* sender) override;

    // The lineup selection: hides the resource-point screen and opens the hero lineup, which
    // starts the battle when it is done.
    void chooseHeroAndSolider();
    // The battle against the point's defenders (only while the time is known).
    void startFight();
    void fightWin();
    void fightFail();

    bool isOwned() const { return owned_; }

private:
    void showOwned(bool owned);

    int pointId_ = 0;
    int owntime_ = 0;
    bool owned_ = false;
    engine::ui::ImageView* picture_ = nullptr;
    engine::ui::Text* name_ = nullptr;
    engine::ui::Text* description_ = nullptr;
    engine::ui::Text* yield_ = nullptr;
    engine::ui::ImageView* resourceIcon_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::ui::Text* status_ = nullptr;
    engine::ui::Button* button_ = nullptr;
};
