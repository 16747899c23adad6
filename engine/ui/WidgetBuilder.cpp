/*
 * Turns a parsed JSON layout into a tree of widgets, depth first. For each object, build() creates
 * the widget its kind names, apply() sets the shared fields and calls applyKind() for the rest,
 * and then the children are built and added. The typed readers return a fallback for an absent key
 * and report a malformed one with its path, so bad data costs a field or a child and not the whole
 * tree. Only a root that is not an object yields nullptr.
 */
#include "engine/ui/WidgetBuilder.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using Json = rapidjson::Value;

class WidgetBuilder {
public:
    // The report callback is held by reference and has to outlive the builder, which
    // buildWidgetTree() ensures by keeping the builder local to its call.
    WidgetBuilder(std::string file, const LayoutReport& report) : file_(std::move(file)), report_(report) {}

    // Gives nullptr just for a value that is not an object; the loop below then skips that child
    // and goes on with its siblings.
    Widget* build(const Json& object, const std::string& path) {
        if (!object.IsObject()) {
            problem(path, "is not an object");
            return nullptr;
        }
        const std::string kind = text(object, "kind", path, "");
        Widget* widget = create(kind, path);
        apply(widget, object, path);
        if (const Json* children = member(object, "children")) {
            if (!children->IsArray()) {
                problem(path, "children is not an array");
            } else {
                int index = 0;
                for (const Json& child : children->GetArray()) {
                    // The index advances for each entry, even a skipped one, so it matches the
                    // place in the array: an unnamed second child of menu is reported as menu/[1].
                    const std::string childPath = path + "/" + nameOf(child, index++);
                    if (Widget* c = build(child, childPath)) {
                        // The child's own build() has already read its zOrder, so the value passed
                        // here is the one from the layout.
                        widget->addChild(c, c->getLocalZOrder());
                    }
                }
            }
        }
        return widget;
    }

    // An absent, empty or non-string name falls back to the index. Names are not checked for
    // uniqueness, so two siblings can share a path in the reports.
    static std::string nameOf(const Json& object, int index) {
        if (object.IsObject()) {
            auto it = object.FindMember("name");
            if (it != object.MemberEnd() && it->value.IsString() && it->value.GetStringLength() > 0) {
                return it->value.GetString();
            }
        }
        return "[" + std::to_string(index) + "]";
    }

private:
    void problem(const std::string& path, const std::string& what) { report_(file_ + ": " + path + ": " + what); }

    void missing(const std::string& path, const PictureSource& source) {
        problem(path, std::string("missing picture ") +
                          (source.kind == PictureSource::Kind::Frame ? "frame " : "file ") + source.name);
    }

    // FindMember() needs an object, so callers check that first. A JSON null counts as present,
    // and the typed readers then report it as the wrong type.
    static const Json* member(const Json& object, const char* key) {
        auto it = object.FindMember(key);
        return it == object.MemberEnd() ? nullptr : &it->value;
    }

    std::string text(const Json& o, const char* key, const std::string& path, const std::string& fallback) {
        const Json* v = member(o, key);
        if (v == nullptr) return fallback;
        if (!v->IsString()) {
            problem(path, std::string(key) + " is not a string");
            return fallback;
        }
        // The explicit length keeps any text that follows an embedded NUL character.
        return std::string(v->GetString(), v->GetStringLength());
    }

    double number(const Json& o, const char* key, const std::string& path, double fallback) {
        const Json* v = member(o, key);
        if (v == nullptr) return fallback;
        if (!v->IsNumber()) {
            problem(path, std::string(key) + " is not a number");
            return fallback;
        }
        return v->GetDouble();
    }

    // Values out of range are rejected, not clamped: an opacity of 300 is reported and gives the
    // fallback 255. IsInt() also refuses 5.0, which the parser stores as a double.
    int integer(const Json& o, const char* key, const std::string& path, int fallback, int lo, int hi) {
        const Json* v = member(o, key);
        if (v == nullptr) return fallback;
        if (!v->IsInt() || v->GetInt() < lo || v->GetInt() > hi) {
            problem(path, std::string(key) + " is not a whole number from " + std::to_string(lo) + " to " +
                              std::to_string(hi));
            return fallback;
        }
        return v->GetInt();
    }

    bool flag(const Json& o, const char* key, const std::string& path, bool fallback) {
        const Json* v = member(o, key);
        if (v == nullptr) return fallback;
        if (!v->IsBool()) {
            problem(path, std::string(key) + " is not true or false");
            return fallback;
        }
        return v->GetBool();
    }

