/*
 * Builds hero, equipment and tavern records from save rows and works out the star and experience
 * figures of a hero. Each row reader fills its own columns and leaves the ten common attributes to
 * one template. Attributes are kept unscaled in the records; starScaled applies the star
 * multiplier when a caller needs it.
 */
#include "save/HeroData.h"

#include <string>

#include "save/PlayDataRow.h"

namespace {

constexpr int kUnreachable = 999999;

// The ten attribute columns shared by the three records (heal and speed of `equip` are float
// columns holding whole numbers; the text parse truncates them).
template <typename Record>
void readAttributeColumns(const DbRow& row, Record& record) {
    // Compiles for all three records because they use the same field names; a renamed field has to
    // change in each of them.
    record.mingzhong = rowInt(row, "mingzhong");
    record.shanbi = rowInt(row, "shanbi");
    record.hp = rowInt(row, "hp");
    record.resis = rowInt(row, "resis");
    record.damage = rowInt(row, "damage");
    record.tongshuai = rowInt(row, "tongshuai");
    record.luck = rowInt(row, "luck");
    record.baoji = rowInt(row, "baoji");
    record.heal = rowInt(row, "heal");
    record.speed = rowInt(row, "speed");
}

}  // namespace

// Stars 1 to 6 give 1, 1.3, 2.2, 3.7, 5.8 and 8.5. Because the difference is squared, star 0 would
// give 1.3 as well, so pass 1 or more.
double starMultiplier(int star) {
    return 1 + 0.3 * (star - 1) * (star - 1);
}

int starScaled(int value, int star) {
    // The cast drops the fraction: 15 at star 2 is 19.5 and becomes 19.
    return static_cast<int>(value * starMultiplier(star));
}

int HeroData::getStarupExp(int stars) const {
    const int target = star + stars;
    if (target <= 3) {
        // A grade 2 hero going from star 1 to 2 needs 4 * 50 + 200 = 400.
        return target * target * 50 + level * 100;
    }
    switch (target) {
        case 4: return level * 200 + 1600;
        case 5: return level * 300 + 4000;
        case kTopStar: return level * 400 + 6000;
        // Targets above kTopStar get a cost meant to be out of reach, not an error.
        default: return kUnreachable;
    }
}

// Sums one term for each star already gained, so star 0 yields 0 and `exp` is not counted. Grade 1
// at star 3 yields 8 + 17 + 32 = 57.
int HeroData::getTurnedExp() const {
    int total = 0;
    for (int k = 1; k <= star; ++k) {
        const int square = k * k;
        switch (level) {
            case 1: total += 3 * square + 5; break;
            case 2: total += 5 * square + 30; break;
            case 3: total += 10 * square + 102; break;
            case 4: total += 18 * square + 160; break;
            case 5: total += 25 * square + 225; break;
            default: total += 80 * square + 50 * level; break;
        }
    }
    return total;
}

HeroData heroFromRow(const DbRow& row) {
    HeroData hero;
    hero.seq = rowInt(row, "seq");
    hero.id = rowInt(row, "id");
    hero.star = rowInt(row, "star");
    hero.level = rowInt(row, "level");
    hero.staypos = rowInt(row, "staypos");
    hero.exp = rowInt(row, "exp");
    // Columns count from 1 and the array from 0: equip1 lands in equip[0]. The skill columns
    // follow the same pattern.
    for (int slot = 1; slot <= kHeroEquipSlots; ++slot) {
        hero.equip[slot - 1] = rowInt(row, "equip" + std::to_string(slot));
    }
    for (int slot = 1; slot <= kHeroSkillSlots; ++slot) {
        hero.skill[slot - 1] = rowInt(row, "skill" + std::to_string(slot));
    }
    hero.isdie = rowInt(row, "isdie") != 0;
    readAttributeColumns(row, hero);
    return hero;
}

EquipData equipFromRow(const DbRow& row) {
    EquipData piece;
    piece.seq = rowInt(row, "seq");
    piece.id = rowInt(row, "id");
    piece.gold = rowInt(row, "gold");
    piece.gem = rowInt(row, "gem");
    piece.level = rowInt(row, "level");
    readAttributeColumns(row, piece);
    return piece;
}

JiuguanHeroData jiuguanHeroFromRow(const DbRow& row) {
    JiuguanHeroData hero;
    hero.seq = rowInt(row, "seq");
    hero.id = rowInt(row, "id");
    hero.level = rowInt(row, "level");
    hero.gold = rowInt(row, "gold");
    hero.gem = rowInt(row, "gem");
    for (int slot = 1; slot <= kHeroSkillSlots; ++slot) {
        hero.skill[slot - 1] = rowInt(row, "skill" + std::to_string(slot));
    }
    readAttributeColumns(row, hero);
    return hero;
}
