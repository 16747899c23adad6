// The skill page of a hero, in three tabs: learning a skill from a skill book, fusing two chosen
// skills into a new one for gems, and breaking the active battle skills through into a
// higher-tier one for gems.
#pragma once

#include <vector>

#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

class ItemItem;
class SkillDes;

class SkillLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_jineng.ExportJson";
    static constexpr int kPriority = -3010;
    static constexpr int kTabLearn = 0;
    static constexpr int kTabFusion = 1;
    static constexpr int kTabBreakthrough = 2;
    static constexpr const char* kTwoChosen = "你已经选择了2个技能，请先取消1个。";

    static SkillLayer* create();
    bool init() override;

    void setSeq(int seq);
    void setCallback(TargetAction callback) { callback_ = std::move(callback); }

    void selectTag(int tab);
    void refresh();
    void chooseSkill(int id);
    void unchooseSkill(int id);
    // +id: the card was chosen; -id: unchosen.
    void choosedCallback(int signedId);
    void confirmRonghe();
    void confirmTupo();

    int getTab() const { return tab_; }
    int getChoice(int k) const { return choices_[k]; }
    const std::vector<SkillDes*>& getCards() const { return cards_; }

    void touchTarget(engine::ui::Widget* sender) override;
    void cleanup() override;

private:
    void showCards(const char* scrollName, const std::vector<int>& skills, bool touchable);
    void cardTouched(SkillDes* card);
    void confirm();

    TargetAction callback_;
    ItemItem* book_ = nullptr;
    std::vector<SkillDes*> cards_;
    int seq_ = 0;
    int tab_ = -1;
    int choices_[2] = {0, 0};
};
