/*
 * Builds one row of labels by moving a running x past each label, so the positions depend on the
 * measured text widths. Colours are settled while the row is built; a later change in stock needs
 * a new row.
 */
#include "ui/CostLine.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"

namespace {

constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 20;
constexpr float kSmallFontSize = 14;
constexpr int kSmallLineEnd = 290;
const engine::Color3B kEnough{0, 255, 0};
const engine::Color3B kShort{166, 166, 166};

}  // namespace

engine::Node* getColorLabel(const int* items, const int* counts, int n, bool rightToLeft, bool small) {
    engine::Node* line = engine::Node::create();
    const float size = small ? kSmallFontSize : kFontSize;
    const engine::Vec2 anchor = rightToLeft ? engine::Vec2(1, 0.5f) : engine::Vec2(0, 0.5f);
    float x = 0;
    auto append = [&](const std::string& text, const engine::Color3B& color) {
        engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
        label->setAnchorPoint(anchor);
        label->setColor(color);
        label->setPosition(x, 0);
        line->addChild(label);
        const float width = label->getContentSize().width;
        // With anchor (1, 0.5) a label's right edge sits at x, so x moves left by the width:
        // widths 60 and 40 put the labels at 0 and -60.
        x += rightToLeft ? -width : width;
    };
    PlayData* data = PlayData::data();
    for (int i = 0; i < n; ++i) {
        // An unused pair leaves x alone, so no gap appears in the row.
        if (items[i] == 0 || counts[i] == 0) {
            continue;
        }
        const bool enough = data->getItemCount(itemtype::kGoods, items[i]) >= counts[i];
        append(formatText("%s*%d ", DataConfigMgr::GetInstance()->getItemName(items[i]), counts[i]),
               enough ? kEnough : kShort);
    }
    if (small) {
        // Appended last, so it ends up rightmost, or leftmost when the line runs right to left.
        append(localLanguage(kSmallLineEnd), engine::Color3B::WHITE);
    }
    return line;
}