    // An array of `count` numbers; false (reported) when present but malformed.
    bool numbers(const Json& o, const char* key, const std::string& path, size_t count, float* out) {
        const Json* v = member(o, key);
        if (v == nullptr) return false;
        if (!v->IsArray() || v->Size() != count ||
            !std::all_of(v->Begin(), v->End(), [](const Json& e) { return e.IsNumber(); })) {
            problem(path, std::string(key) + " is not an array of " + std::to_string(count) + " numbers");
            return false;
        }
        // Written only after the whole array has passed the check, so on false the caller's values
        // stand; insets() relies on this for its zeros.
        for (size_t i = 0; i < count; ++i)
            out[i] = static_cast<float>((*v)[static_cast<rapidjson::SizeType>(i)].GetDouble());
        return true;
    }

    bool color(const Json& o, const char* key, const std::string& path, Color3B& out) {
        float c[3];
        if (!numbers(o, key, path, 3, c)) return false;
        // Clamped before the cast, as a float outside the range of uint8_t has no defined
        // conversion. Fractions are cut off: [300, -5, 127.9] becomes 255, 0, 127.
        out = Color3B(static_cast<uint8_t>(std::clamp(c[0], 0.0f, 255.0f)),
                      static_cast<uint8_t>(std::clamp(c[1], 0.0f, 255.0f)),
                      static_cast<uint8_t>(std::clamp(c[2], 0.0f, 255.0f)));
        return true;
    }

    // {"file": path} or {"frame": name}; an empty source when absent or malformed.
    PictureSource picture(const Json& o, const char* key, const std::string& path) {
        const Json* v = member(o, key);
        if (v == nullptr) return {};
        if (v->IsObject()) {
            const std::string file = text(*v, "file", path, "");
            const std::string frame = text(*v, "frame", path, "");
            // Exactly one of the two keys must hold a name. A file given as a number is reported
            // twice, by text() as not a string and then below, since both names are empty.
            if (!file.empty() && frame.empty()) return PictureSource::file(file);
            if (!frame.empty() && file.empty()) return PictureSource::frame(frame);
        }
        problem(path, std::string(key) + " must be {\"file\": path} or {\"frame\": name}");
        return {};
    }

    // Loads a picture through `load`; a missing one is reported (the widget draws a placeholder).
    void load(const Json& o, const char* key, const std::string& path,
              const std::function<bool(const PictureSource&)>& loadFn) {
        const PictureSource source = picture(o, key, path);
        // An empty source was either absent or already reported by picture(), so nothing more is
        // said.
        if (source.empty()) return;
        if (!loadFn(source)) missing(path, source);
    }

    CapInsets insets(const Json& o, const std::string& path) {
        float v[4] = {0, 0, 0, 0};
        numbers(o, "capInsets", path, 4, v);
        return {v[0], v[1], v[2], v[3]};
    }

    Widget* create(const std::string& kind, const std::string& path) {
        if (kind == "Widget") return Widget::create();
        if (kind == "Panel") return Panel::create();
        if (kind == "Button") return Button::create();
        if (kind == "ImageView") return ImageView::create();
        if (kind == "Text") return Text::create();
        if (kind == "TextBMFont") return TextBMFont::create();
        if (kind == "LoadingBar") return LoadingBar::create();
        if (kind == "Slider") return Slider::create();
        if (kind == "CheckBox") return CheckBox::create();
        if (kind == "ScrollView") return ScrollView::create();
        // A plain widget stands in, so that the shared fields and the children of this object
        // still take effect.
        problem(path,
                kind.empty() ? "no kind; made a plain widget" : "unknown kind '" + kind + "'; made a plain widget");
        return Widget::create();
    }

    void applyPanel(Panel* panel, const Json& o, const std::string& path) {
        Color3B c;
        if (color(o, "backgroundColor", path, c)) panel->setBackGroundColor(c);
        // Set even when no colour is given; an absent key means fully opaque.
        panel->setBackGroundColorOpacity(static_cast<uint8_t>(integer(o, "backgroundOpacity", path, 255, 0, 255)));
        load(o, "backgroundImage", path, [&](const PictureSource& s) { return panel->setBackGroundImage(s); });
        panel->setBackGroundImageScale9Enabled(flag(o, "scale9", path, false));
        panel->setBackGroundImageCapInsets(insets(o, path));
        // The fallback is the present setting, so an absent key keeps what the created kind
        // started with.
        panel->setClippingEnabled(flag(o, "clipping", path, panel->isClippingEnabled()));
    }

    // Any other word, a misspelt one included, means left without a report; vAlign() treats top
    // the same way.
    static TextHAlignment hAlign(const std::string& s) {
        return s == "center" ? TextHAlignment::Center : s == "right" ? TextHAlignment::Right : TextHAlignment::Left;
    }
    static TextVAlignment vAlign(const std::string& s) {
        return s == "center" ? TextVAlignment::Center : s == "bottom" ? TextVAlignment::Bottom : TextVAlignment::Top;
    }

