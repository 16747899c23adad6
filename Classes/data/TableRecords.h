// Rows of the nineteen game-data tables, byte for byte as stored in "data/bin/*.bin".
//
// Every struct is packed (no padding) and little-endian; member access through a record is
// unaligned-safe because the compiler knows each member's alignment is 1. Never take the address
// of a multi-byte member or bind it to a reference (std::min/std::max, EXPECT_EQ and the like take
// references): the pointer would claim an alignment it does not have. Copy the value first, as
// `+cfg->speed` or `uint16_t(cfg->speed)`.
// Texts are zero-terminated UTF-8 inside their fixed width. Bytes that no rule reads are kept in
// `reserved*` arrays so a copied row stays identical to the file.
#pragma once

#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "table records are read in place: little-endian hosts only");

#pragma pack(push, 1)

// "achieve.bin"
struct tagTAchieveCfg {
    uint16_t id;
    char name[40];
    char description[256];
    uint8_t points;        // claim value, summed for the points rewards
    uint16_t type;         // 1..14
    uint32_t target;
    uint16_t param;        // meaning depends on the type
    uint16_t icon;         // "data/icon/chengjiu/%d.png"
};
static_assert(sizeof(tagTAchieveCfg) == 309);

// "bingzhong.bin": player troop types, monsters and the lair dragon.
struct tagTBingzhongCfg {
    uint16_t id;
    char name[60];
    uint8_t mapNumber;     // monster: map it roams (0 none); player troop: map whose stronghold unlocks it
    uint8_t reserved63[22];
    char description[200];
    uint16_t imageId;      // "data/guaiwu/%d.plist"
    uint16_t battleRank;   // stacks are sorted ascending
    uint8_t ranged;
    uint16_t anchorX;
    uint16_t anchorY;
    uint16_t bodyWidth;
    uint16_t headHeight;
    int32_t health;        // per unit
    int32_t attack;        // per unit
    uint16_t resistance;
    uint16_t speed;
    uint16_t hit;
    uint16_t dodge;
    uint16_t luck;
    uint16_t critical;
    uint16_t leadership;   // per unit; 0 marks a monster
    uint16_t costItemId[3];
    int32_t costAmount[3]; // per unit
    uint8_t special;       // hits every opposing stack; never recruited in the barracks
};
static_assert(sizeof(tagTBingzhongCfg) == 339);

// "item.bin": goods and equipment templates.
struct tagTItemCfg {
    uint16_t id;
    char name[61];
    uint8_t slot;          // equipment slot 1..6, 0 = not equipment
    char description[256];
    uint8_t market;        // offered by the market; the prices are valid only then
    int32_t goldPrice;     // of one lot
    uint16_t gemPrice;     // of one lot, 0 = priced in gold
    int32_t lotQuantity;   // 0 means 1
    uint8_t setId;         // 0 = none
};
static_assert(sizeof(tagTItemCfg) == 332);

// "map.bin"
struct tagTMapCfg {
    uint16_t id;
    char name[40];
    uint16_t minMonsters;  // per group
    uint16_t maxMonsters;
    uint16_t storyId;      // shown on first entry
    char background[30];   // "data/dabeijing/zhandoubeijing%s.jpg"
    char description[600];
};
static_assert(sizeof(tagTMapCfg) == 678);

// "mapfactor.bin": strongholds and special map objects.
struct tagTMapfactorCfg {
    uint16_t id;
    char name[60];
    uint16_t waves;
    uint16_t bossId;       // troop type of the last wave's boss, 0 = none
    char reward[30];       // "id#count:id#count"
    char cost[30];         // entry cost, same form; empty = free
    uint16_t storyBefore;
    uint16_t storyAfter;
    uint16_t unlockMap;    // 0 = none
    uint16_t unlockTroop;  // 0 = none
};
static_assert(sizeof(tagTMapfactorCfg) == 134);

// "random.bin": random events.
struct tagTRandomCfg {
    uint16_t id;
    uint16_t subject;      // item id; troop type for kind 4; song number for kind 5
    float amount;          // kind 1: factor of the held amount
    uint8_t lowestMap;
    uint8_t kind;          // 1..6
    int32_t gold;          // negative = the player pays
    char description[200]; // one %s for the subject's name when the subject is not 0
    char buttonPicture[30];// "ui/anning/%s.png"
};
static_assert(sizeof(tagTRandomCfg) == 244);

// "building.bin"
struct tagTBuildingCfg {
    uint16_t id;           // below 66
    char name[40];
    char description[256];
    char profitDescription[128];
    uint16_t maxLevel;
    uint8_t unlockBuilding;// unlocked when this one is built, 0 = none
};
static_assert(sizeof(tagTBuildingCfg) == 429);

