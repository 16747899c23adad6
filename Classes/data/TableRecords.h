// Rows of the nineteen game-data tables, byte for byte as stored in "data/bin/*.bin". Each record
// is defined once, as a field list: the struct below, the schema tablec and the loader use
// (TableSchema.cpp) and the layout checks all expand from it, so a changed field is a one-line
// edit here. The sizes in BRENMARCH_RECORD pin the file format.
//
// Field list entries:
//   NUMBER(type, member)          an integer or float member
//   NUMBERS(type, member, count)  an array; the schema names its elements member1 .. memberN
//   TEXT(member, width, kind)     a char array; kind Text, IdList ("id#id") or PairList ("id#n:id#n")
//   RAW(member, width)            bytes no rule reads, kept so a copied row stays identical to the file
//
// Every struct is packed (no padding) and little-endian; member access through a record is
// unaligned-safe because the compiler knows each member's alignment is 1. Never take the address
// of a multi-byte member or bind it to a reference (std::min/std::max, EXPECT_EQ and the like take
// references): the pointer would claim an alignment it does not have. Copy the value first, as
// `+cfg->speed` or `uint16_t(cfg->speed)`.
// Texts are zero-terminated UTF-8 inside their fixed width.
#pragma once

#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "table records are read in place: little-endian hosts only");