    // The fields of each kind; returns whether the layout's "size" applies to this widget.
    bool applyKind(Widget* widget, const Json& o, const std::string& path) {
        // ScrollView has to be tested before Panel: it is a Panel too, so the next branch would
        // take it and its direction would never be read.
        if (auto* scroll = dynamic_cast<ScrollView*>(widget)) {
            applyPanel(scroll, o, path);
            const std::string d = text(o, "direction", path, "vertical");
            scroll->setDirection(d == "horizontal" ? ScrollDirection::Horizontal
                                 : d == "both"     ? ScrollDirection::Both
                                                   : ScrollDirection::Vertical);
            return true;
        }
        if (auto* panel = dynamic_cast<Panel*>(widget)) {
            applyPanel(panel, o, path);
            return true;
        }
        if (auto* button = dynamic_cast<Button*>(widget)) {
            const bool scale9 = flag(o, "scale9", path, false);
            button->setScale9Enabled(scale9);
            button->setCapInsets(insets(o, path));
            bool normalMissing = false;
            const PictureSource normal = picture(o, "normal", path);
            // Loaded here and not through load(), because the outcome also decides below whether
            // the layout's size applies.
            if (!normal.empty() && !button->loadTextureNormal(normal)) {
                normalMissing = true;
                missing(path, normal);
            }
            load(o, "pressed", path, [&](const PictureSource& s) { return button->loadTexturePressed(s); });
            load(o, "disabled", path, [&](const PictureSource& s) { return button->loadTextureDisabled(s); });
            if (const Json* title = member(o, "title")) {
                // Without a title the button's own is left alone. Within one, absent fields become
                // an empty font name, size 20 and empty text, while the colour is set only when
                // given.
                if (title->IsObject()) {
                    button->setTitleFontName(text(*title, "font", path, ""));
                    button->setTitleFontSize(static_cast<float>(number(*title, "fontSize", path, 20)));
                    Color3B c;
                    if (color(*title, "color", path, c)) button->setTitleColor(c);
                    button->setTitleText(text(*title, "text", path, ""));
                } else {
                    problem(path, "title is not an object");
                }
            }
            // An unsliced normal picture that loaded makes the layout's size ignored; with a
            // sliced, failed or absent one the size is used.
            return scale9 || normalMissing || normal.empty();
        }
        if (auto* image = dynamic_cast<ImageView*>(widget)) {
            const bool scale9 = flag(o, "scale9", path, false);
            image->setScale9Enabled(scale9);
            image->setCapInsets(insets(o, path));
            image->setFlippedX(flag(o, "flipX", path, false));
            image->setFlippedY(flag(o, "flipY", path, false));
            load(o, "picture", path, [&](const PictureSource& s) { return image->loadTexture(s); });
            // Asked after the load, as its outcome can decide whether the layout's size is needed.
            return scale9 || image->isPlaceholder();
        }
        if (auto* label = dynamic_cast<Text*>(widget)) {
            label->setFontName(text(o, "font", path, ""));
            label->setFontSize(static_cast<float>(number(o, "fontSize", path, 20)));
            float area[2];
            if (numbers(o, "areaSize", path, 2, area)) label->setTextAreaSize(Size(area[0], area[1]));
            label->setTextHorizontalAlignment(hAlign(text(o, "hAlign", path, "left")));
            label->setTextVerticalAlignment(vAlign(text(o, "vAlign", path, "top")));
            label->setString(text(o, "text", path, ""));
            // A label's box follows its text or areaSize, so the layout's size is never applied.
            return false;
        }
        if (auto* bitmap = dynamic_cast<TextBMFont*>(widget)) {
            const std::string fnt = text(o, "fntFile", path, "");
            // An absent fntFile passes without a report. After a failed load the string is still
            // set, so getString() returns it although nothing is drawn.
            if (!fnt.empty() && !bitmap->setFntFile(fnt)) problem(path, "missing bitmap font " + fnt);
            bitmap->setString(text(o, "text", path, ""));
            return false;
        }
        if (auto* bar = dynamic_cast<LoadingBar*>(widget)) {
            const bool scale9 = flag(o, "scale9", path, false);
            bar->setScale9Enabled(scale9);
            bar->setCapInsets(insets(o, path));
            load(o, "picture", path, [&](const PictureSource& s) { return bar->loadTexture(s); });
            bar->setDirection(text(o, "direction", path, "leftToRight") == "rightToLeft"
                                  ? LoadingBar::Direction::RightToLeft
                                  : LoadingBar::Direction::LeftToRight);
            // Passed on as any number, fractions included, whereas the slider below takes whole
            // numbers from 0 to 100.
            bar->setPercent(static_cast<float>(number(o, "percent", path, 100)));
            return scale9 || bar->isPlaceholder();
        }
        if (auto* slider = dynamic_cast<Slider*>(widget)) {
            load(o, "bar", path, [&](const PictureSource& s) { return slider->loadBarTexture(s); });
            load(o, "progressBar", path, [&](const PictureSource& s) { return slider->loadProgressBarTexture(s); });
            // Read ahead of the ball because loadSlidBallTextures() takes all three pictures in
            // one call. They reach the slider only when ball is given, and a failed load is
            // reported under the ball's name.
            const PictureSource pressed = picture(o, "ballPressed", path);
            const PictureSource disabled = picture(o, "ballDisabled", path);
            load(o, "ball", path,
                 [&](const PictureSource& s) { return slider->loadSlidBallTextures(s, pressed, disabled); });
            slider->setPercent(integer(o, "percent", path, 0, 0, 100));
            // The layout's size is used when there is no bar, or when the slider still has zero
            // width after loading.
            return member(o, "bar") == nullptr || slider->getContentSize().width == 0;
        }
        if (auto* box = dynamic_cast<CheckBox*>(widget)) {
            load(o, "background", path, [&](const PictureSource& s) { return box->loadTextureBackground(s); });
            load(o, "backgroundSelected", path,
                 [&](const PictureSource& s) { return box->loadTextureBackgroundSelected(s); });
            load(o, "cross", path, [&](const PictureSource& s) { return box->loadTextureFrontCross(s); });
            load(o, "backgroundDisabled", path,
                 [&](const PictureSource& s) { return box->loadTextureBackgroundDisabled(s); });
            load(o, "crossDisabled", path,
                 [&](const PictureSource& s) { return box->loadTextureFrontCrossDisabled(s); });
            box->setSelected(flag(o, "selected", path, false));
            // Checked after all the loads: the layout's size is used only if they left the box
            // without a width.
            return box->getContentSize().width == 0;
        }
        return true;
    }

