// Shared fixture of the economy tests: the player-state fixture (fixture tables, a fresh save, a
// manual clock, a seeded random source, captured log lines) plus the city's local time zone
// (UTC+8, no daylight saving), a clean economy tick and frames stepped by whole quarters of a
// second, so four frames make exactly one second of game time.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "city/CastleLoop.h"
#include "trade/RandomEventOffer.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "playdata/PlayDataTestSupport.h"
#include "save/SaveIds.h"
#include "ui/TipsLabel.h"
#include "ui/UiTags.h"

namespace economy_test {

// 2023-11-15 06:13:20 in UTC+8.
inline constexpr int64_t kStart = 1700000000;

class EconomyTest : public playdata_test::PlayDataTest {
protected:
    static constexpr float kFrame = 0.25f;
    static_assert(kStartTime == kStart, "the manual clock starts at kStart");

    void SetUp() override {
        PlayDataTest::SetUp();
        savedTz_ = std::getenv("TZ") != nullptr ? std::getenv("TZ") : "";
        hadTz_ = std::getenv("TZ") != nullptr;
        setenv("TZ", "CST-8", 1);
        tzset();
        // The city's random-event pop-up needs its layout.
        addShippedLayouts();
        player_ = launch();
        trustClock();
    }

    void TearDown() override {
        PlayDataTest::TearDown();
        if (hadTz_) {
            setenv("TZ", savedTz_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    int now() const { return static_cast<int>(clock_.deviceSeconds()); }

    // A scene runs (the city when `city`), and the economy tick is the frame hook.
    engine::Scene* runSceneWithTick(bool city = true) {
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = engine::Scene::create();
        if (city) {
            scene->setTag(kMainSceneTag);
        }
        director->runWithScene(scene);
        director->mainLoop(0);
        player_->startGameLoop();
        return scene;
    }

    // The daily reset is not due for ten days.
    void postponeDailyReset() { player_->setMacros(counter::kNextDailyReset, static_cast<int>(kStart) + 10 * 86400); }

    // Game time passes in frames of kFrame seconds, the clock moving with them.
    void play(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock_.advance(kFrame);
            engine::Director::getInstance()->mainLoop(kFrame);
        }
    }

    // Plays whole seconds until `predicate` holds, at most `limit` seconds; the seconds played.
    template <typename Predicate>
    int playUntil(Predicate predicate, int limit) {
        for (int second = 1; second <= limit; ++second) {
            play(1);
            if (predicate()) {
                return second;
            }
        }
        return -1;
    }

    // The game clock cannot be trusted (the device clock moved while the server is unreachable).
    void loseTime() {
        engine::Settings::instance().setInt(NetTime::kOpenMachineTimeKey, 1);
        NetTime::getIns()->valid = false;
        NetTime::getIns()->delta = 0;
    }

    // The server answered: the device clock is right again.
    void regainTime() {
        NetTime::getIns()->valid = true;
        NetTime::getIns()->delta = 0;
    }

    int gold() const { return player_->getItemCount(itemtype::kGoods, goods::kGold); }
    int goods(int id) const { return player_->getItemCount(itemtype::kGoods, id); }

    // Texts of the floating tips shown since the test began.
    std::vector<std::string> tips() const {
        std::vector<std::string> texts;
        for (const std::string& line : linesStartingWith("[tip] ")) {
            texts.push_back(line.substr(6));
        }
        return texts;
    }

    // An owned resource point of record `id`, held since `owntime`.
    int ownPoint(int id, int owntime) {
        DBUtil* db = DBUtil::getInstance();
        DbRows rows = db->searchData("select max(seq) as maxseq from ziyuandian");
        const int seq = rows.empty() ? 1 : rowInt(rows.front(), "maxseq") + 1;
        db->insertData("insert into ziyuandian(seq, id, isowning, owntime) values(?, ?, 1, ?)", {seq, id, owntime});
        return seq;
    }

    PlayData* player_ = nullptr;

private:
    std::string savedTz_;
    bool hadTz_ = false;
};

}  // namespace economy_test
