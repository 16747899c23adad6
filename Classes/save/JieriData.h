// One festival activity window, as stored in the save table `jieriactivity`.
#pragma once

#include <cstdint>

struct JieriData {
    static constexpr int kTopUpEvent = 2;   // cumulative top-up rewards
    static constexpr int kGemAddition = 3;  // extra gems on every purchase

    int32_t type = 0;
    int32_t discount = 0;
    int32_t gemaddition = 0;  // percent
    int32_t starttime = 0;
    int32_t endtime = 0;
};
