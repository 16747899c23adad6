// Music and sound flags, the open-panel count and the gem exchange rate.
#include "data/DataConfigMgr.h"
#include "engine/io/Settings.h"
#include "save/PlayData.h"

void PlayData::setMusicTag(bool on) {
    musicTag = on;
    engine::Settings::instance().setInt("mt", on ? 1 : 0);
    engine::Settings::instance().flush();
}

void PlayData::setSoundTag(bool on) {
    soundTag = on;
    engine::Settings::instance().setInt("st", on ? 1 : 0);
    engine::Settings::instance().flush();
}

// Opening passes a positive delta and closing a negative one; the count has no lower limit here.
void PlayData::addOneLayer(signed char delta) {
    openLayerCount += delta;
}

float PlayData::getRmbGemBili() const {
    const tagTGemCfg* product = DataConfigMgr::GetInstance()->getGemCfg(10);
    if (product == nullptr || product->price == 0) {
        return 0;
    }
    // Converted before dividing to keep the fraction: 60 gems at a price of 8 give 7.5, where
    // integer division would give 7.
    return static_cast<float>(product->gems) / static_cast<float>(product->price);
}
