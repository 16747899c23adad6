/*
 * Builds a JSON object by appending to a string and hands the finished text to one sink shared by
 * the whole program. The constructor opens the object, each add appends a field in call order, and
 * text() supplies the closing brace. Callers test enabled() first, so no line is built while the
 * log is off.
 */
#include "battle/BattleLog.h"

#include <cstdio>
#include <utility>

namespace {

battle_log::Sink& installedSink() {
    static battle_log::Sink sink;
    return sink;
}

void appendEscaped(std::string& out, const char* text) {
    out += '"';
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default:
                // Without the cast, UTF-8 bytes would be negative where char is signed and be
                // escaped as control characters.
                if (static_cast<unsigned char>(*c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(*c));
                    out += escaped;
                } else {
                    out += *c;
                }
        }
    }
    out += '"';
}

}  // namespace

BattleLogLine::BattleLogLine(long long t, const char* event) {
    body_ = "{\"t\":" + std::to_string(t);
    add("event", event);
}

void BattleLogLine::key(const char* name) {
    // The comma is always right, since "t" is already in the body.
    body_ += ',';
    appendEscaped(body_, name);
    body_ += ':';
}

BattleLogLine& BattleLogLine::add(const char* name, int value) {
    key(name);
    body_ += std::to_string(value);
    return *this;
}

BattleLogLine& BattleLogLine::add(const char* name, double value) {
    key(name);
    char text[32];
    // Six significant digits: 1234567 is written as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value);
    body_ += text;
    return *this;
}

BattleLogLine& BattleLogLine::add(const char* name, bool value) {
    key(name);
    body_ += value ? "true" : "false";
    return *this;
}

// Without this overload a string literal would convert to bool.
BattleLogLine& BattleLogLine::add(const char* name, const char* value) {
    key(name);
    appendEscaped(body_, value);
    return *this;
}

BattleLogLine& BattleLogLine::add(const char* name, const std::vector<int>& values) {
    key(name);
    body_ += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        body_ += (i == 0 ? "" : ",") + std::to_string(values[i]);
    }
    body_ += ']';
    return *this;
}

BattleLogLine& BattleLogLine::add(const char* name, const std::map<int, int>& values) {
    key(name);
    body_ += '{';
    bool first = true;
    for (const auto& [id, value] : values) {
        body_ += first ? "\"" : ",\"";
        // JSON keys must be strings, so troop 3 with 5 units becomes "3":5.
        body_ += std::to_string(id) + "\":" + std::to_string(value);
        first = false;
    }
    body_ += '}';
    return *this;
}

std::string BattleLogLine::text() const {
    return body_ + '}';
}

namespace battle_log {

void install(Sink sink) {
    installedSink() = std::move(sink);
}

bool enabled() {
    return static_cast<bool>(installedSink());
}

void write(const BattleLogLine& line) {
    if (installedSink()) {
        installedSink()(line.text());
    }
}

}  // namespace battle_log
