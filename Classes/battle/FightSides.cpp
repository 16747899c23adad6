// Drawing both sides: the sheets of their troops, where each stack stands and its sprite.
#include <algorithm>

#include "battle/FightLayer.h"
#include "battle/FormationPoints.h"
#include "battle/StackView.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/SpriteFrame.h"

// Places both sides' stacks, loads the picture sheets their troops need and has each stack drawn.
// Two lists of sheet names steer the loading: loadedSheets_ stops a sheet from being loaded twice,
// and playerSheets_ marks those to keep when the rest are released. Names are compared as text, so
// every place that builds one must use the same format.
void FightLayer::addMonsterImage(int troop) {
    const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(troop);
    if (cfg == nullptr) {
        return;
    }
    std::string sheet = engine::formatString("data/guaiwu/%d.plist", int(cfg->imageId));
    if (std::find(loadedSheets_.begin(), loadedSheets_.end(), sheet) == loadedSheets_.end()) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        loadedSheets_.push_back(sheet);
    }
}

void FightLayer::sideBuilt(Side& side, bool enemy) {
    int stacks = int(side.size());
    if (stacks > formation::kMaxStacks) {
        engine::log("FightLayer: %d stacks on one side, only %d have a place", stacks, formation::kMaxStacks);
    }
    // The count is tested before side[0] is read, which keeps an empty side from being indexed.
    bool loneBoss = enemy && stacks == 1 && side[0].isBoss();
    for (int i = 0; i < stacks; ++i) {
        // The shift is zero when backgroundY_ is 414; a background at 500 raises each stack by 86.
        side[i].position = formation::homePoint(enemy, stacks, i, loneBoss) + engine::Vec2(0, backgroundY_ - 414);
    }
    for (int i = stacks - 1; i >= 0; --i) {
        CreatureInfo& stack = side[i];
        addMonsterImage(stack.troop);
        const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
        if (!enemy) {
            std::string sheet = engine::formatString("data/guaiwu/%d.plist", cfg != nullptr ? int(cfg->imageId) : 0);
            if (std::find(playerSheets_.begin(), playerSheets_.end(), sheet) == playerSheets_.end()) {
                playerSheets_.push_back(sheet);
            }
        }
        if (cfg != nullptr) {
            stack_view::drawStack(stack, *cfg, this);
        }
    }
}

void FightLayer::barsReset(CreatureInfo& stack) {
    stack_view::updateBars(stack, stack.getAttrMaxHp());
}

// Drops the sheets that only enemies used. The list is emptied even of the kept ones, so
// addMonsterImage asks the cache for them again when next needed.
void FightLayer::releaseUnusedSheets() {
    for (const std::string& sheet : loadedSheets_) {
        if (std::find(playerSheets_.begin(), playerSheets_.end(), sheet) == playerSheets_.end()) {
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
        }
    }
    loadedSheets_.clear();
}
