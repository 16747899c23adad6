// A hero portrait cell: head picture, quality frame, six stars, status badge, lock marker and
// selection mark. Its origin sits kCentreOffset left of and below the portrait's centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine::ui {
class ImageView;
class WidgetLayer;
}

struct HeroData;

class HeroItem : public engine::Node {
public:
    enum Status { kIdle = 0, kAtWork = 1, kInLineup = 2, kTraining = 3 };
    static constexpr int kEmptySlotPortrait = 21;
    static constexpr float kCentreOffset = 100;  // at scale 1

    static HeroItem* create();
    bool init() override;

    // Shows the hero with that sequence number; 0 shows an empty slot.
    void setHeroSeq(int seq);
    // Shows a hero that is not in the save (a battle's enemy heroes).
    void setHeroLook(const HeroData& hero);
    int getHeroSeq() const { return seq_; }
    // Places the item, at its current scale, so that its portrait is centred on `centre` (in its
    // parent's space).
    void centreOn(const engine::Vec2& centre);
    void setStatus(int status);
    void initStar(int stars);
    void initLevel(int quality);
    void selected(bool on);
    bool isSelected() const { return selected_; }
    // The portrait's rectangle in the item's space.
    engine::Rect getRect() const;

    engine::ui::WidgetLayer* getLayout() const { return layout_; }

private:
    void showPortrait(int templateId);

    engine::ui::WidgetLayer* layout_ = nullptr;
    engine::ui::ImageView* portrait_ = nullptr;
    int seq_ = -1;
    bool selected_ = false;
};
