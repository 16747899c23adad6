/*
 * Small lookups that accept missing nodes, layouts and widgets, so callers can chain them without
 * checks of their own. The setters find a widget by name, change it only if it has the expected
 * kind, and return it for further styling.
 */
#include "ui/WidgetLookup.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLayer.h"

engine::ui::Widget* seekWidgetByName(engine::Node* node, const char* name) {
    if (node == nullptr || name == nullptr) {
        return nullptr;
    }
    // The root sought is a grandchild of `node`; a root directly under `node` is not matched
    // itself. A tree without the name does not end the search, and the order of the children
    // decides between duplicates.
    for (engine::Node* child : node->getChildren()) {
        auto* root = dynamic_cast<engine::ui::Widget*>(child->getChildByTag(engine::ui::WidgetLayer::kRootTag));
        if (root == nullptr) {
            continue;
        }
        if (engine::ui::Widget* found = root->findWidgetByName(name)) {
            return found;
        }
    }
    return nullptr;
}

void setNodesVisible(const std::vector<engine::Node*>& nodes, bool visible) {
    for (engine::Node* node : nodes) {
        if (node != nullptr) {
            node->setVisible(visible);
        }
    }
}

void showWidget(engine::ui::Widget* widget, bool shown) {
    if (widget != nullptr) {
        widget->setVisible(shown);
        // Touch follows visibility, so a hidden widget does not go on taking touches.
        widget->setTouchEnabled(shown);
    }
}

engine::ui::Text* setLabelText(engine::ui::WidgetLayer* layout, const char* name, const std::string& text) {
    auto* label = layout != nullptr ? dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name)) : nullptr;
    if (label != nullptr) {
        label->setString(text);
    }
    return label;
}

engine::ui::ImageView* setImagePicture(engine::ui::WidgetLayer* layout, const char* name, const std::string& picture,
                                       engine::PictureSource::Kind kind) {
    auto* image = layout != nullptr ? dynamic_cast<engine::ui::ImageView*>(layout->getWidgetByName(name)) : nullptr;
    if (image != nullptr) {
        image->loadTexture(picture, kind);
    }
    return image;
}
