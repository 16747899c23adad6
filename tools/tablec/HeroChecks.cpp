// Content rules of the heroes and their skills.
#include "tablec/ContentRules.h"

#include <cstdlib>
#include <set>
#include <sstream>

namespace content_rules {

// ------------------------------------------------------------------ rules: heroes and skills

void skillRules(Content& c) {
    // One pass checks every skill by itself and collects what skills 1..69 offer as a group; the
    // group rules and the rules for fixed ids follow. Errors are reported and the pass goes on, so
    // one run shows as many as it can.
    const auto& v = c.skills;
    // Indexed by place, with entry 0 unused. A place with the value 3 accepts the effect codes 1,
    // 2 and 3.
    static const int kCodes[7] = {0, 3, 7, 2, 2, 5, 2};  // effect codes per assistant place
    static const std::set<int> kActiveEffects = {4, 5, 6, 7, 9, 11, 12, 13, 14, 15};
    static const std::set<int> kPassiveEffects = {4, 6, 7, 9, 11, 12, 13, 14};
    std::set<std::pair<int, int>> assistantCombos;
    int actives = 0;
    std::set<int> nonHeal;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto s = v.row(i);
        const std::string name = "skill " + std::to_string(s.id);
        if (s.kind == 1) {
            // The place indexes kCodes below, so a bad one ends the checks of this row, and the
            // skill does not count towards the combinations either.
            if (s.place < 1 || s.place > 6) {
                c.error(v.where(i, "place"), name + ": an assistant skill works in place 1..6");
                continue;
            }
            if (s.effect < 1 || s.effect > kCodes[s.place])
                c.error(v.where(i, "effect"), name + ": place " + std::to_string(s.place) + " knows effect codes 1.." +
                                                  std::to_string(kCodes[s.place]));
            if (s.target != 0)
                c.error(v.where(i, "target"),
                        name + ": assistant skills have target 0, or battle treats them as active");
            if (s.place == 4 && s.effect == 2 && s.id != 83)
                c.error(v.where(i, "effect"),
                        name + ": market gem prices (place 4, code 2) belong to skill 83, whose bonus is halved");
            // Percent discounts scale with the grade factor (up to 9) and the star factor (up to 8.5);
            // past -100 % a price turns negative and paying it would give resources.
            const double strongest = std::abs(s.value) * 9 * 8.5 * (s.id == 83 ? 0.5 : 1.0);
            // Only negative percentages can push a price below zero. One point grows to 9 * 8.5 =
            // 76.5 %, so -1 passes while -2 reaches 153 % and fails. Skill 83 is halved to 38.25 %
            // a point: -2 gives 76.5 % and passes, -3 gives 114.75 %, shown as 114.
            if (s.valueKind == 1 && s.value < 0 && strongest >= 100)
                c.error(v.where(i, "value"), name + ": a grade-5 star-6 hero would take " +
                                                 std::to_string(static_cast<int>(strongest)) +
                                                 " % off, and prices below zero pay the player");
            // The unary plus passes plain values into the pair instead of the record's own fields.
            if (s.id <= 69) assistantCombos.insert({+s.place, +s.effect});
        } else if (s.kind == 2 && s.passive == 0) {
            if (s.target < 1 || s.target > 4)
                c.error(v.where(i, "target"), name + ": an active skill needs target 1..4");
            // Written as a negated comparison so that a NaN frequency fails as well.
            if (!(s.frequency > 0))
                c.error(v.where(i, "frequency"), name + ": an active skill needs a frequency above 0");
            if (!kActiveEffects.count(s.effect))
                c.error(v.where(i, "effect"),
                        name + ": effect " + std::to_string(s.effect) + " does nothing in battle");
            // Effect 7 is the damage and effect 5 the healing. Other effects may aim at any of the
            // four targets.
            if ((s.effect == 7 && s.target > 2) || (s.effect == 5 && s.target < 3))
                c.error(v.where(i, "target"), name + ": damage aims at enemies (1, 2), healing at the own side (3, 4)");
            if (text(s.effectAtlas).empty() || s.frameCount < 1)
                c.error(v.where(i, "effectAtlas"),
                        name + ": an active skill needs an effect atlas with at least one frame");
            // Counted even if a check above reported the skill, so the group rules speak only of
            // what is missing from the table, not of rows that need correcting.
            if (s.id <= 69) {
                ++actives;
                if (s.effect != 5) nonHeal.insert(s.id);
            }
        } else if (s.kind == 2) {
            if (s.target != 2 && s.target != 4)
                c.error(v.where(i, "target"), name + ": passive skills apply to side 2 (enemy) or 4 (own) only");
            // Skill 84 is let through here because it must have effect 0, which is checked by id
            // further down.
            if (!kPassiveEffects.count(s.effect) && s.id != 84)
                c.error(v.where(i, "effect"), name + ": effect " + std::to_string(s.effect) + " is not read in battle");
            // Passive skills count as not healing whatever their effect.
            if (s.id <= 69) nonHeal.insert(s.id);
        } else {
            c.error(v.where(i, "kind"), name + ": kind is 1 (assistant) or 2 (battle)");
        }
    }
    // Asks for 20 combinations: the codes of the six places add up to 21, less place 4 with code
    // 2. That one belongs to skill 83, which lies outside 1..69 and could never satisfy this loop.
    for (int place = 1; place <= 6; ++place)
        for (int code = 1; code <= kCodes[place]; ++code)
            if (!(place == 4 && code == 2) && !assistantCombos.count({place, code}))
                c.error(v.file(), "no assistant skill among 1..69 for place " + std::to_string(place) + ", code " +
                                      std::to_string(code) + ": the tavern can never offer that bonus");
    if (actives == 0) c.error(v.file(), "skills 1..69 hold no active battle skill (the tavern redraws forever)");
    // A set of ids is counted, so the five are distinct skills, active and passive together.
    if (nonHeal.size() < 5)
        c.error(v.file(), "skills 1..69 need five skills that do not heal (enemy heroes draw five distinct ones)");
    // From here on the rules concern fixed ids. An id absent from the table is passed over without
    // an error, since at() and whereKey() need a key that exists.
    for (int tier = 70; tier <= 73; ++tier)
        if (v.has(tier)) {
            const auto s = v.at(tier);
            if (s.kind != 2 || s.passive || s.target == 0)
                c.error(v.whereKey(tier, "kind"),
                        "skill " + std::to_string(tier) + ": breakthrough tiers are active battle skills");
        }
    for (int opening : {39, 50, 53})
        if (v.has(opening)) {
            const auto s = v.at(opening);
            // A higher frequency means a shorter cooldown, so the least cooldown of 4 s becomes an
            // upper limit of 2.5 on the frequency.
            if (s.kind != 2 || s.passive || s.valueKind != 2 || s.frequency > 2.5f)
                c.error(v.whereKey(opening, "valueKind"),
                        "skill " + std::to_string(opening) +
                            ": the opening heroes need active skills of absolute value and a cooldown of 4 s or more");
        }
    if (v.has(83)) {
        const auto s = v.at(83);
        if (s.kind != 1 || s.place != 4 || s.effect != 2)
            c.error(v.whereKey(83, "place"), "skill 83 is the market gem-price assistant skill (place 4, code 2)");
    }
    if (v.has(84)) {
        const auto s = v.at(84);
        // Without this exact shape the exemption for id 84 in the passive checks above would let
        // any effect through.
        if (s.kind != 2 || !s.passive || s.effect != 0)
            c.error(v.whereKey(84, "effect"), "skill 84 is a passive battle skill without effect");
    }
    if (v.has(55)) {
        const auto s = v.at(55);
        if (s.kind != 1 || s.place != 1 || s.effect != 1)
            c.error(v.whereKey(55, "place"),
                    "skill 55 is the domestic-hall gold skill of the tutorial hero (place 1, code 1)");
    }
}

// Skill sounds are generated from the sound list; every name a skill plays must be on it.
void skillSounds(Content& c) {
    // Without a configured sound list the rule is switched off; a list that is configured but
    // unreadable is an error.
    if (c.sources.soundList.empty()) return;
    bool ok = false;
    std::stringstream lines(readFile(c.sources.soundList, ok));
    if (!ok) return c.error({c.sources.soundList, 0, 0}, "cannot read the sound list");
    std::set<std::string> listed;
    std::string line;
    while (std::getline(lines, line)) {
        std::stringstream words(line);
        std::string name;
        // Only the first word of a line is the sound name, so notes may follow it. Blank lines
        // yield no word, and a first word starting with '#' marks a comment line.
        if (words >> name && name[0] != '#') listed.insert(name);
    }
    for (size_t i = 0; i < c.skills.size(); ++i) {
        const std::string sound = text(c.skills.row(i).sound);
        // A skill without a sound is allowed. Names are compared exactly, including case.
        if (!sound.empty() && !listed.count(sound))
            c.error(c.skills.where(i, "sound"), "sound '" + sound + "' is not in " + c.sources.soundList);
    }
}

}  // namespace content_rules
