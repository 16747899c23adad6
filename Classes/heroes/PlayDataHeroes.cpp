// Owned heroes (table `hero`, names in `heroname`): reading, placing, naming, dying and losing.
#include <string>

#include "data/AssertLine.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Utf8.h"
#include "heroes/HeroNames.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace {

constexpr int kHeroLeftAssistantPost = 161;

// Posts lie strictly between idle and the lineup: 0, negative values and anything from
// kStayFightBase up are not posts.
bool isAssistantPosition(int staypos) {
    return staypos >= 1 && staypos < kStayFightBase;
}

DbRows heroRows(int seq) {
    return DBUtil::getInstance()->searchData("select * from hero where seq = ?", {seq});
}

int nextSeq(const char* table) {
    const DbRows rows = DBUtil::getInstance()->searchData(std::string("select max(seq) as maxseq from ") + table);
    // The result is one above the highest seq, so lower gaps stay unused but a deleted top seq
    // returns. With 1, 2 and 5 stored the next is 6; once 5 is deleted it is 3.
    return rows.empty() ? 1 : rowInt(rows.front(), "maxseq") + 1;
}

}  // namespace

// A missing hero comes back as a default record with id -1, so callers that must tell the
// difference test the id.
HeroData PlayData::getHero(int seq) {
    const DbRows rows = heroRows(seq);
    if (rows.empty()) {
        HeroData missing;
        missing.id = -1;
        return missing;
    }
    return heroFromRow(rows.front());
}

DbRows PlayData::getAllHeroVector(int isdie) {
    DBUtil* db = DBUtil::getInstance();
    // With -1 the living and the dead are both returned. Either way, rows with a negative staypos
    // are left out.
    if (isdie == -1) {
        return db->searchData("select * from hero where staypos >= 0");
    }
    return db->searchData("select * from hero where staypos >= 0 and isdie = ?", {isdie});
}

// Candidates for a post are living heroes who are idle or in the lineup; those who already hold a
// post are not offered.
DbRows PlayData::getCanZhushouHeroVector() {
    return DBUtil::getInstance()->searchData("select * from hero where isdie = 0 and (staypos = 0 or staypos >= ?)",
                                             {kStayFightBase});
}

int PlayData::getHeroStar(int seq) {
    return getHero(seq).star;
}

int PlayData::getHeroWorkingPos(int seq) {
    const HeroData hero = getHero(seq);
    if (hero.id == -1) {
        LOG_ASSERT_LINE();
    }
    return hero.staypos;
}

bool PlayData::isHeroInFightPos(int seq) {
    return getHero(seq).staypos >= kStayFightBase;
}

// This undoes the kStayFightBase + p encoding. For a hero outside the lineup the result is no
// position (an idle one gives -kStayFightBase), so check isHeroInFightPos first.
int PlayData::getHeroFightPos(int seq) {
    const HeroData hero = getHero(seq);
    if (hero.id == -1) {
        LOG_ASSERT_LINE();
    }
    return hero.staypos - kStayFightBase;
}

// Lineup places and posts share the staypos column, so the post lookup also serves here once the
// base is added.
int PlayData::getHeroSeqInFightPos(int p) {
    return getZhushouHero(kStayFightBase + p);
}

// Returns 0 when no living hero stands at that staypos.
int PlayData::getZhushouHero(int staypos) {
    const DbRows rows =
        DBUtil::getInstance()->searchData("select seq from hero where staypos = ? and isdie = 0", {staypos});
    return rows.empty() ? 0 : rowInt(rows.front(), "seq");
}

