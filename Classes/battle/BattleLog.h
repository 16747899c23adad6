// The battle log: one JSON object per line, each with "t" (ms of scaled battle time since the
// battle started) and "event". Off unless a sink is installed, so a battle in play pays nothing.
// Field names are documented in docs/BATTLE.md.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class BattleLogLine {
public:
    BattleLogLine(long long t, const char* event);
    BattleLogLine& add(const char* key, int value);
    BattleLogLine& add(const char* key, double value);
    BattleLogLine& add(const char* key, bool value);
    BattleLogLine& add(const char* key, const char* value);
    BattleLogLine& add(const char* key, const std::vector<int>& values);
    // An object of integer values keyed by integer ("losses": troop -> units).
    BattleLogLine& add(const char* key, const std::map<int, int>& values);
    // The finished line, without a line break.
    std::string text() const;

private:
    void key(const char* name);
    std::string body_;
};

namespace battle_log {

using Sink = std::function<void(const std::string& line)>;

// Every battle started from now on writes its lines to `sink` (an empty sink turns the log off).
void install(Sink sink);
bool enabled();
void write(const BattleLogLine& line);

}  // namespace battle_log
