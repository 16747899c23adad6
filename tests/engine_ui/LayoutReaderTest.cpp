/*
 * Builds widget trees from JSON layouts, read from files or passed as text, and checks the
 * widgets' properties, the lines logged and the pixels drawn. The layout reader, sprite frame
 * cache and file service are shared instances that outlive a test, so SetUp and TearDown bring
 * them to a known state. A LogCapture is made before the loads whose messages a test examines. The
 * drawing test puts its tree into the scene before it takes a Screenshot, because making the
 * Screenshot is what draws the frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "Screenshot.h"
#include "LogCapture.h"
#include "support/TempDir.h"
#include "engine/ui/WidgetLayer.h"
#include "engine/io/FileService.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color3B;
using engine::Size;
using engine::Vec2;
using engine::ui::LayoutReader;
using engine::ui::Widget;
using engine_ui_test::LogCapture;

// The macro has to expand to a string literal, since the path is joined to it by literal
// concatenation.
const std::string kDataDir = BRENMARCH_SOURCE_DIR "/tests/engine_ui/data";

class LayoutReaderTest : public engine_ui_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Relative names in the tests and in their layouts, such as layouts/sample.json, are
        // looked up under this directory.
        engine::FileService::instance().addSearchPath(kDataDir);
        LayoutReader::getInstance()->clearCache();
        // The reader logs a problem once and remembers it. Without this reset, a problem already
        // met in an earlier test of the same process would stay silent, and the exact line lists
        // expected below would not match.
        LayoutReader::getInstance()->clearReported();
    }
    void TearDown() override {
        // The frame cache is shared, so a frame left here would be found by later tests. This runs
        // after every test of the fixture, including those that did not call addFrame.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("ui/test/frame.png");
        SceneTest::TearDown();
    }
    // Registers the whole texture as a sprite frame under the name that layouts use. Call it
    // before loading a layout that refers to the frame, or the picture counts as missing. A failed
    // ASSERT leaves just this helper, not the test that called it.
    void addFrame() {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("pictures/frame.png");
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create(texture),
                                                                "ui/test/frame.png");
    }
    template <typename T>
    T* find(Widget* root, const std::string& name) {
        // The cast gives null both when no widget has the name and when the widget is of another
        // type, so one check covers the two. It is an EXPECT because ASSERT can be used only in
        // functions that return void.
        auto* w = dynamic_cast<T*>(root->findWidgetByName(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(LayoutReaderTest, BuildsTheWholeTreeWithEveryProperty) {
    addFrame();
    LogCapture log;
    Widget* root = LayoutReader::getInstance()->widgetFromFile("layouts/sample.json");
    ASSERT_NE(root, nullptr);
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_EQ(root->getTag(), -1);
    EXPECT_EQ(root->getName(), "Panel_root");
    EXPECT_EQ(root->getContentSize(), Size(750, 1334));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));

    auto* button = find<engine::ui::Button>(root, "Button_1");
    EXPECT_EQ(button->getTag(), 11);
    EXPECT_EQ(button->getPosition(), Vec2(375, 200));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(button->getContentSize(), Size(120, 60)) << "takes its picture's size";
    EXPECT_EQ(button->getTitleText(), "确定");
    EXPECT_TRUE(button->isTouchEnabled());

    auto* frame = find<engine::ui::ImageView>(root, "ImageView_1111111");
    EXPECT_FALSE(frame->isPlaceholder());
    EXPECT_TRUE(frame->isScale9Enabled());
    EXPECT_EQ(frame->getContentSize(), Size(720, 454));

    auto* panel = find<engine::ui::Panel>(root, "Panel_1");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(panel->isClippingEnabled());
    // The search starts at the panel, so the label has to be inside it; the parent check then
    // rules out a deeper level.
    auto* label = find<engine::ui::Text>(panel, "Label_1");
    EXPECT_EQ(label->getParent(), panel);
    EXPECT_EQ(label->getString(), "今日剩余次数");
    EXPECT_EQ(label->getFontName(), "微软雅黑");
    EXPECT_EQ(label->getFontSize(), 24);
    EXPECT_EQ(label->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(label->getOpacity(), 200);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.5f));
    // The width depends on the font used to measure the text, so the test asks for no exact
    // number.
    EXPECT_GT(label->getContentSize().width, 0);
    auto* bar = find<engine::ui::LoadingBar>(panel, "LoadingBar_1");
    EXPECT_EQ(bar->getPercent(), 35);
    EXPECT_EQ(bar->getDirection(), engine::ui::LoadingBar::Direction::RightToLeft);
    EXPECT_EQ(bar->getContentSize(), Size(200, 20));

    auto* scroll = find<engine::ui::ScrollView>(root, "ScrollView_1");
    EXPECT_EQ(scroll->getContentSize(), Size(630, 310));
    // The inner container is what scrolls: 900 high in a view of 310, which leaves 590 units of
    // travel.
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(630, 900));
    auto* slider = find<engine::ui::Slider>(root, "Slider_1");
    // A child listed under a scroll view is attached to its inner container, not to the view
    // itself, so that it moves with the content.
    EXPECT_EQ(slider->getParent(), scroll->getInnerContainer());
    EXPECT_EQ(slider->getPercent(), 40);
    EXPECT_TRUE(find<engine::ui::CheckBox>(root, "CheckBox_1")->isSelected());

    Widget* odd = root->findWidgetByName("Widget_rotated");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getScaleX(), -1);
    EXPECT_EQ(odd->getScaleY(), 2);
    EXPECT_EQ(odd->getRotation(), 30);
    EXPECT_EQ(odd->getLocalZOrder(), 5);
    EXPECT_TRUE(odd->isTouchEnabled());
    // The test has drawn no frame by now, so the child list must already be in z order when the
    // tree is returned.
    EXPECT_EQ(root->getChildren().back(), odd) << "z 5 draws last";

    // Each load is a new tree from the cached file.
    Widget* again = LayoutReader::getInstance()->widgetFromFile("layouts/sample.json");
    EXPECT_NE(again, root);
    EXPECT_NE(again->findWidgetByName("Slider_1"), nullptr);
}

TEST_F(LayoutReaderTest, ProblemsAreReportedOnceWithFileAndWidgetPath) {
    // Each child carries a problem of its own: a frame that is not registered, an unknown kind
    // with a bad fontSize below it, a missing file with a one-number position, and a picture that
    // gives both file and frame.
    const std::string layout = R"({"root": {"kind": "Panel", "name": "Panel_root", "children": [
        {"kind": "Button", "name": "Button_1", "size": [80, 40], "normal": {"frame": "ui/none.png"}},
        {"kind": "Marquee", "name": "Fancy", "children": [{"kind": "Text", "name": "Label_9", "fontSize": "big"}]},
        {"kind": "ImageView", "picture": {"file": "gone.png"}, "size": [30, 40], "position": [1]},
        {"kind": "ImageView", "name": "Both", "picture": {"file": "a.png", "frame": "b.png"}}
    ]}})";
    LogCapture log;
    // The second pass must build the same widgets but log nothing new. The capture spans both
    // passes, so the expected list has 6 lines and not 12.
    for (int i = 0; i < 2; ++i) {
        // The layout comes from the string; the second argument is the name that heads each
        // reported line.
        Widget* root = LayoutReader::getInstance()->widgetFromText(layout, "data/x.ExportJson");
        ASSERT_NE(root, nullptr);
        auto* button = dynamic_cast<engine::ui::Button*>(root->findWidgetByName("Button_1"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getContentSize(), Size(80, 40)) << "a placeholder keeps the layout's size";
        Widget* fancy = root->findWidgetByName("Fancy");
        ASSERT_NE(fancy, nullptr) << "an unknown kind still gives a widget";
        EXPECT_NE(fancy->findWidgetByName("Label_9"), nullptr) << "and keeps its children";
        // This widget has no name, so it is reached by its place among the children. Places count
        // from 0, and the report calls it [2] for the same reason.
        auto* unnamed = dynamic_cast<engine::ui::ImageView*>(root->getChildren()[2]);
        ASSERT_NE(unnamed, nullptr);
        EXPECT_TRUE(unnamed->isPlaceholder());
        EXPECT_EQ(unnamed->getContentSize(), Size(30, 40));
    }
    // Comparing whole vectors fixes the order as well as the wording: reports follow the layout
    // from top to bottom, a parent before its children. One widget can give several lines, as [2]
    // does for its picture and its position.
    const std::vector<std::string> expected = {
        "layout: data/x.ExportJson: Panel_root/Button_1: missing picture frame ui/none.png",
        "layout: data/x.ExportJson: Panel_root/Fancy: unknown kind 'Marquee'; made a plain widget",
        "layout: data/x.ExportJson: Panel_root/Fancy/Label_9: fontSize is not a number",
        "layout: data/x.ExportJson: Panel_root/[2]: missing picture file gone.png",
        "layout: data/x.ExportJson: Panel_root/[2]: position is not an array of 2 numbers",
        "layout: data/x.ExportJson: Panel_root/Both: picture must be {\"file\": path} or {\"frame\": name}",
    };
    EXPECT_EQ(log.lines(), expected);
}

TEST_F(LayoutReaderTest, PicturesDrawAtTheirSizeAndMissingOnesShowAPlaceholder) {
    addFrame();
    const std::string layout = R"({"root": {"kind": "Panel", "size": [750, 1334], "children": [
        {"kind": "ImageView", "position": [375, 700], "size": [720, 454], "scale9": true, "capInsets": [5, 5, 5, 5],
         "picture": {"frame": "ui/test/frame.png"}},
        {"kind": "Button", "position": [100, 100], "size": [80, 40], "normal": {"file": "pictures/none.png"}},
        {"kind": "Button", "position": [600, 100], "normal": {"file": "pictures/button.png"}}
    ]}})";
    // The layer takes the finished tree and joins the scene before the Screenshot below is made; a
    // widget added later would not be in the picture.
    engine::ui::WidgetLayer* layer = engine::ui::WidgetLayer::create();
    layer->addWidget(LayoutReader::getInstance()->widgetFromText(layout, "draw.json"));
    scene_->addChild(layer);
    engine_ui_test::Screenshot shot;
    ASSERT_TRUE(shot.ok());
    // The 30 x 30 grey frame stretched to 720 x 454 around (375, 700).
    EXPECT_EQ(shot.at(375, 700), Color3B(200, 200, 200));
    // Half of 720 x 454 is 360 x 227, so the frame covers x 15 to 735 and y 473 to 927. The point
    // (30, 490) lies just inside its lower left corner, and (30, 460) is 13 units below its bottom
    // edge.
    EXPECT_EQ(shot.at(30, 490), Color3B(200, 200, 200));
    EXPECT_NE(shot.at(30, 460), Color3B(200, 200, 200));
    // The centre of the button whose file is missing. The limits ask for strong red and blue with
    // little green, not for one exact shade.
    const Color3B placeholder = shot.at(100, 100);
    EXPECT_GT(placeholder.r, 100);
    EXPECT_GT(placeholder.b, 100);
    EXPECT_LT(placeholder.g, 50);
    EXPECT_EQ(shot.at(600, 100), Color3B(40, 120, 200));
}

TEST_F(LayoutReaderTest, UnreadableFilesGiveNoTreeAndOneReport) {
    test_support::TempDir dir;
    dir.write("broken.json", "{\"root\": {\"kind\": \"Panel\",\n \"name\": }");
    // This one is valid JSON but an array, so it passes the parser and fails on the missing root
    // object instead.
    dir.write("empty.json", "[]");
    LogCapture log;
    // Six loads in all, two of each file. Failed loads are also reported once, so three lines are
    // expected.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(LayoutReader::getInstance()->widgetFromFile(dir.file("broken.json")), nullptr);
        EXPECT_EQ(LayoutReader::getInstance()->widgetFromFile(dir.file("empty.json")), nullptr);
        EXPECT_EQ(LayoutReader::getInstance()->widgetFromFile("layouts/none.json"), nullptr);
    }
    ASSERT_EQ(log.lines().size(), 3u);
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    // What follows the column is left open and printed on failure.
    EXPECT_EQ(log.lines()[0].rfind("layout: " + dir.file("broken.json") + ": not JSON at line 2, column 10", 0), 0u)
        << log.lines()[0];
    EXPECT_EQ(log.lines()[1], "layout: " + dir.file("empty.json") + ": not a layout: no \"root\" widget object");
    EXPECT_EQ(log.lines()[2].rfind("layout: layouts/none.json: cannot be read", 0), 0u) << log.lines()[2];
}

}  // namespace
