/*
 * Keeps typed key-value settings in memory, backed by a JSON file in the writable directory. The
 * accessors and flush first call ensureLoaded, which reads the file on first use, after reload, or
 * when the writable path has changed. Setters and remove touch only values_; nothing reaches the
 * disk until flush writes the whole map. A file that could not be read or parsed sets
 * fileUnreadable_, which makes flush move it aside before writing.
 */
#include "engine/io/Settings.h"

#include <cstdio>
#include <filesystem>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace engine {

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

void Settings::ensureLoaded() {
    // A changed writable path switches to the file there and drops changes not yet flushed to the
    // old one, so call flush before setWritablePath.
    const std::string path = FileService::instance().writablePath() + kFileName;
    if (!loaded_ || path != loadedPath_) {
        load(path);
    }
}

// Only marks the values as stale: the next access reads the file again and discards changes that
// were not flushed.
void Settings::reload() {
    loaded_ = false;
}

void Settings::load(const std::string& path) {
    values_.clear();
    loadedPath_ = path;
    // Set before reading, so a missing or broken file is tried once and not again at each access.
    loaded_ = true;
    fileUnreadable_ = false;

    if (const int removed = FileService::instance().removeAtomicWriteLeftovers(path); removed > 0) {
        log("settings: removed %d unfinished write(s) of %s", removed, path.c_str());
    }
    std::error_code error;
    // A missing file is a normal first start: the map stays empty and fileUnreadable_ stays false,
    // so flush just creates the file.
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    auto text = FileService::instance().readText(path);
    rapidjson::Document document;
    if (!text) {
        logWarning("settings: cannot read %s (%s); using defaults", path.c_str(),
                   FileService::instance().lastError().c_str());
        fileUnreadable_ = true;
        return;
    }
    document.Parse(text->c_str(), text->size());
    if (document.HasParseError() || !document.IsObject()) {
        logWarning("settings: %s is not a settings file (%s at offset %zu); using defaults and keeping it",
                   path.c_str(),
                   document.HasParseError() ? rapidjson::GetParseError_En(document.GetParseError()) : "not an object",
                   document.GetErrorOffset());
        fileUnreadable_ = true;
        return;
    }
    for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it) {
        const std::string key(it->name.GetString(), it->name.GetStringLength());
        const auto& value = it->value;
        // Only booleans, integers that fit 64 bits and strings are kept: 3 is stored, while 3.5,
        // null, arrays and nested objects are skipped with a warning. A skipped key is not in
        // values_, so the next flush writes the file without it.
        if (value.IsBool()) {
            values_[key] = value.GetBool();
        } else if (value.IsInt64()) {
            values_[key] = value.GetInt64();
        } else if (value.IsString()) {
            values_[key] = std::string(value.GetString(), value.GetStringLength());
        } else {
            logWarning("settings: %s: key \"%s\" has an unsupported value type; ignored", path.c_str(), key.c_str());
        }
    }
}

int Settings::getInt(const std::string& key, int defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    if (const auto* number = std::get_if<int64_t>(&it->second)) {
        return static_cast<int>(*number);
    }
    // A flag reads as 1 or 0, but text is not parsed: a stored "5" gives the default.
    if (const auto* flag = std::get_if<bool>(&it->second)) {
        return *flag ? 1 : 0;
    }
    return defaultValue;
}

bool Settings::getBool(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    if (const auto* flag = std::get_if<bool>(&it->second)) {
        return *flag;
    }
    // Any number other than zero counts as true, so both 2 and -1 do.
    if (const auto* number = std::get_if<int64_t>(&it->second)) {
        return *number != 0;
    }
    return defaultValue;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // Numbers and flags are not turned into text; they give the default.
    if (const auto* text = std::get_if<std::string>(&it->second)) {
        return *text;
    }
    return defaultValue;
}

bool Settings::has(const std::string& key) {
    ensureLoaded();
    return values_.count(key) != 0;
}

void Settings::setInt(const std::string& key, int value) {
    ensureLoaded();
    // The cast selects the int64_t alternative, the one integer type that the getters and flush
    // look for.
    values_[key] = static_cast<int64_t>(value);
}

void Settings::setBool(const std::string& key, bool value) {
    ensureLoaded();
    values_[key] = value;
}

void Settings::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    values_[key] = value;
}

void Settings::remove(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

std::vector<std::string> Settings::keys() {
    ensureLoaded();
    std::vector<std::string> result;
    // values_ is a std::map, so the keys come out sorted, and flush writes them in that same
    // order.
    for (const auto& entry : values_) {
        result.push_back(entry.first);
    }
    return result;
}

// Returns the live map, not a copy: later setters, remove or a new load show through the
// reference.
const std::map<std::string, Settings::Value>& Settings::entries() {
    ensureLoaded();
    return values_;
}

bool Settings::flush() {
    ensureLoaded();
    if (fileUnreadable_) {
        // Keep the unreadable file for inspection instead of overwriting it.
        const std::string aside = loadedPath_ + ".unreadable";
        // If the move fails, fileUnreadable_ stays set, so nothing is overwritten and the next
        // flush tries the move again.
        if (std::rename(loadedPath_.c_str(), aside.c_str()) != 0) {
            logError("settings: cannot move the unreadable %s aside; not writing", loadedPath_.c_str());
            return false;
        }
        log("settings: the unreadable settings file was kept as %s", aside.c_str());
        // Cleared so that the next flush does not move the good file written below aside.
        fileUnreadable_ = false;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        if (const auto* number = std::get_if<int64_t>(&value)) {
            writer.Int64(*number);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            writer.Bool(*flag);
        } else {
            // What is neither number nor flag must be a string here, as std::get throws on any
            // other alternative; a new value type needs its own branch above.
            const auto& text = std::get<std::string>(value);
            writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
        }
    }
    writer.EndObject();
    // On failure the values stay in memory, so the caller can try flush again.
    if (!FileService::instance().writeFileAtomic(loadedPath_, buffer.GetString(), buffer.GetSize())) {
        logError("settings: cannot write %s (%s)", loadedPath_.c_str(), FileService::instance().lastError().c_str());
        return false;
    }
    return true;
}

}  // namespace engine
