// A hero on one side of a battle (six slots a side): a copy of its record, what it adds to its
// side's stacks, the active skills it casts in turn and the timer toward the next cast. An empty slot has hero seq 0.
#pragma once

#include <vector>

#include "save/HeroAttributes.h"
#include "save/HeroData.h"

struct FightHero {
    HeroData hero;
    bool enemy = false;
    bool scripted = false;          // a fixed hero of a scripted battle, not one of the save
    int position = 0;               // 1..6
    AttrByType totals{};            // its attributes by type, pieces and set included
    std::vector<int> activeSkills;  // battle skills with the passive flag 0, in slot order
    int nextSkill = -1;             // index into activeSkills; -1 without an active skill
    int skillTimer = 0;             // ms

    bool isEmpty() const { return hero.seq == 0; }
};
