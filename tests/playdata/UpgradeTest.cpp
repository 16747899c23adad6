// Saves of earlier versions: one written by the sqlcipher command-line tool opens with the same
// key, and its upgrade steps run once.
#include <cstdio>
#include <fstream>

#include "PlayDataTestSupport.h"
#include "save/SaveIds.h"

namespace playdata_test {
namespace {

// The save schema as the command-line tool would have written it.
const char* const kSchema[] = {
    "create table macros(id integer PRIMARY KEY, count integer)",
    "create table item(id integer, type integer, count integer, CONSTRAINT uc_itemid UNIQUE (id, type)) ",
    "create table judian(mapid integer, x integer, y integer, status integer, mid integer, mcount integer, mlevel integer, CONSTRAINT uc_mappos UNIQUE (mapid, x, y))",
    "create table mapfog(mapid integer, fogpos integer, fogstatus integer, CONSTRAINT uc_fogpos UNIQUE (mapid, fogpos))",
    "create table gift(id integer, starttime integer, endtime integer, gemcount integer, CONSTRAINT uc_id UNIQUE (id))",
    "create table newnotice(type integer, id integer, CONSTRAINT uc_id UNIQUE (type, id))",
    "create table hero(seq integer, id integer, star integer, level integer, staypos integer, exp integer, isdie integer, mingzhong integer, shanbi integer, hp integer, resis integer, damage integer, heal integer, speed integer, tongshuai integer, luck integer, baoji integer, equip1 integer, equip2 integer,equip3 integer,equip4 integer,equip5 integer, equip6 integer, skill1 integer, skill2 integer, skill3 integer, skill4 integer, skill5 integer,CONSTRAINT uc_seq UNIQUE (seq))",
    "create table jiuguanhero(seq integer, id integer, level integer, mingzhong integer, shanbi integer, hp integer, resis integer, damage integer, heal integer, speed integer, tongshuai integer, luck integer, baoji integer, gold integer, gem integer, skill1 integer, skill2 integer, skill3 integer, skill4 integer, skill5 integer,CONSTRAINT uc_id UNIQUE (seq))",
    "create table ziyuandian(seq integer, id integer, isowning integer, owntime integer, CONSTRAINT uc_seq UNIQUE (seq))",
    "create table equip(seq integer, id integer, mingzhong integer, shanbi integer, hp integer, resis integer, damage integer, heal float, speed float, tongshuai integer, luck integer, baoji integer, isown integer, gold integer, gem integer, level integer, CONSTRAINT uc_equipSeq UNIQUE (seq)) ",
    "create table systemconfig(seq integer, text varchar(5000), CONSTRAINT uc_equipSeq UNIQUE (seq)) ",
    "create table gamelog(seq integer, gemcount integer, addcount integer,time integer, utime integer,  des  varchar(50), CONSTRAINT uc_gemlogSeq UNIQUE (seq)) ",
    "create table chargelog(seq integer, buyType integer, time integer, utime integer, isTest integer, encodingString varchar(5000), CONSTRAINT uc_chargelogSeq UNIQUE (seq)) ",
    "create table heroname(seq integer, name varchar(50), CONSTRAINT uc_heroNameSeq UNIQUE (seq)) ",
    "create table payorder(orderId varchar(50), buyType integer, CONSTRAINT uc_equipSeq UNIQUE (orderId)) ",
    "create table jieriactivity(type integer,discount integer,gemaddition integer,starttime integer,endtime integer)",
};

// Makes an SQL text literal: a quote inside the text is doubled, so it's becomes 'it''s' and does
// not end the literal early.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') {
            out += '\'';
        }
    }
    return out + "'";
}

// Runs `sql` through the sqlcipher command-line tool on `path`, keyed with `key`.
int runSqlcipher(const std::string& path, const std::string& key, const std::string& sql) {
    // The statements go through a file read as standard input, which keeps them clear of the
    // shell's own quoting rules.
    const std::string script = path + ".sql";
    // The key has to be the first statement, because SQLCipher needs it before anything reads or
    // writes the database. The stream is a temporary, so the file is flushed and closed at the end
    // of this line, before the tool reads it.
    std::ofstream(script) << "PRAGMA key = " << quoted(key) << ";\n" << sql;
    // The path is put into the command as it is, so it must not contain spaces or other characters
    // the shell acts on.
    const std::string command = std::string(BRENMARCH_SQLCIPHER_CLI) + " " + path + " < " + script + " > /dev/null";
    // 0 means the tool ran and reported success; callers have to check it, as its normal output is
    // thrown away.
    const int status = std::system(command.c_str());
    std::remove(script.c_str());
    return status;
}

