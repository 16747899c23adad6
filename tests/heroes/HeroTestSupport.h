// Shared fixture of the hero tests: a fresh game per test on the fixture tables, offline, with a
// running scene for the notices, and helpers that write hero and piece rows directly.
#pragma once

#include <initializer_list>
#include <string>

#include "playdata/PlayDataTestSupport.h"
#include "save/HeroData.h"
#include "save/SaveIds.h"

namespace heroes_test {

class HeroTest : public playdata_test::PlayDataTest {
protected:
    void SetUp() override {
        PlayDataTest::SetUp();
        player = launch();
        runScene();
    }

    // An owned hero of template 1 at grade `level` and `star`, idle, with the given leadership.
    int addHero(int level, int star, int tongshuai = 0) {
        JiuguanHeroData candidate;
        candidate.id = 1;
        candidate.level = level;
        candidate.tongshuai = tongshuai;
        const int seq = player->ownInitHero(&candidate);
        DBUtil::getInstance()->updateData("update hero set star = ? where seq = ?", {star, seq});
        return seq;
    }

    // A store piece of the item with leadership `tongshuai` and damage `damage`.
    int addPiece(int itemId, int tongshuai = 0, int damage = 0) {
        EquipData piece;
        piece.id = itemId;
        piece.level = 1;
        piece.tongshuai = tongshuai;
        piece.damage = damage;
        return player->addEquip(piece, true);
    }

    void unlockFightPositions(std::initializer_list<int> positions) {
        for (int p : positions) player->setItemCount(itemtype::kFightPosition, p, 1);
    }

    PlayData* player = nullptr;
};

}  // namespace heroes_test
