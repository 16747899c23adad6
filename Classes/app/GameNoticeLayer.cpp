/*
 * Builds a white page of black labels and starts the game when a timer runs out. The show method
 * wraps the page in a scene and hands it to the director inside a fade. Layout happens in init,
 * which places the advice around the visible centre, stacks the credits upwards from the bottom
 * edge and then schedules the change to the game.
 */
#include "app/GameNoticeLayer.h"

#include <array>
#include <cstdio>
#include <string>

#include "app/NoticeCredits.h"
#include "app/StartGame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "ui/VisibleRect.h"

namespace {

constexpr const char* kFont = "Yahei";

struct AdviceLine {
    const char* text;
    float size;
    float offsetY;  // from the visible centre
};

// Offsets fall by 80 from one line to the next. With the visible centre at y = 667, the title
// stands at 867 and the last line at 547.
constexpr std::array<AdviceLine, 5> kAdvice = {{
    {"健康游戏忠告", 40, 200},
    {"抵制不良游戏，拒绝盗版游戏。", 30, 120},
    {"注意自我保护，谨防受骗上当。", 30, 40},
    {"适度游戏益脑，沉迷游戏伤身。", 30, -40},
    {"合理安排时间，享受健康生活。", 30, -120},
}};

constexpr float kCreditSize = 24;
constexpr float kCreditBottom = 100;
constexpr float kCreditSpacing = 40;

// The format must hold exactly one %s. A null or empty value gives an empty string, which init
// takes as a credit to leave out; longer results are cut to fit the 256-byte buffer.
std::string formatted(const char* format, const char* value) {
    if (value == nullptr || *value == '\0') return "";
    char text[256];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

engine::Label* blackLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::create(text, kFont, size);
    label->setColor(engine::Color3B::BLACK);
    return label;
}

}  // namespace

GameNoticeLayer* GameNoticeLayer::create() {
    auto* layer = new GameNoticeLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void GameNoticeLayer::show(bool replace) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    auto* fade = engine::TransitionFade::create(kFadeSeconds, scene);
    // Replacing needs a scene that is already running; at launch there is none, so the first scene
    // goes through runWithScene.
    if (replace) {
        engine::Director::getInstance()->replaceScene(fade);
    } else {
        engine::Director::getInstance()->runWithScene(fade);
    }
}

bool GameNoticeLayer::init() {
    setColor4B(engine::Color4B(255, 255, 255, 255));
    const engine::Vec2 centre = visibleCentre();
    for (const AdviceLine& line : kAdvice) {
        engine::Label* label = blackLabel(line.text, line.size);
        label->setPosition(centre.x, centre.y + line.offsetY);
        addChild(label);
    }

    const std::array<std::string, 3> credits = {
        formatted("游戏著作权人：%s", notice_credits::kRightsHolder),
        formatted("出版服务单位：%s", notice_credits::kPublisher),
        "",
    };
    // Counts only the lines really placed, so a skipped credit leaves no gap. With the visible
    // bottom at 0, the first shown line is at y = 100 and the second at 140, whichever credits
    // they are.
    int shown = 0;
    for (const std::string& credit : credits) {
        if (credit.empty()) continue;
        engine::Label* label = blackLabel(credit, kCreditSize);
        label->setPosition(centre.x, visibleBottom() + kCreditBottom + kCreditSpacing * shown);
        addChild(label);
        ++shown;
    }

    scheduleOnce([](float) { startGame(true); }, kShowSeconds, "startGame");
    return true;
}