// Gives the place for the next hero to join. An empty lineup yields 1 at once, without asking for
// the position item. Otherwise it is the lowest position that is both owned and free: with 1 to 3
// owned and heroes at 1 and 3, the answer is 2. 0 means there is no room.
int PlayData::getMinFightPos() {
    bool anyoneFights = false;
    for (int p = 1; p <= kFightPositions && !anyoneFights; ++p) {
        anyoneFights = getHeroSeqInFightPos(p) != 0;
    }
    if (!anyoneFights) {
        return 1;
    }
    for (int p = 1; p <= kFightPositions; ++p) {
        if (getItemCount(itemtype::kFightPosition, p) > 0 && getHeroSeqInFightPos(p) == 0) {
            return p;
        }
    }
    return 0;
}

int PlayData::getHeroEquipSeq(int seq, int slot) {
    // Slots count from 1 for callers but from 0 in the array; a slot out of range reads as empty.
    if (slot < 1 || slot > kHeroEquipSlots) {
        return 0;
    }
    return getHero(seq).equip[slot - 1];
}

bool PlayData::isHeroEquipItem(int seq, int itemId) {
    const HeroData hero = getHero(seq);
    if (hero.id == -1) {
        LOG_ASSERT_LINE();
    }
    for (int equipSeq : hero.equip) {
        // equip holds the seqs of single pieces, so each must be looked up before its item id can
        // be compared.
        if (equipSeq != 0 && getEquipData(equipSeq).id == itemId) {
            return true;
        }
    }
    return false;
}

// Every slot has to hold a piece of the set: one empty slot or one piece from elsewhere is enough
// to fail.
bool PlayData::isHeroEquipBundle(int seq, int setId) {
    const HeroData hero = getHero(seq);
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (int equipSeq : hero.equip) {
        if (equipSeq == 0) {
            return false;
        }
        const tagTItemCfg* item = tables->getItemCfg(static_cast<unsigned short>(getEquipData(equipSeq).id));
        if (item == nullptr || item->setId != setId) {
            return false;
        }
    }
    return true;
}

std::string PlayData::getHeroName(int seq) {
    const DbRows rows = DBUtil::getInstance()->searchData("select name from heroname where seq = ?", {seq});
    // A name stored before names were checked may not be UTF-8: its stray bytes show as U+FFFD.
    return rows.empty() ? std::string() : engine::toValidUtf8(rows.front().at("name"));
}

// Turns a tavern candidate into an owned hero and returns the new seq. The hero starts at star 1
// with no experience, idle, alive and with all six equipment slots empty; level, attributes and
// skills are copied from the candidate.
int PlayData::ownInitHero(const JiuguanHeroData* candidate) {
    if (candidate == nullptr) {
        LOG_ASSERT_LINE();
        return 0;
    }
    int seq = 0;
    // Choosing the seq, clearing what an earlier holder left under it and inserting the row share
    // one transaction, whose outcome is the insert's result.
    transact([&] {
        DBUtil* db = DBUtil::getInstance();
        seq = nextSeq("hero");
        // A seq freed by a lost hero may come back: its name and lock do not pass on.
        db->deleteData("delete from heroname where seq = ?", {seq});
        if (getItemCountOnly(itemtype::kHeroLocked, seq) != 0) {
            setItemCount(itemtype::kHeroLocked, seq, 0);
        }
        const JiuguanHeroData& c = *candidate;
        const bool stored = db->insertData(
            "insert into hero(seq, id, star, level, staypos, exp, isdie, mingzhong, shanbi, hp, resis, damage, heal, speed, tongshuai, luck, baoji, "
            "equip1, equip2, equip3, equip4, equip5, equip6, skill1, skill2, skill3, skill4, skill5) "
            "values(?, ?, 1, ?, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?)",
            {seq, c.id, c.level, c.mingzhong, c.shanbi, c.hp, c.resis, c.damage, c.heal, c.speed, c.tongshuai, c.luck,
             c.baoji, c.skill[0], c.skill[1], c.skill[2], c.skill[3], c.skill[4]});
        return stored;
    });
    // Checked after the transaction, so that the new hero's row is already there to be counted.
    checkAchieve(achievekind::kLivingHeroes, 0);
    return seq;
}