    void apply(Widget* w, const Json& o, const std::string& path) {
        w->setName(text(o, "name", path, ""));
        w->setTag(integer(o, "tag", path, w->getTag(), INT32_MIN, INT32_MAX));
        float v[2];
        if (numbers(o, "anchor", path, 2, v)) w->setAnchorPoint(Vec2(v[0], v[1]));
        // Has to run before the size is applied, since loading the pictures settles whether the
        // layout's size counts.
        const bool sized = applyKind(w, o, path);
        // numbers() comes before sized so that a malformed size is reported even for kinds that
        // ignore it. Negative sides become 0: [-10, 20] gives 0 by 20.
        if (numbers(o, "size", path, 2, v) && sized) {
            w->setContentSize(Size(std::max(0.0f, v[0]), std::max(0.0f, v[1])));
        }
        if (auto* scroll = dynamic_cast<ScrollView*>(w)) {
            if (numbers(o, "innerSize", path, 2, v)) scroll->setInnerContainerSize(Size(v[0], v[1]));
        }
        if (numbers(o, "position", path, 2, v)) w->setPosition(Vec2(v[0], v[1]));
        if (const Json* scale = member(o, "scale")) {
            // A lone number scales both axes. It is tested first because numbers() would report it
            // as not being an array; a string, for example, does get that report.
            if (scale->IsNumber()) {
                w->setScale(static_cast<float>(scale->GetDouble()));
            } else if (numbers(o, "scale", path, 2, v)) {
                w->setScale(v[0], v[1]);
            }
        }
        w->setRotation(static_cast<float>(number(o, "rotation", path, 0)));
        w->setVisible(flag(o, "visible", path, true));
        // Falls back to the state from creation, because some kinds, such as Slider, start with
        // touch enabled.
        w->setTouchEnabled(flag(o, "touchEnabled", path, w->isTouchEnabled()));
        w->setOpacity(static_cast<uint8_t>(integer(o, "opacity", path, 255, 0, 255)));
        Color3B c;
        // Set only when given, so an absent or malformed colour leaves the widget's own. For a
        // Text this is the colour of its letters.
        if (color(o, "color", path, c)) w->setColor(c);
        w->setLocalZOrder(integer(o, "zOrder", path, 0, INT32_MIN, INT32_MAX));
    }

    std::string file_;
    const LayoutReport& report_;
};

}  // namespace

Widget* buildWidgetTree(const rapidjson::Value& root, const std::string& file, const LayoutReport& report) {
    WidgetBuilder builder(file, report);
    // The root has no parent path, so reports name it by its own name, or as [0] when it has none.
    Widget* widget = builder.build(root, WidgetBuilder::nameOf(root, 0));
    // Replaces any tag the layout gives the root; the tags of its descendants stay as read.
    if (widget != nullptr) widget->setTag(-1);
    return widget;
}

}  // namespace engine::ui
