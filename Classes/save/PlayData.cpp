/*
 * Creates the single player state on first use and brings the save to a playable condition. The
 * first data() call opens the database, then creates tables, loads the counter and item caches and
 * runs the launch steps, in that order and within one transaction. If the save does not open, only
 * the runtime fields and the sound settings are set up, and the error text kept in the instance
 * marks that state.
 */
#include "save/PlayData.h"

#include "engine/base/Log.h"
#include "engine/io/Settings.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

// Null until the first data() call and again after destroyInstance().
PlayData* instance = nullptr;

// The name is handed over separately from the statement, so it must equal the table name inside
// it. Column names are also the keys the row readers look up, such as equip1..equip6 in
// heroFromRow; a column renamed here alone would read as 0.
struct TableDefinition {
    const char* name;
    const char* statement;
};

// The save schema. Existing tables are never altered: saves of every version keep opening.
constexpr TableDefinition kTables[] = {
    {"macros", "create table macros(id integer PRIMARY KEY, count integer)"},
    {"item", "create table item(id integer, type integer, count integer, CONSTRAINT uc_itemid UNIQUE (id, type)) "},
    {"judian",
     "create table judian(mapid integer, x integer, y integer, status integer, mid integer, mcount integer, mlevel integer, CONSTRAINT uc_mappos UNIQUE (mapid, x, y))"},
    {"mapfog",
     "create table mapfog(mapid integer, fogpos integer, fogstatus integer, CONSTRAINT uc_fogpos UNIQUE (mapid, fogpos))"},
    {"gift",
     "create table gift(id integer, starttime integer, endtime integer, gemcount integer, CONSTRAINT uc_id UNIQUE (id))"},
    {"newnotice", "create table newnotice(type integer, id integer, CONSTRAINT uc_id UNIQUE (type, id))"},
    {"hero",
     "create table hero(seq integer, id integer, star integer, level integer, staypos integer, exp integer, isdie integer, mingzhong integer, shanbi integer, hp integer, resis integer, damage integer, heal integer, speed integer, tongshuai integer, luck integer, baoji integer, equip1 integer, equip2 integer,equip3 integer,equip4 integer,equip5 integer, equip6 integer, skill1 integer, skill2 integer, skill3 integer, skill4 integer, skill5 integer,CONSTRAINT uc_seq UNIQUE (seq))"},
    {"jiuguanhero",
     "create table jiuguanhero(seq integer, id integer, level integer, mingzhong integer, shanbi integer, hp integer, resis integer, damage integer, heal integer, speed integer, tongshuai integer, luck integer, baoji integer, gold integer, gem integer, skill1 integer, skill2 integer, skill3 integer, skill4 integer, skill5 integer,CONSTRAINT uc_id UNIQUE (seq))"},
    {"ziyuandian",
     "create table ziyuandian(seq integer, id integer, isowning integer, owntime integer, CONSTRAINT uc_seq UNIQUE (seq))"},
    {"equip",
     "create table equip(seq integer, id integer, mingzhong integer, shanbi integer, hp integer, resis integer, damage integer, heal float, speed float, tongshuai integer, luck integer, baoji integer, isown integer, gold integer, gem integer, level integer, CONSTRAINT uc_equipSeq UNIQUE (seq)) "},
    {"systemconfig",
     "create table systemconfig(seq integer, text varchar(5000), CONSTRAINT uc_equipSeq UNIQUE (seq)) "},
    {"gamelog",
     "create table gamelog(seq integer, gemcount integer, addcount integer,time integer, utime integer,  des  varchar(50), CONSTRAINT uc_gemlogSeq UNIQUE (seq)) "},
    {"chargelog",
     "create table chargelog(seq integer, buyType integer, time integer, utime integer, isTest integer, encodingString varchar(5000), CONSTRAINT uc_chargelogSeq UNIQUE (seq)) "},
    {"heroname", "create table heroname(seq integer, name varchar(50), CONSTRAINT uc_heroNameSeq UNIQUE (seq)) "},
    {"payorder",
     "create table payorder(orderId varchar(50), buyType integer, CONSTRAINT uc_equipSeq UNIQUE (orderId)) "},
    {"jieriactivity",
     "create table jieriactivity(type integer,discount integer,gemaddition integer,starttime integer,endtime integer)"},
};

}  // namespace

