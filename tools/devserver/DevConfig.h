// What the development game server hands out at login, read from a JSON file:
//
//   {
//     "announcements": [{"title": "...", "body": "..."}],
//     "parameters": {"banhaoReviewing": "no", "checkGem": 50000},
//     "activity": {"type": 3, "discount": 0, "gemAddition": 20, "start": 1700000000, "end": 1900000000}
//   }
//
// Each part is optional; a part left out is left out of the login reply too. The texts travel in
// the game's "&"/"#" joined forms, so names and texts may not contain "&" or "#".
#pragma once

#include <optional>
#include <string>

struct DevConfig {
    // Login reply members: "gonggao" (pages "title&body" joined by "#"), "config" (parameters
    // "name&value" joined by "#") and "huodong" ("type&discount&gemAddition&start&end").
    std::optional<std::string> gonggao;
    std::optional<std::string> config;
    std::optional<std::string> huodong;

    // nullopt with `error` naming the file and the member at fault.
    static std::optional<DevConfig> parse(const std::string& json, const std::string& fileName, std::string& error);
    static std::optional<DevConfig> load(const std::string& path, std::string& error);
};
