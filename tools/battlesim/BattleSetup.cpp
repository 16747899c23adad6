/*
 * Turns the JSON text of a battle setup into a BattleSetup, or into one message that says where
 * the first problem is. parseBattleSetup() parses the text, checks the top-level keys and then
 * runs a Reader over the parts in a fixed order. The Reader methods return false on failure and
 * are chained with &&, so reading stops at the first problem. Optional members that are absent
 * leave the defaults of the setup structs in place. Only form and ranges are checked here; whether
 * a troop, item or skill id exists is left to the code that starts the battle.
 */
#include "BattleSetup.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "rapidjson/document.h"
#include "rapidjson/error/en.h"

namespace {

using Value = rapidjson::Value;

// Entry i names element i of SetupAttributes, so the order here decides where a value lands. A
// name added here must also go into the key list in attributes(), or onlyKeys() refuses it.
constexpr const char* kAttributeNames[] = {"hit",        "dodge", "health",   "resistance", "damage",
                                           "leadership", "luck",  "critical", "heal",       "speed"};

// Holds the checks for each kind of value. The where argument is the path to the value and grows
// with the nesting, as in "heroes[0].equipment[1].slot", so that a message points at the exact
// place.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    // Keeps the first message and ignores later ones, which is why the error string must be empty
    // at the start. The result is false in every case, so callers can write "return fail(...)".
    bool fail(const std::string& where, const std::string& why) {
        if (error_.empty()) {
            error_ = where + ": " + why;
        }
        return false;
    }