PlayData* PlayData::data() {
    if (instance == nullptr) {
        // Published before the set-up runs: the rules it calls reach the player state too.
        instance = new PlayData();
        DBUtil* db = DBUtil::getInstance();
        if (!db->openDBWithName(DBUtil::kFileName)) {
            // Has to be stored before initData() runs, because that function decides by this text
            // whether to stop before the steps that use the save.
            instance->saveOpenError_ = db->openError();
            engine::logError("The save cannot be read, no game is started: %s", instance->saveOpenError_.c_str());
            instance->initData();
        } else {
            // The whole creation is one transaction, so a first launch makes one synced commit
            // and a launch killed half-way leaves the save as it was: the next one neither gives
            // the new game twice nor misses a step.
            instance->transact([] {
                // Tables must exist before initMacros() queries them, and the caches must be
                // filled before initData() asks for the launch count.
                instance->initTable();
                instance->initMacros();
                instance->initData();
                return true;
            });
        }
    }
    return instance;
}

// Clearing the pointer makes the next data() call build a new instance and go through the whole
// set-up again. Pointers obtained earlier must not be used after this.
void PlayData::destroyInstance() {
    if (instance != nullptr) {
        instance->release();
        instance = nullptr;
    }
}

PlayData::~PlayData() = default;

bool PlayData::getMusicTag() const {
    return musicTag;
}

bool PlayData::getSoundTag() const {
    return soundTag;
}

void PlayData::initTable() {
    DBUtil* db = DBUtil::getInstance();
    for (const TableDefinition& table : kTables) {
        db->createTable(table.statement, table.name);
    }
}

void PlayData::initMacros() {
    // Emptied first, so a repeated load leaves no entries for rows that are gone from the tables.
    macrosCache.clear();
    itemCache.clear();
    DBUtil* db = DBUtil::getInstance();
    for (const DbRow& row : db->searchData("select * from macros")) {
        macrosCache[rowInt(row, "id")] = rowInt(row, "count");
    }
    for (const DbRow& row : db->searchData("select * from item")) {
        // The key joins type and id because the table is unique only on the pair: the same id may
        // occur under several types.
        itemCache[itemKey(rowInt(row, "type"), rowInt(row, "id"))] = rowInt(row, "count");
    }
}

// Runs the steps of one launch. Their order matters: a new game is written first, so the upgrade
// and repair steps that follow also cover the rows it made.
void PlayData::initData() {
    resetRuntimeFields();
    engine::Settings& settings = engine::Settings::instance();
    // Both switches come from the settings store, not the save, so they are read even when the
    // save did not open. A missing entry counts as on.
    musicTag = settings.getInt("mt", 1) != 0;
    soundTag = settings.getInt("st", 1) != 0;
    // Everything below reads or writes the save, so a failed open ends here and no new game is
    // started over it.
    if (!saveOpenError_.empty()) {
        return;
    }
    // The count is still that of earlier launches, so 0 means this save has never completed a
    // launch.
    if (getMacrosCount(counter::kLaunchCount) < 1) {
        startNewGame();
    }
    runUpgradeSteps();
    repairHeroRows();
    repairEquipRows();
    // Keyed to its own counter rather than the launch count, so a save that has been played before
    // can still get the seeding.
    if (getMacrosCount(counter::kFieldTavernSeeded) != 1) {
        seedFieldTavern();
    }
    resetHuodongLeijiChongzhi();
    // Raised only after the new-game check, which would otherwise never see 0. Being in the same
    // transaction as the new game, the two are stored together or not at all.
    addMacros(counter::kLaunchCount, 1);
    initZhushouData(0);
}

// Puts the in-memory state of a run back to its start values. It comes first in initData(), ahead
// of the early return, so these fields are also set when the save did not open.
void PlayData::resetRuntimeFields() {
    runSeconds = 0;
    mainSceneSeconds = 0;
    lastRandomEventTime = 0;
    tipsPending = false;
    offlineSettled = false;
    ziyuandianRefreshPending = false;
    openLayerCount = 0;
    gameStarted = false;
    gonggaoText.clear();
    gonggaoShown = false;
    loginAnswered = false;
}
