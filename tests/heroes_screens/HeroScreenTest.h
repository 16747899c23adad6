// Shared fixture of the hero and equipment page tests: the city-screen fixture (driver, fixed
// frames, placeholder art, layouts, trusted clock) plus helpers to tap page widgets and read the
// centred toasts.
#pragma once

#include "support/Toasts.h"

#include <functional>
#include <string>
#include <vector>

#include "city_screens/CityScreenTest.h"
#include "engine/ui/Text.h"

namespace heroes_screens_test {

class HeroScreenTest : public city_test::CityScreenTest {
protected:
    // Taps the named widget of `layout`.
    void tap(engine::ui::WidgetLayer* layout, const char* name) {
        engine::ui::Widget* widget = layout->getWidgetByName(name);
        ASSERT_NE(widget, nullptr) << name;
        tapWidget(widget);
        driver_->step();
    }

    static std::string text(engine::ui::WidgetLayer* layout, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name));
        return label == nullptr ? "<none>" : label->getString();
    }

    static std::vector<std::string> toasts() { return test_support::shownToasts(); }

    template <typename T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
};

}  // namespace heroes_screens_test