#define BRENMARCH_MEMBER(type, member) type member;
#define BRENMARCH_MEMBERS(type, member, count) type member[count];
#define BRENMARCH_TEXT_MEMBER(member, width, kind) char member[width];
#define BRENMARCH_RAW_MEMBER(member, width) uint8_t member[width];
#define BRENMARCH_RECORD(Record, FIELDS, size)                                                   \
    struct Record {                                                                              \
        FIELDS(BRENMARCH_MEMBER, BRENMARCH_MEMBERS, BRENMARCH_TEXT_MEMBER, BRENMARCH_RAW_MEMBER) \
    };                                                                                           \
    static_assert(sizeof(Record) == size, #Record " no longer has the row size of its table file");

#pragma pack(push, 1)

// "achieve.bin"
#define BRENMARCH_FIELDS_ACHIEVE(NUMBER, NUMBERS, TEXT, RAW)                 \
    NUMBER(uint16_t, id)                                                     \
    TEXT(name, 40, Text)                                                     \
    TEXT(description, 256, Text)                                             \
    NUMBER(uint8_t, points) /* claim value, summed for the points rewards */ \
    NUMBER(uint16_t, type)  /* 1..14 */                                      \
    NUMBER(uint32_t, target)                                                 \
    NUMBER(uint16_t, param) /* meaning depends on the type */                \
    NUMBER(uint16_t, icon)  /* "data/icon/chengjiu/%d.png" */
BRENMARCH_RECORD(tagTAchieveCfg, BRENMARCH_FIELDS_ACHIEVE, 309)

// "bingzhong.bin": player troop types, monsters and the lair dragon.
#define BRENMARCH_FIELDS_BINGZHONG(NUMBER, NUMBERS, TEXT, RAW)                                                     \
    NUMBER(uint16_t, id)                                                                                           \
    TEXT(name, 60, Text)                                                                                           \
    NUMBER(uint8_t, mapNumber) /* monster: map it roams (0 none); player troop: map whose stronghold unlocks it */ \
    RAW(reserved63, 22)                                                                                            \
    TEXT(description, 200, Text)                                                                                   \
    NUMBER(uint16_t, imageId)    /* "data/guaiwu/%d.plist" */                                                      \
    NUMBER(uint16_t, battleRank) /* stacks are sorted ascending */                                                 \
    NUMBER(uint8_t, ranged)                                                                                        \
    NUMBER(uint16_t, anchorX)                                                                                      \
    NUMBER(uint16_t, anchorY)                                                                                      \
    NUMBER(uint16_t, bodyWidth)                                                                                    \
    NUMBER(uint16_t, headHeight)                                                                                   \
    NUMBER(int32_t, health) /* per unit */                                                                         \
    NUMBER(int32_t, attack) /* per unit */                                                                         \
    NUMBER(uint16_t, resistance)                                                                                   \
    NUMBER(uint16_t, speed)                                                                                        \
    NUMBER(uint16_t, hit)                                                                                          \
    NUMBER(uint16_t, dodge)                                                                                        \
    NUMBER(uint16_t, luck)                                                                                         \
    NUMBER(uint16_t, critical)                                                                                     \
    NUMBER(uint16_t, leadership) /* per unit; 0 marks a monster */                                                 \
    NUMBERS(uint16_t, costItemId, 3)                                                                               \
    NUMBERS(int32_t, costAmount, 3) /* per unit */                                                                 \
    NUMBER(uint8_t, special)        /* hits every opposing stack; never recruited in the barracks */
BRENMARCH_RECORD(tagTBingzhongCfg, BRENMARCH_FIELDS_BINGZHONG, 339)

// "item.bin": goods and equipment templates.
#define BRENMARCH_FIELDS_ITEM(NUMBER, NUMBERS, TEXT, RAW)                                    \
    NUMBER(uint16_t, id)                                                                     \
    TEXT(name, 61, Text)                                                                     \
    NUMBER(uint8_t, slot) /* equipment slot 1..6, 0 = not equipment */                       \
    TEXT(description, 256, Text)                                                             \
    NUMBER(uint8_t, market)      /* offered by the market; the prices are valid only then */ \
    NUMBER(int32_t, goldPrice)   /* of one lot */                                            \
    NUMBER(uint16_t, gemPrice)   /* of one lot, 0 = priced in gold */                        \
    NUMBER(int32_t, lotQuantity) /* 0 means 1 */                                             \
    NUMBER(uint8_t, setId)       /* 0 = none */
BRENMARCH_RECORD(tagTItemCfg, BRENMARCH_FIELDS_ITEM, 332)

// "map.bin"
#define BRENMARCH_FIELDS_MAP(NUMBER, NUMBERS, TEXT, RAW)                   \
    NUMBER(uint16_t, id)                                                   \
    TEXT(name, 40, Text)                                                   \
    NUMBER(uint16_t, minMonsters) /* per group */                          \
    NUMBER(uint16_t, maxMonsters)                                          \
    NUMBER(uint16_t, storyId)  /* shown on first entry */                  \
    TEXT(background, 30, Text) /* "data/dabeijing/zhandoubeijing%s.jpg" */ \
    TEXT(description, 600, Text)
BRENMARCH_RECORD(tagTMapCfg, BRENMARCH_FIELDS_MAP, 678)

// "mapfactor.bin": strongholds and special map objects.
#define BRENMARCH_FIELDS_MAPFACTOR(NUMBER, NUMBERS, TEXT, RAW)                    \
    NUMBER(uint16_t, id)                                                          \
    TEXT(name, 60, Text)                                                          \
    NUMBER(uint16_t, waves)                                                       \
    NUMBER(uint16_t, bossId)   /* troop type of the last wave's boss, 0 = none */ \
    TEXT(reward, 30, PairList) /* "id#count:id#count" */                          \
    TEXT(cost, 30, PairList)   /* entry cost, same form; empty = free */          \
    NUMBER(uint16_t, storyBefore)                                                 \
    NUMBER(uint16_t, storyAfter)                                                  \
    NUMBER(uint16_t, unlockMap)   /* 0 = none */                                  \
    NUMBER(uint16_t, unlockTroop) /* 0 = none */
BRENMARCH_RECORD(tagTMapfactorCfg, BRENMARCH_FIELDS_MAPFACTOR, 134)

// "random.bin": random events.
#define BRENMARCH_FIELDS_RANDOM(NUMBER, NUMBERS, TEXT, RAW)                                     \
    NUMBER(uint16_t, id)                                                                        \
    NUMBER(uint16_t, subject) /* item id; troop type for kind 4; song number for kind 5 */      \
    NUMBER(float, amount)     /* kind 1: factor of the held amount */                           \
    NUMBER(uint8_t, lowestMap)                                                                  \
    NUMBER(uint8_t, kind)         /* 1..6 */                                                    \
    NUMBER(int32_t, gold)         /* negative = the player pays */                              \
    TEXT(description, 200, Text)  /* one %s for the subject's name when the subject is not 0 */ \
    TEXT(buttonPicture, 30, Text) /* "ui/anning/%s.png" */
BRENMARCH_RECORD(tagTRandomCfg, BRENMARCH_FIELDS_RANDOM, 244)

// "building.bin"
#define BRENMARCH_FIELDS_BUILDING(NUMBER, NUMBERS, TEXT, RAW) \
    NUMBER(uint16_t, id) /* below 66 */                       \
    TEXT(name, 40, Text)                                      \
    TEXT(description, 256, Text)                              \
    TEXT(profitDescription, 128, Text)                        \
    NUMBER(uint16_t, maxLevel)                                \
    NUMBER(uint8_t, unlockBuilding) /* unlocked when this one is built, 0 = none */
BRENMARCH_RECORD(tagTBuildingCfg, BRENMARCH_FIELDS_BUILDING, 429)

// "gem_android.bin" and "gem.bin": gem products and cards.
#define BRENMARCH_FIELDS_GEM(NUMBER, NUMBERS, TEXT, RAW)        \
    NUMBER(uint16_t, id)                                        \
    TEXT(name, 60, Text)                                        \
    NUMBER(uint16_t, price) /* yuan */                          \
    RAW(reserved64, 2)                                          \
    NUMBER(uint16_t, gems)                                      \
    NUMBER(uint16_t, randomGems) /* non-zero = random amount */ \
    NUMBER(uint16_t, bonusGems)                                 \
    NUMBER(uint16_t, cardDailyGems)                             \
    NUMBER(int32_t, cardDailyGold)                              \
    NUMBER(uint8_t, cardLevel) /* 1..3, 0 = not a card */       \
    NUMBER(uint8_t, badge)     /* marker on the product tile */ \
    TEXT(description, 400, Text)
BRENMARCH_RECORD(tagTGemCfg, BRENMARCH_FIELDS_GEM, 480)

// "shop.bin"
#define BRENMARCH_FIELDS_SHOP(NUMBER, NUMBERS, TEXT, RAW)                                                   \
    NUMBER(uint16_t, id)                                                                                    \
    TEXT(name, 128, Text)                                                                                   \
    TEXT(description, 256, Text)                                                                            \
    NUMBER(uint16_t, kind)    /* 1 goods, 2 no amount shown, 3 map offer */                                 \
    NUMBER(uint16_t, subject) /* goods id; offline cap in hours for offers 10..14; map id for map offers */ \
    NUMBER(uint16_t, gemPrice)                                                                              \
    TEXT(picture, 30, Text) /* map offers: "ui/anning/%s.png" */
BRENMARCH_RECORD(tagTShopCfg, BRENMARCH_FIELDS_SHOP, 422)

// "lead.bin": tutorial steps.
#define BRENMARCH_FIELDS_LEAD(NUMBER, NUMBERS, TEXT, RAW)    \
    NUMBER(uint16_t, id)                                     \
    NUMBER(uint16_t, storyId) /* 0 = show the bubble text */ \
    TEXT(text, 128, Text)
BRENMARCH_RECORD(tagTLeadCfg, BRENMARCH_FIELDS_LEAD, 132)

// "hero.bin": hero templates.
#define BRENMARCH_FIELDS_HERO(NUMBER, NUMBERS, TEXT, RAW) \
    NUMBER(uint16_t, id)                                  \
    TEXT(name, 60, Text)                                  \
    TEXT(description, 513, Text)
BRENMARCH_RECORD(tagTHeroCfg, BRENMARCH_FIELDS_HERO, 575)

// "heroskill.bin"
#define BRENMARCH_FIELDS_HEROSKILL(NUMBER, NUMBERS, TEXT, RAW)                               \
    NUMBER(uint16_t, id)                                                                     \
    TEXT(name, 60, Text)                                                                     \
    NUMBER(uint8_t, kind)  /* 1 assistant (city), 2 battle */                                \
    NUMBER(uint8_t, place) /* assistant place */                                             \
    TEXT(description, 256, Text)                                                             \
    NUMBER(float, frequency)   /* cooldown ms = 10000 / frequency */                         \
    NUMBER(uint8_t, target)    /* 1 random enemy, 2 all enemies, 3 one own, 4 all own */     \
    NUMBER(uint8_t, valueKind) /* 2 absolute, else percent of the target's maximum health */ \
    NUMBER(uint8_t, passive)                                                                 \
    NUMBER(uint16_t, effect) /* attribute type; 0 none, 5 heal, 7 damage, 14 attack buff */  \
    NUMBER(int32_t, value)                                                                   \
    NUMBER(float, duration) /* buff seconds */                                               \
    RAW(reserved337, 1)                                                                      \
    TEXT(effectAtlas, 30, Text) /* "data/texiao/%s.plist" */                                 \
    NUMBER(float, effectScale)  /* used when above 0.001 */                                  \
    TEXT(sound, 30, Text)       /* "ms/%s.mp3"; empty = none */                              \
    TEXT(buffIcon, 30, Text)    /* "data/texiao/BUFF/%s.jpg"; empty = none */                \
    NUMBER(uint8_t, perStack)   /* one effect per stack, else one at the area point */       \
    NUMBER(uint16_t, frameCount)                                                             \
    NUMBER(int16_t, anchorX) /* 0 = default */                                               \
    NUMBER(uint16_t, anchorY)
BRENMARCH_RECORD(tagTHeroSkillCfg, BRENMARCH_FIELDS_HEROSKILL, 439)

// "buildinglevel.bin": one row per building and level; the row holds the price of reaching it.
#define BRENMARCH_FIELDS_BUILDINGLEVEL(NUMBER, NUMBERS, TEXT, RAW) \
    NUMBER(uint16_t, row) /* not the key */                        \
    NUMBER(uint16_t, buildingId)                                   \
    NUMBER(uint8_t, level)                                         \
    NUMBER(uint16_t, productId) /* workshops */                    \
    NUMBER(int32_t, amount)                                        \
    NUMBERS(uint16_t, costItemId, 3)                               \
    NUMBERS(int32_t, costAmount, 3)
BRENMARCH_RECORD(tagTBuildingLevelCfg, BRENMARCH_FIELDS_BUILDINGLEVEL, 29)

// "res.bin": resource points.
#define BRENMARCH_FIELDS_RES(NUMBER, NUMBERS, TEXT, RAW) \
    NUMBER(uint16_t, id)                                 \
    TEXT(name, 60, Text)                                 \
    TEXT(description, 256, Text)                         \
    NUMBER(uint8_t, kind) /* 1..5 */                     \
    NUMBER(uint16_t, level)                              \
    NUMBER(uint16_t, amount) /* per payout */            \
    NUMBER(uint16_t, hours)  /* holding time */          \
    RAW(reserved325, 2)                                  \
    NUMBER(uint8_t, mapNumber)
BRENMARCH_RECORD(tagTResCfg, BRENMARCH_FIELDS_RES, 328)

// "keji.bin": technologies.
#define BRENMARCH_FIELDS_KEJI(NUMBER, NUMBERS, TEXT, RAW) \
    NUMBER(uint16_t, id)                                  \
    TEXT(name, 60, Text)                                  \
    TEXT(description, 360, Text)                          \
    NUMBER(uint8_t, category)                             \
    NUMBER(uint8_t, effectType) /* 1..10 */               \
    NUMBER(float, effectValue)                            \
    NUMBER(uint16_t, icon)     /* "ui/kejiicon/%d.png" */ \
    NUMBER(uint16_t, gemPrice) /* finish at once */       \
    NUMBER(int32_t, goldCost)                             \
    NUMBER(int32_t, minutes) /* study time */             \
    RAW(reserved440, 1)                                   \
    TEXT(prerequisites, 20, IdList) /* "id#id" */         \
    TEXT(successors, 20, IdList)    /* "id#id" */
BRENMARCH_RECORD(tagTKejiCfg, BRENMARCH_FIELDS_KEJI, 481)

// "juqing.bin": story lines.
#define BRENMARCH_FIELDS_JUQING(NUMBER, NUMBERS, TEXT, RAW)   \
    NUMBER(uint16_t, storyId)                                 \
    NUMBER(uint16_t, line) /* from 1 */                       \
    TEXT(speaker, 128, Text)                                  \
    TEXT(portrait, 20, Text) /* "data/npc_quanshen/%s.png" */ \
    TEXT(text, 1024, Text)   /* "#" separates display lines */
BRENMARCH_RECORD(tagTJuqingCfg, BRENMARCH_FIELDS_JUQING, 1176)

// "taozhuang.bin": equipment sets.
#define BRENMARCH_FIELDS_TAOZHUANG(NUMBER, NUMBERS, TEXT, RAW) \
    NUMBER(uint16_t, id)                                       \
    TEXT(name, 80, Text)                                       \
    NUMBERS(uint16_t, pieceItemId, 6) /* slot order */         \
    NUMBERS(uint16_t, bonusType, 5)   /* 0 = none */           \
    NUMBERS(uint16_t, bonusValue, 5)                           \
    NUMBER(uint16_t, combinedItemId) /* produced when the set is synthesized */
BRENMARCH_RECORD(tagTTaozhuangCfg, BRENMARCH_FIELDS_TAOZHUANG, 116)

// "language.bin"
#define BRENMARCH_FIELDS_LANGUAGE(NUMBER, NUMBERS, TEXT, RAW) \
    NUMBER(uint16_t, id)                                      \
    TEXT(text, 512, Text) /* the two characters backslash and n stand for a line break */
BRENMARCH_RECORD(tagTLanguageCfg, BRENMARCH_FIELDS_LANGUAGE, 514)

#pragma pack(pop)