// The text is stored as given, so checkHeroName belongs before this call. An empty name makes the
// free function getHeroName fall back to the template's name.
void PlayData::setHeroName(int seq, const std::string& name) {
    DBUtil::getInstance()->insertData("insert or replace into heroname(seq, name) values(?, ?)", {seq, name});
}

// Clearing staypos frees the hero's position for another and means that a later revive brings the
// hero back idle. Equipment stays on the hero.
void PlayData::heroDie(int seq) {
    DBUtil::getInstance()->updateData("update hero set isdie = 1, staypos = 0 where seq = ?", {seq});
}

void PlayData::heroRevive(int seq) {
    DBUtil::getInstance()->updateData("update hero set isdie = 0 where seq = ?", {seq});
}

void PlayData::loseHero(int seq) {
    // Read before the delete, because the pieces and the post are still needed once the row is
    // gone.
    const HeroData hero = getHero(seq);
    transact([&] {
        for (int equipSeq : hero.equip) {
            if (equipSeq != 0) {
                // Each worn piece goes back to the store; otherwise it would stay marked as worn
                // by a hero who no longer exists.
                ownEquip(equipSeq);
            }
        }
        return DBUtil::getInstance()->deleteData("delete from hero where seq = ?", {seq});
    });
    if (isAssistantPosition(hero.staypos)) {
        initZhushouData(hero.staypos);
    }
}

// The whole lineup dies, and the marching soldiers and the bag are lost with it. disbandParty is
// the peaceful counterpart, which sends the soldiers home.
void PlayData::teamDie() {
    transact([&] {
        for (int p = 1; p <= kFightPositions; ++p) {
            const int seq = getHeroSeqInFightPos(p);
            if (seq != 0) {
                heroDie(seq);
            }
        }
        clearItems(itemtype::kSoldiersMarching);
        clearItems(itemtype::kBag);
        return true;
    });
}

void PlayData::heroPlaceInFightPos(int seq, int p) {
    // The old staypos must be read before the update overwrites it, since it tells whether a post
    // was given up and which one.
    const HeroData hero = getHero(seq);
    DBUtil::getInstance()->updateData("update hero set staypos = ? where seq = ?", {kStayFightBase + p, seq});
    if (isAssistantPosition(hero.staypos)) {
        const tagTHeroCfg* cfg = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(hero.id));
        const char* heroName = cfg != nullptr ? getHeroLocal(cfg, DATA_CONFIG_TYPE_NAME) : "";
        // The player is told which post became vacant, as joining the lineup takes the hero away
        // from it without asking.
        showStringCenter(
            formatText(localLanguage(kHeroLeftAssistantPost), heroName, getPlaceName(hero.staypos)).c_str());
        initZhushouData(hero.staypos);
    }
}

// Moves a hero to a post, or to another staypos such as idle, and resets the posts concerned after
// the row is written. Going from 2 to 5 initialises 2 and then 5; going from 2 to 0 initialises
// just 2.
void PlayData::heroPlaceInZhushouPos(int seq, int staypos) {
    const int before = getHero(seq).staypos;
    DBUtil::getInstance()->updateData("update hero set staypos = ? where seq = ?", {staypos, seq});
    // The second test keeps a hero placed at the same post again from having it initialised twice.
    if (isAssistantPosition(before) && before != staypos) {
        initZhushouData(before);
    }
    if (isAssistantPosition(staypos)) {
        initZhushouData(staypos);
    }
}

void PlayData::disbandParty() {
    transact([&] {
        // Counts are added to the soldiers at home row by row before the marching rows are
        // cleared; clearing first would leave nothing to move. One transaction holds both steps,
        // as stopping between them would count the soldiers twice.
        for (const DbRow& row : getItemVector(itemtype::kSoldiersMarching)) {
            addItem(itemtype::kSoldiersHome, rowInt(row, "id"), rowInt(row, "count"));
        }
        clearItems(itemtype::kSoldiersMarching);
        return true;
    });
}