    // Besides catching misspelt keys, this proves that the value is an object. RapidJSON member
    // lookups require one, so callers run this check before integer(), boolean() or attributes()
    // on the same value.
    bool onlyKeys(const Value& object, const std::string& where, std::initializer_list<const char*> keys) {
        if (!object.IsObject()) {
            return fail(where, "expected an object");
        }
        for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
            std::string key = it->name.GetString();
            if (std::none_of(keys.begin(), keys.end(), [&](const char* known) { return key == known; })) {
                return fail(where, "unknown key \"" + key + "\"");
            }
        }
        return true;
    }

    // An optional integer member within lo..hi.
    bool integer(const Value& object, const char* key, const std::string& where, int lo, int hi, int& out) {
        if (!object.HasMember(key)) {
            return true;
        }
        const Value& value = object[key];
        // Reading 64 bits lets a number such as 3000000000 reach the range message instead of
        // being called no integer. A value written as 1.0 is a double to RapidJSON and is refused
        // here.
        if (!value.IsInt64()) {
            return fail(where + "." + key, "expected an integer");
        }
        int64_t number = value.GetInt64();
        if (number < lo || number > hi) {
            return fail(where + "." + key, "must be within " + std::to_string(lo) + ".." + std::to_string(hi));
        }
        // The cast loses nothing, because lo and hi are ints and the number lies between them.
        out = int(number);
        return true;
    }

    // Numbers such as 0 and 1 are refused, and a missing key leaves out unchanged.
    bool boolean(const Value& object, const char* key, const std::string& where, bool& out) {
        if (!object.HasMember(key)) {
            return true;
        }
        if (!object[key].IsBool()) {
            return fail(where + "." + key, "expected true or false");
        }
        out = object[key].GetBool();
        return true;
    }

    // An absent block, or an absent name within it, leaves zeros, since SetupAttributes starts
    // zeroed in the structs. Negative values down to -100000 are accepted.
    bool attributes(const Value& object, const std::string& where, SetupAttributes& out) {
        if (!object.HasMember("attributes")) {
            return true;
        }
        const Value& values = object["attributes"];
        std::string here = where + ".attributes";
        if (!onlyKeys(values, here,
                      {"hit", "dodge", "health", "resistance", "damage", "leadership", "luck", "critical", "heal",
                       "speed"})) {
            return false;
        }
        for (size_t i = 0; i < out.size(); ++i) {
            if (!integer(values, kAttributeNames[i], here, -100000, 100000, out[i])) {
                return false;
            }
        }
        return true;
    }

    // Reads one side's stacks, both for the soldiers and for a single wave. An empty list is
    // accepted. The limit of ten is tested on out itself, which callers pass in empty.
    bool groups(const Value& list, const std::string& where, std::vector<EnemyInfo>& out) {
        if (!list.IsArray()) {
            return fail(where, "expected a list of {\"troop\", \"count\"}");
        }
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            std::string here = where + "[" + std::to_string(i) + "]";
            EnemyInfo group;
            // Zero marks a missing count: integer() accepts 1 and up, so a 0 after reading means
            // that the key was absent.
            group.count = 0;
            if (!onlyKeys(list[i], here, {"troop", "count"}) ||
                !integer(list[i], "troop", here, 1, 65535, group.troop) ||
                !integer(list[i], "count", here, 1, 1000000, group.count)) {
                return false;
            }
            if (group.troop == 0 || group.count == 0) {
                return fail(here, "needs \"troop\" and \"count\"");
            }
            out.push_back(group);
        }
        if (out.size() > 10) {
            return fail(where, "at most 10 stacks a side");
        }
        return true;
    }

    // Reads the pieces worn by one hero, with one piece at most in a slot.
    bool equipment(const Value& list, const std::string& where, std::vector<SetupEquipment>& out) {
        if (!list.IsArray()) {
            return fail(where, "expected a list");
        }
        std::set<int> slots;
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            std::string here = where + "[" + std::to_string(i) + "]";
            SetupEquipment piece;
            // slot and item start at 0, outside their accepted ranges, so the test below can tell
            // that they were left out. enhance may be 0 and is optional.
            if (!onlyKeys(list[i], here, {"slot", "item", "enhance", "attributes"}) ||
                !integer(list[i], "slot", here, 1, 6, piece.slot) ||
                !integer(list[i], "item", here, 1, 65535, piece.item) ||
                !integer(list[i], "enhance", here, 0, 6, piece.enhance) ||
                !attributes(list[i], here, piece.attributes)) {
                return false;
            }
            if (piece.slot == 0 || piece.item == 0) {
                return fail(here, "needs \"slot\" and \"item\"");
            }
            // insert() reports false in second when the slot is already in the set. Two pieces
            // with slot 3 fail on the later one.
            if (!slots.insert(piece.slot).second) {
                return fail(here, "slot " + std::to_string(piece.slot) + " is worn twice");
            }
            out.push_back(piece);
        }
        return true;
    }

    // Only "position" is required; a hero without the other keys gets template 1, grade 1, star 1
    // and no skills or equipment. Positions are unique within 1..6, so no more than six heroes can
    // pass.
    bool heroes(const Value& list, std::vector<SetupHero>& out) {
        if (!list.IsArray()) {
            return fail("heroes", "expected a list");
        }
        std::set<int> positions;
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            std::string here = "heroes[" + std::to_string(i) + "]";
            const Value& item = list[i];
            SetupHero hero;
            if (!onlyKeys(item, here, {"position", "template", "grade", "star", "attributes", "skills", "equipment"}) ||
                !integer(item, "position", here, 1, 6, hero.position) ||
                !integer(item, "template", here, 1, 65535, hero.templateId) ||
                !integer(item, "grade", here, 1, 5, hero.grade) || !integer(item, "star", here, 1, 6, hero.star) ||
                !attributes(item, here, hero.attributes)) {
                return false;
            }
            if (hero.position == 0) {
                return fail(here, "needs \"position\"");
            }
            if (!positions.insert(hero.position).second) {
                return fail(here, "position " + std::to_string(hero.position) + " is taken twice");
            }
            if (item.HasMember("skills")) {
                const Value& skills = item["skills"];
                // Five is the length of hero.skills, so this limit keeps the index k below inside
                // the array.
                if (!skills.IsArray() || skills.Size() > 5) {
                    return fail(here + ".skills", "expected up to five skill ids");
                }
                for (rapidjson::SizeType k = 0; k < skills.Size(); ++k) {
                    if (!skills[k].IsInt() || skills[k].GetInt() < 0 || skills[k].GetInt() > 65535) {
                        return fail(here + ".skills[" + std::to_string(k) + "]", "expected a skill id (0 = empty)");
                    }
                    // Ids keep their place in the list: [0, 7] leaves the first skill empty, puts
                    // 7 second and leaves the other three at 0.
                    hero.skills[k] = skills[k].GetInt();
                }
            }
            if (item.HasMember("equipment") && !equipment(item["equipment"], here + ".equipment", hero.equipment)) {
                return false;
            }
            out.push_back(hero);
        }
        return true;
    }

    bool touches(const Value& list, std::vector<SetupTouch>& out) {
        if (!list.IsArray()) {
            return fail("touches", "expected a list");
        }
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            std::string here = "touches[" + std::to_string(i) + "]";
            SetupTouch touch;
            // Frame 0 is a valid moment for a touch, so -1 stands for a missing key.
            touch.frame = -1;
            if (!onlyKeys(list[i], here, {"frame", "button"}) ||
                !integer(list[i], "frame", here, 0, 100000000, touch.frame)) {
                return false;
            }
            const Value& item = list[i];
            // A button that is absent or not a string takes the same path as an unknown name and
            // gets the message below.
            std::string button =
                item.HasMember("button") && item["button"].IsString() ? item["button"].GetString() : "";
            if (touch.frame < 0 || (button != "potion" && button != "speed")) {
                return fail(here, "needs \"frame\" and \"button\" (\"potion\" or \"speed\")");
            }
            touch.button = button == "potion" ? SetupTouch::kPotion : SetupTouch::kSpeed;
            out.push_back(touch);
        }
        // The battle runners walk this list once with a single index, so it must ascend by frame.
        // The stable sort keeps the file's order within a frame: speed at 90, potion at 30, potion
        // at 90 becomes potion at 30, speed at 90, potion at 90.
        std::stable_sort(out.begin(), out.end(),
                         [](const SetupTouch& a, const SetupTouch& b) { return a.frame < b.frame; });
        return true;
    }

