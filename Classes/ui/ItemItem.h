// An item or equipment icon cell, 102 x 102 with its centre at (51, 51): icon, quality frame,
// enhancement stars, count, type text, an optional button, selection mark and a shine.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/TargetAction.h"

namespace engine::ui {
class ImageView;
class Widget;
class WidgetLayer;
}

class ItemItem : public engine::Layer {
public:
    static constexpr float kSize = 102;
    static constexpr int kShineTag = 9527;
    static constexpr int kStarCount = 6;

    static ItemItem* create();
    bool init() override;

    // Equipment (id = equipment sequence number) or a resource item (id = item id); whether to
    // show the count and the button; the type text (null hides it).
    void setId(bool isEquip, int id, bool showCount = true, bool showButton = false, const char* typeText = nullptr);
    // The count shows only above 1.
    void initCount(int count);
    void initType(const char* text);
    void initButton(bool shown);
    void select(bool on);
    bool isSelected() const { return selected_; }
    void shine(bool on);
    // The legendary quality frame.
    void setLegend();
    // Called with the item as sender when a touch ends on it (or on its button). Dropped when
    // the item is cleaned up (removed, or its list row recycled).
    void setCallback(TargetAction callback);
    // The item's rectangle in its own space.
    engine::Rect getRect() const;

    bool isEquip() const { return isEquip_; }
    int getItemId() const { return id_; }
    engine::ui::WidgetLayer* getLayout() const { return layout_; }
    void setWidgetPriority(int priority);

    void cleanup() override;

private:
    void onTouched(engine::ui::Widget* sender, int type);
    void showQuality(int quality);
    void showStars(int count);

    engine::ui::WidgetLayer* layout_ = nullptr;
    engine::ui::ImageView* icon_ = nullptr;
    engine::ui::ImageView* frame_ = nullptr;
    engine::ui::ImageView* stars_[kStarCount] = {};
    TargetAction callback_;
    bool isEquip_ = false;
    int id_ = 0;
    bool selected_ = false;
};
