// The red-envelope exchange: envelopes (goods 347) for one of seven fixed bundles.
#pragma once

inline constexpr int kHongbaoOptionCount = 7;

struct HongbaoOption {
    int cost;  // envelopes
    int gold;
    int gems;
    int materials;  // of each goods 10..14
    int sets;       // random complete equipment sets
};

// Option 0..6 ("Button_2".."Button_8"), or nullptr.
const HongbaoOption* hongbaoOption(int option);

// Takes the option's envelopes and grants its bundle with its tips, in one transaction. False
// when the option does not exist (logged) or too few envelopes are held ("红包数量不足").
bool fafangHongbao(int option);