// "gem_android.bin" and "gem.bin": gem products and cards.
struct tagTGemCfg {
    uint16_t id;
    char name[60];
    uint16_t price;        // yuan
    uint8_t reserved64[2];
    uint16_t gems;
    uint16_t randomGems;   // non-zero = random amount
    uint16_t bonusGems;
    uint16_t cardDailyGems;
    int32_t cardDailyGold;
    uint8_t cardLevel;     // 1..3, 0 = not a card
    uint8_t badge;         // marker on the product tile
    char description[400];
};
static_assert(sizeof(tagTGemCfg) == 480);

// "shop.bin"
struct tagTShopCfg {
    uint16_t id;
    char name[128];
    char description[256];
    uint16_t kind;         // 1 goods, 2 no amount shown, 3 map offer
    uint16_t subject;      // goods id; offline cap in hours for offers 10..14; map id for map offers
    uint16_t gemPrice;
    char picture[30];      // map offers: "ui/anning/%s.png"
};
static_assert(sizeof(tagTShopCfg) == 422);

// "lead.bin": tutorial steps.
struct tagTLeadCfg {
    uint16_t id;
    uint16_t storyId;      // 0 = show the bubble text
    char text[128];
};
static_assert(sizeof(tagTLeadCfg) == 132);

// "hero.bin": hero templates.
struct tagTHeroCfg {
    uint16_t id;
    char name[60];
    char description[513];
};
static_assert(sizeof(tagTHeroCfg) == 575);

// "heroskill.bin"
struct tagTHeroSkillCfg {
    uint16_t id;
    char name[60];
    uint8_t kind;          // 1 assistant (city), 2 battle
    uint8_t place;         // assistant place
    char description[256];
    float frequency;       // cooldown ms = 10000 / frequency
    uint8_t target;        // 1 random enemy, 2 all enemies, 3 one own, 4 all own
    uint8_t valueKind;     // 2 absolute, else percent of the target's maximum health
    uint8_t passive;
    uint16_t effect;       // attribute type; 0 none, 5 heal, 7 damage, 14 attack buff
    int32_t value;
    float duration;        // buff seconds
    uint8_t reserved337[1];
    char effectAtlas[30];  // "data/texiao/%s.plist"
    float effectScale;     // used when above 0.001
    char sound[30];        // "ms/%s.mp3"; empty = none
    char buffIcon[30];     // "data/texiao/BUFF/%s.jpg"; empty = none
    uint8_t perStack;      // one effect per stack, else one at the area point
    uint16_t frameCount;
    int16_t anchorX;       // 0 = default
    uint16_t anchorY;
};
static_assert(sizeof(tagTHeroSkillCfg) == 439);

// "buildinglevel.bin": one row per building and level; the row holds the price of reaching it.
struct tagTBuildingLevelCfg {
    uint16_t row;          // not the key
    uint16_t buildingId;
    uint8_t level;
    uint16_t productId;    // workshops
    int32_t amount;
    uint16_t costItemId[3];
    int32_t costAmount[3];
};
static_assert(sizeof(tagTBuildingLevelCfg) == 29);

// "res.bin": resource points.
struct tagTResCfg {
    uint16_t id;
    char name[60];
    char description[256];
    uint8_t kind;          // 1..5
    uint16_t level;
    uint16_t amount;       // per payout
    uint16_t hours;        // holding time
    uint8_t reserved325[2];
    uint8_t mapNumber;
};
static_assert(sizeof(tagTResCfg) == 328);

// "keji.bin": technologies.
struct tagTKejiCfg {
    uint16_t id;
    char name[60];
    char description[360];
    uint8_t category;
    uint8_t effectType;    // 1..10
    float effectValue;
    uint16_t icon;         // "ui/kejiicon/%d.png"
    uint16_t gemPrice;     // finish at once
    int32_t goldCost;
    int32_t minutes;       // study time
    uint8_t reserved440[1];
    char prerequisites[20];// "id#id"
    char successors[20];   // "id#id"
};
static_assert(sizeof(tagTKejiCfg) == 481);

// "juqing.bin": story lines.
struct tagTJuqingCfg {
    uint16_t storyId;
    uint16_t line;         // from 1
    char speaker[128];
    char portrait[20];     // "data/npc_quanshen/%s.png"
    char text[1024];       // "#" separates display lines
};
static_assert(sizeof(tagTJuqingCfg) == 1176);

// "taozhuang.bin": equipment sets.
struct tagTTaozhuangCfg {
    uint16_t id;
    char name[80];
    uint16_t pieceItemId[6];   // slot order
    uint16_t bonusType[5];     // 0 = none
    uint16_t bonusValue[5];
    uint16_t combinedItemId;   // produced when the set is synthesized
};
static_assert(sizeof(tagTTaozhuangCfg) == 116);

// "language.bin"
struct tagTLanguageCfg {
    uint16_t id;
    char text[512];        // the two characters backslash and n stand for a line break
};
static_assert(sizeof(tagTLanguageCfg) == 514);

#pragma pack(pop)
