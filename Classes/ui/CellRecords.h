// The few columns of an owned hero or equipment piece that the portrait and icon cells show,
// read from the save tables `hero` and `equip`.
#pragma once

struct HeroLook {
    bool found = false;
    int templateId = 0;
    int star = 0;
    int quality = 0;   // the hero's grade 1..5
    int staypos = 0;
};

struct EquipLook {
    bool found = false;
    int itemId = 0;
    int quality = 0;   // 1..5
};

HeroLook readHeroLook(int seq);
EquipLook readEquipLook(int seq);
