// Notices that must stay (a ban, a save the server flagged) answered while the scenes change.
#include "ScenarioSupport.h"
#include "battle/FirstFight.h"
#include "net/BanCheck.h"
#include "net/HttpHandler.h"

namespace scenario {
namespace {

TEST_F(ScenarioTest, TheBanAndTheSaveErrorStayOnEverySceneOfTheOpening) {
    struct Case {
        const char* label;
        const char* loginReply;
        int tag;
    };
    const Case cases[] = {
        {"ban", R"({"isban":1,"id":100001})", kBanMessageTag},
        {"save error", R"({"isban":0,"id":100001,"error":2})", HttpHandler::kSaveErrorTag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::TempDir fresh{"brenmarch-scenario"};
        dir_ = fresh.path();
        endProcess();
        startProcess(kStartTime);
        launch();
        // The reply comes during the fade from the health notice to the first page.
        driver().advance(2.25);
        ASSERT_TRUE(engine::Director::getInstance()->isInTransition());
        HttpHandler::handleReplyBody("firstLogin", c.loginReply,
                                     [](rapidjson::Document& doc) { HttpHandler::getIns()->loginCallback(doc); });

        // The ban is put up by the economy tick's next check, the save error at once.
        ASSERT_TRUE(stepUntil([&] { return shownScene()->getChildByTag(c.tag) != nullptr; }, 2));
        int scenes = 0;
        engine::Scene* last = nullptr;
        ASSERT_TRUE(stepUntil(
            [&] {
                engine::Scene* scene = shownScene();
                if (scene != last) {
                    ++scenes;
                    last = scene;
                }
                EXPECT_NE(scene->getChildByTag(c.tag), nullptr) << "scene " << scenes;
                FirstFight* fight = shownLayer<FirstFight>();
                return fight != nullptr && fight->waitsForTap();
            },
            30));
        EXPECT_EQ(scenes, 4);  // pages 1..3 and the first battle
        // The notice blocks the battle as it blocks the city: its story waits on line 1.
        driver().tap({375, 667});
        driver().advance(5);
        EXPECT_NE(shownScene()->getChildByTag(c.tag), nullptr);
        EXPECT_EQ(shownLayer<FirstFight>()->getNextLine(), 2);
        endProcess();
    }
}

}  // namespace
}  // namespace scenario
