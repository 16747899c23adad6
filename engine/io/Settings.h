// The key-value settings store: int, bool and text values in "settings.json" of the writable
// directory. Loaded on first use (and again when the writable directory changes); flush() writes
// the whole store atomically. A file that cannot be parsed is logged and kept aside, never
// overwritten.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Settings {
public:
    using Value = std::variant<int64_t, bool, std::string>;

    static Settings& instance();

    int getInt(const std::string& key, int defaultValue = 0);
    bool getBool(const std::string& key, bool defaultValue = false);
    std::string getString(const std::string& key, const std::string& defaultValue = "");
    bool has(const std::string& key);

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    bool flush();

    std::vector<std::string> keys();
    const std::map<std::string, Value>& entries();

    // Forget the loaded values; the next access reads the file again.
    void reload();

    static constexpr const char* kFileName = "settings.json";

private:
    void ensureLoaded();
    void load(const std::string& path);

    std::map<std::string, Value> values_;
    std::string loadedPath_;
    bool loaded_ = false;
    bool fileUnreadable_ = false;
};

}  // namespace engine