// Builds the old save outside the game, launches on it twice and compares the two results: the
// first launch has to do all the rewriting, the second none of it.
TEST_F(PlayDataTest, SaveWrittenByTheCommandLineToolOpensAndUpgradesOnce) {
    std::string sql;
    for (const char* statement : kSchema) {
        sql += std::string(statement) + ";\n";
    }
    // A save of an earlier version: launched seven times, last map entered stored as 100, maximum
    // stamina on the old scale with technology 19 studied, the map-13 stronghold won and maps 13
    // to 15 open, from before the field camps and the training ground and dragon lair existed.
    sql +=
        "insert into macros (id,count) values (14, 7), (9, 100), (33, 400), (408, 1), (21, 1);\n"
        "insert into item (id,type,count) values (19, 12, 3), (13, 16, 1), (14, 16, 1), (15, 16, 1),"
        " (1, 4, 1), (1, 5, 3), (1, 1, 777);\n"
        "insert into judian (mapid,x,y,status,mid,mlevel,mcount) values (13, 10702, 6816, 2, 0, 0, 0);\n";
    // Must come before launch(), so that the game finds a save already in place, written with the
    // key it will use itself.
    ASSERT_EQ(runSqlcipher(savePath(), DBUtil::databaseKey(), sql), 0);

    PlayData* player = launch();
    ASSERT_EQ(player->saveOpenError(), "");

    // The old map number 100 becomes 17.
    EXPECT_EQ(player->getMacrosCount(counter::kLastMap), 17);
    // With technology 19 at state 3, the old maximum of 400 is multiplied by four.
    EXPECT_EQ(player->getMacrosCount(counter::kMaxStamina), 1600);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kFieldBarracksKey), 1);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kFieldTavernKey), 1);
    EXPECT_TRUE(player->isBuildingBuilt(33));
    EXPECT_TRUE(player->isBuildingBuilt(32));
    EXPECT_TRUE(player->hasNewNotice(33, 0));
    EXPECT_TRUE(player->hasNewNotice(32, 0));
    // The stored 7 plus this launch.
    EXPECT_EQ(player->getMacrosCount(counter::kLaunchCount), 8);
    // No new game over an existing save.
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kGold), 777);
    // The building level from the old save is kept, as a new game would not have left it at 3.
    EXPECT_EQ(player->getItemCountOnly(itemtype::kBuildingLevel, 1), 3);

    // Taken after the first launch, so it already holds the upgraded rows; a step that ran again
    // would show up as a difference.
    Snapshot upgraded = snapshot();
    player = relaunch();
    Snapshot again = snapshot();
    EXPECT_EQ(player->getMacrosCount(counter::kLaunchCount), 9);
    // The launch counter, id 14, is the one row allowed to differ, so the expected copy is moved
    // from 8 to 9.
    for (DbRow& row : upgraded.at("macros")) {
        if (row.at("id") == "14") {
            row["count"] = "9";
        }
    }
    // Rows are compared in order, and the new count can change where this row sorts, so the list
    // has to be sorted again.
    std::sort(upgraded["macros"].begin(), upgraded["macros"].end());
    EXPECT_EQ(again, upgraded);
}

// Old maximum stamina values are multiplied by four, as in 100 to 400 and 500 to 2000. The value
// 400 is ambiguous: without technology 19 it is already a new value and stays, with it it becomes
// 1600. Values outside the known steps, such as 250 or map 5, are left alone.
TEST_F(PlayDataTest, OldStaminaAndMapNumbersAreRewrittenOnce) {
    struct Case {
        int counter;
        int stored;
        bool technology19;
        int expected;
    };
    const Case cases[] = {
        {33, 100, false, 400},  {33, 120, false, 480}, {33, 180, false, 720}, {33, 300, false, 1200},
        {33, 500, false, 2000}, {33, 400, false, 400}, {33, 400, true, 1600}, {33, 1600, true, 1600},
        {33, 250, true, 250},   {9, 100, false, 17},   {9, 200, false, 24},   {9, 5, false, 5},
    };
    PlayData* player = launch();
    // All cases share one save, so each sets both the counter and the technology again before its
    // launch.
    for (const Case& c : cases) {
        player->setMacros(c.counter, c.stored);
        // State 3 is the one that counts as studied; state 1 serves as the case where it is not.
        player->setItemCount(itemtype::kTechState, 19, c.technology19 ? 3 : 1);
        player = relaunch();
        EXPECT_EQ(player->getMacrosCount(c.counter), c.expected) << "counter " << c.counter << " = " << c.stored;
        // The rewritten value must not be taken for an old one: 100 has become 400 and has to stay
        // there, not grow to 1600.
        player = relaunch();
        EXPECT_EQ(player->getMacrosCount(c.counter), c.expected)
            << "second launch, counter " << c.counter << " = " << c.stored;
    }
}

// The upgrade looks for a key in the bag too before it gives one, and a stronghold that is not won
// earns none.
TEST_F(PlayDataTest, FieldCampKeysAreGivenOnlyWhenMissing) {
    PlayData* player = launch();
    player->setItemCount(itemtype::kBag, 194, 1);  // the key travels with the party
    player->setItemCount(itemtype::kMapOpen, 15, 1);
    // Status 1 here, against status 2 for the won stronghold in the save above.
    DBUtil::getInstance()->insertData(
        "insert into judian (mapid,x,y,status,mid,mlevel,mcount) values(13, 10702, 6816, 1, 0, 0, 0)");

    player = relaunch();

    // Reads the home stock alone; getItemCount would add the key in the bag and give 1 even when
    // no second key was handed out.
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kFieldTavernKey), 0);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kFieldBarracksKey), 0);  // the stronghold is not won yet
    // The building does not depend on a key being given: it is there although this launch handed
    // out neither.
    EXPECT_TRUE(player->isBuildingBuilt(32));
}

}  // namespace
}  // namespace playdata_test