private:
    // Refers to the caller's string, which must outlive the Reader.
    std::string& error_;
};

}  // namespace

std::optional<BattleSetup> parseBattleSetup(const std::string& json, std::string& error) {
    // Emptied first because fail() writes only into an empty string; an old message would hide the
    // new one.
    error.clear();
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) {
        error = "not JSON at offset " + std::to_string(document.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(document.GetParseError());
        return std::nullopt;
    }
    Reader reader(error);
    BattleSetup setup;
    // This also refuses a root that is not an object, before the HasMember() calls below depend on
    // it.
    if (!reader.onlyKeys(document, "setup",
                         {"seed", "heroes", "soldiers", "waves", "wall", "enemyHeroes", "eternalFloor", "bossHealth",
                          "trialGround", "map", "potions", "touches"})) {
        return std::nullopt;
    }
    // The waves of an eternal-trial or a trial-ground battle are rolled by its own rule.
    const auto positive = [&document](const char* key, int from) {
        // Decides only whether "waves" may be left out; the upper limits are tested later. An
        // eternalFloor of 20000 counts as positive here and is then refused by integer().
        return document.HasMember(key) && document[key].IsInt() && document[key].GetInt() >= from;
    };
    // The starting values differ because floor 0 means no eternal trial, while trial ground 0 is a
    // real difficulty.
    const bool rolledWaves = positive("eternalFloor", 1) || positive("trialGround", 0);
    if (!document.HasMember("soldiers") || (!document.HasMember("waves") && !rolledWaves)) {
        reader.fail("setup", "needs \"soldiers\" and \"waves\"");
        return std::nullopt;
    }
    int seed = 1;
    // The order of the chain decides which of several problems is reported. Looking up "soldiers"
    // is fine at the end, since its presence was tested above.
    bool ok = reader.integer(document, "seed", "setup", 0, 2147483647, seed) &&
              reader.boolean(document, "wall", "setup", setup.wall) &&
              reader.boolean(document, "enemyHeroes", "setup", setup.enemyHeroes) &&
              reader.integer(document, "eternalFloor", "setup", 0, 10000, setup.eternalFloor) &&
              reader.integer(document, "bossHealth", "setup", 0, 2000000000, setup.bossHealth) &&
              reader.integer(document, "trialGround", "setup", -1, 2, setup.trialGround) &&
              reader.integer(document, "map", "setup", 1, 25, setup.map) &&
              reader.integer(document, "potions", "setup", 0, 1000000, setup.potions) &&
              reader.groups(document["soldiers"], "soldiers", setup.soldiers);
    // The range above keeps seed from being negative, so the conversion preserves its value.
    setup.seed = uint32_t(seed);
    // A named empty list for waves to refer to, so that the loop below runs zero times when the
    // key is absent.
    const Value noWaves(rapidjson::kArrayType);
    const Value& waves = document.HasMember("waves") ? document["waves"] : noWaves;
    // Waves that are given must be one to five even for a battle that rolls its own.
    if (ok && document.HasMember("waves") && (!waves.IsArray() || waves.Size() < 1 || waves.Size() > 5)) {
        ok = reader.fail("waves", "expected one to five waves");
    }
    // ok is tested before Size(), which keeps Size() from being called on a value that is no
    // array.
    for (rapidjson::SizeType w = 0; ok && w < waves.Size(); ++w) {
        setup.waves.emplace_back();
        ok = reader.groups(waves[w], "waves[" + std::to_string(w) + "]", setup.waves.back());
    }
    if (ok && document.HasMember("heroes")) {
        ok = reader.heroes(document["heroes"], setup.heroes);
    }
    if (ok && document.HasMember("touches")) {
        ok = reader.touches(document["touches"], setup.touches);
    }
    // Whichever check failed has already put its message into error.
    if (!ok) {
        return std::nullopt;
    }
    return setup;
}
