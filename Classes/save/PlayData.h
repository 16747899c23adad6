// The player's state. Counters (`macros`: one integer per counter id) and item stocks (`item`:
// one integer per item type and id) live in the save and in two in-memory caches that are
// loaded once and written through on every change, so reads never touch the database and
// nothing is lost when the process is killed. The caches follow only what was saved: a write
// that fails (disk full) leaves them as they were. Markers, system parameters and the operations of
// the other subsystems (buildings, maps, heroes, events) are members too; each subsystem folder
// defines its own.
//
// Stock key: type * 10000 + id, so item ids stay below 10000.
//
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "save/DBUtil.h"
#include "save/HeroData.h"

struct JieriData;

class PlayData : public engine::Ref {
public:
    // The singleton. The first call creates it and runs initTable(), initMacros() and initData()
    // as one save transaction, unless the save cannot be read (see saveOpenError()).
    static PlayData* data();
    // Drops the singleton; the next data() builds it again from the save, as a new launch does
    // (tests and tools, possibly after a change of the writable directory).
    static void destroyInstance();

    ~PlayData() override;
    virtual bool getMusicTag() const;
    virtual bool getSoundTag() const;

    // "" when the save was opened; otherwise why it cannot be read. In that case no table was
    // created, no new game was started, nothing was written and the caches are empty: the host
    // must stop with this message instead of starting the game.
    const std::string& saveOpenError() const { return saveOpenError_; }

    // --- creation ----------------------------------------------------------------------------
    void initTable();   // the sixteen save tables, each created only when missing
    void initMacros();  // loads both caches from the save
    void initData();    // run-time fields, flags, new game or upgrade steps, launch count

    // --- one rule, one transaction -----------------------------------------------------------
    // Runs `rule` as one save transaction: every counter, stock and row it writes commits
    // together, or none does (the caches included) when `rule` answers false or a write fails.
    // Every rule that pays and grants, or changes several rows, goes through here. Nests as a
    // savepoint: an inner rule that answers false or whose write fails rolls back what it wrote
    // (and drops its afterCommit steps) and fails the enclosing rule too, up to the outermost
    // level or the nearest transactApart. True when the level kept its writes (outermost: when it
    // committed).
    bool transact(const std::function<bool()>& rule);
    // The same, for a rule that may fail alone inside a larger one (a part of the once-a-second
    // pass): an inner refusal rolls back only this level, and the enclosing rule goes on. A write
    // that fails still fails the whole transaction.
    bool transactApart(const std::function<bool()>& rule);
    // What a rule tells the screens, the servers or the player: inside a transaction `step` runs
    // once the outermost level has committed and is dropped when its level rolls back; outside
    // one it runs at once. Steps run in the order they were added.
    void afterCommit(std::function<void()> step);

    // --- counters ----------------------------------------------------------------------------
    // 0 for a counter never set.
    int getMacrosCount(int id) const;
    void setMacros(int id, int value);
    // The stored row is the base; the result never goes below 0 (a missing row stores max(delta, 0)).
    void addMacros(int id, int delta);

    // --- stocks ------------------------------------------------------------------------------
    static constexpr int kMaxItemCount = 2000000000;

    int getItemCountOnly(int type, int id) const;
    // Type 1 answers goods at home plus goods in the expedition bag (type 3).
    int getItemCount(int type, int id) const;
    // At most kMaxItemCount; negative counts are stored as they are.
    void setItemCount(int type, int id, int count);
    // Opens bundles (goods 108..113) instead of storing them; counts gems gained and reports
    // large gem changes to the game server. Stocks may go negative: callers check first.
    // `reason` names the cause of a gem change (may be null).
    void addItem(int type, int id, int delta, const char* reason = nullptr);
    // addItem for each i below n whose id is positive; subItems takes the amounts away.
    void addItems(int type, const int* ids, const int* deltas, int n);
    void subItems(int type, const int* ids, const int* deltas, int n);
    // Every stock of the type to 0 (the rows stay).
    void clearItems(int type);
    // Rows (id, type, count) of the type whose count is above 0.
    DbRows getItemVector(int type);
    int getSumCount(int type);
    // Number of stocks of the type above 0.
    int getTotalCount(int type);
    // Moves the expedition bag home: goods to type 1, equipment back to the store.
    void giveItemToCangku();

    bool isBuildingBuilt(int building) const;
    bool isBuildingUnlock(int building) const;
    bool isMapOpen(int map) const;
    // Every map 1..map except 17 and 19 is open.
    bool isMapOpenWithPre(int map) const;
    bool isLeadFinish(int step) const;
    void finishLead(int step);
    int getWorkerCount(int building) const;

    // --- flags and small operations ----------------------------------------------------------
    // Also written to the settings ("mt", "st") and flushed.
    void setMusicTag(bool on);
    void setSoundTag(bool on);
    void addOneLayer(signed char delta);
    // Gems per yuan of gem product 10; 0 when the product or its price is missing.
    float getRmbGemBili() const;

    // --- new-item markers --------------------------------------------------------------------
    void addNewNotice(signed char type, int id);
    void removeNewNotice(signed char type, int id);
    // id 0 asks whether any marker of the type exists.
    bool hasNewNotice(signed char type, int id);

    // --- system parameters -------------------------------------------------------------------
    // The text is stored as given (seq 2 holds the server's parameter text).
    void setSystemConfig(int seq, const std::string& text);
    // The value of the first "name&value" pair of the "#"-separated text; "" when absent. The
    // text is read from the save once and then kept, written through by setSystemConfig.
    std::string getSystemParam(const char* name);

    // --- buildings and the economy (city/) ---------------------------------------------------
    void unlockBuilding(int id);
    // One level up, with the building's side effects; callers pay.
    void buildBuilding(int id);
    void addWorkerToBuilding(int id, int delta);
    // Settles offline earnings (not on the first launch) and installs the economy tick as the
    // director's frame hook.
    void startGameLoop();
    // Reloads the cache of owned resource points from the save.
    void refreshKuangchang();
    // One pass over the owned points (every second; `pay` once per 30 s). Pays each point's goods
    // when `pay`; once offline earnings are settled, releases every point whose hold has ended.
    // Nothing happens while the time is unknown.
    void gatherKuangchang(bool pay);
    // Releases every owned resource point / the owned points of the resource-point record whose
    // hold has ended.
    void chongzhiKuangChangData();
    void chongzhiKuangChangItemData(int resourceId);
    // The technology being studied, or 0.
    int getStudingKejiId();
    // Every id in the study state, known technology or not, in ascending order.
    std::vector<int> getStudingKejiIds() const;
    // Completes the technology: researched, its effect applied, the achievements checked, and
    // every successor whose prerequisites are all researched becomes available.
    void finishStudyKeji(int id);
    // Replaces the market's six lots. `basic` (the daily reset and the gold refresh) leaves out
    // equipment set pieces and rolls equipment of quality 1..2; otherwise quality 1..5. Pieces
    // still on offer are deleted; pieces already bought stay.
    void refreshShichang(bool basic);

    // --- maps (map/) -------------------------------------------------------------------------
    // Opens the map and grants at most one pending feature unlock.
    void unlockMap(int id);
    // Status of the map object at (x, y); 0 on map 17 and without a row.
    int getJudianStatus(int mapid, int x, int y);
    // The stored row of the map object at (x, y) (status, mid, mcount, mlevel), or none.
    DbRows getJudianVector(int mapid, int x, int y);
    // The monster camp's first group; a new row starts with status 0.
    void setJudianMonster(int mapid, int x, int y, int mid, int mcount, int mlevel);
    void setJudianStatus(int mapid, int x, int y, int status);
    // Forgets every object row of the map.
    void clearJudian(int mapid);
    // The open fog ids of the map.
    std::vector<int> getFogVector(int mapid);
    // Stores the newly opened fog ids of one reveal in one statement; false when it failed.
    bool setFogOpen(int mapid, const std::vector<int>& ids);
    // Replaces the six offered resource points; lowLevelOnly keeps to levels 1 and 2.
    void refreshZiyuandian(bool lowLevelOnly);
    void addZiyuandian(int typeId);
    // The offered points in seq order (seq -1), or the row of one seq.
    DbRows getZiyuandianVector(int seq);
    // Deletes every offered point (seq -1) or one.
    void clearZiyuandian(int seq);
    // The point is owned from now on; false (nothing written) while the time is unknown.
    bool ownZiyuandian(int seq);

    // --- heroes (heroes/) --------------------------------------------------------------------
    // Every operation reads or writes the save at once; nothing is cached. A missing hero reads
    // as id -1 with every other field 0.
    HeroData getHero(int seq);
    // Rows of the listed heroes (staypos >= 0); isdie -1 lists dead and alive, 0 or 1 filters.
    DbRows getAllHeroVector(int isdie);
    // Living heroes that may be sent to work: idle or in a fight position.
    DbRows getCanZhushouHeroVector();
    int getHeroStar(int seq);  // 0 for a missing hero
    int getHeroWorkingPos(int seq);
    bool isHeroInFightPos(int seq);
    int getHeroFightPos(int seq);
    // The living hero at fight position p 1..6, or 0.
    int getHeroSeqInFightPos(int p);
    // The living hero at assistant position staypos, or 0.
    int getZhushouHero(int staypos);
    // The fight position to offer a new hero: 1 while nobody fights, else the lowest unlocked
    // free position, 0 when none is.
    int getMinFightPos();
    int getHeroEquipSeq(int seq, int slot);
    bool isHeroEquipItem(int seq, int itemId);
    // All six slots filled, each with a piece of the set.
    bool isHeroEquipBundle(int seq, int setId);
    // The custom name, or "".
    std::string getHeroName(int seq);

    // A new hero from the candidate: star 1, idle, no equipment; its seq (0 for no candidate).
    int ownInitHero(const JiuguanHeroData* candidate);
    // The fixed heroes the world map grants on certain strongholds; their seqs.
    int ownSpecialHero65();
    int ownSpecialHero54();
    int ownSpecialHeroInMap18();
    // Stored as a bound value: any text, quotes included, is kept verbatim.
    void setHeroName(int seq, const std::string& name);
    // True when at least one star was gained; leftover experience stays stored, even at star 6.
    bool heroGetExp(int seq, int gained);
    void heroDie(int seq);     // dead and idle
    void heroRevive(int seq);  // alive; the position is left alone
    // Worn pieces back to the store, the row deleted, an assistant position's bonus rebuilt.
    void loseHero(int seq);
    // Every fighting hero dies; the party's soldiers and the expedition bag are cleared.
    void teamDie();
    void heroPlaceInFightPos(int seq, int p);
    // 0 idle, 1..99 an assistant position, kStayTraining, or a value restored after a battle.
    void heroPlaceInZhushouPos(int seq, int staypos);
    // The party's soldiers (type 11) go home (type 10).
    void disbandParty();

    // Leadership of the lineup: heroes' scaled leadership, their pieces' and full sets'.
    int getTotalTongshuai();
    // Leadership the party's soldiers take.
    int getUsedTongshuai();
    // The team power high-water mark (counter kMaxTeamPower, which only grows).
    int getMaxTeamPower();

    // Rebuilds the assistant bonuses of position 1..6, or of every position for 0.
    void initZhushouData(int position);

    // Equipment: pieces in the store have isown 1; worn, bagged or offered pieces 0.
    // An equipment item id: plain pieces only, or (withSets) set pieces 22 % of the time.
    int getRandomEquipId(bool withSets);
    // A rolled, unsaved piece of the item at quality 1..5 (set pieces at least 4).
    EquipData createRandomEquip(int itemId, int quality);
    int addEquip(const EquipData& piece, bool owned);
    EquipData getEquipData(int seq);  // all zero when missing
    // The equipment piece goes back to the store.
    void ownEquip(int seq);
    void removeEquip(int seq);
    DbRows getAllEquips();
    std::vector<int> getOwnedEquips(int slot);
    // The first store piece of the slot and set, or 0.
    int getEquipSeq(int slot, int setId);
    bool hasEquip(int slot);
    void heroEquip(int heroSeq, int slot, int equipSeq);
    // The piece taken off (back to the store), 0 when the slot was empty.
    int heroUnequip(int heroSeq, int slot);

    // The tavern's candidates.
    // Fills `out` for the template at grade 1..5.
    void createJiuguanHero(int templateId, int grade, JiuguanHeroData* out);
    int addJiuguanHero(const JiuguanHeroData& candidate);
    JiuguanHeroData getJiuguanHero(int seq);  // all zero when missing
    std::vector<int> getAllJiuguanHero();     // seqs, ascending
    void removeJiuguanHero(int seq);
    // n = 6 rebuilds the tavern: every candidate is replaced by six new ones (the very first
    // rebuild fixes the first of them: template 2, grade 3, 300 gold, skills 55 and 1). Any other
    // n adds n candidates and returns the seq of the last one added. `cheap` keeps grades to
    // 1..3, otherwise 1..5.
    int refreshJiuguanHero(int n, bool cheap);
    // Whether one of the hero's five skill slots holds the skill; false for a missing hero.
    bool heroHasSkill(int seq, int skillId) const;
    // Writes the skill into the hero's first empty slot (slot order 1..5); a skillId below 1 is
    // replaced by a random skill 1..69 the hero does not have. When every slot is taken, shows
    // text 415 and answers false; `showMessage` shows text 416 with the skill's name.
    bool heroLearnSkill(int seq, int skillId, bool showMessage);
    // True when one of the hero's five slots is empty.
    bool heroCanLearnSkill(int seq);
    // Empties, in one update, the first slot holding a and the first other slot holding b.
    void heroLoseSkill(int seq, int a, int b);
    // Empties, in one update, every slot holding an active battle skill (not passive, with a
    // target type).
    void heroLosezhudongSkill(int seq);

    // --- events (events/) --------------------------------------------------------------------
    // Claims every unclaimed achievement of the type whose goal is met. `value` is read by
    // types 6 and 8 only.
    void checkAchieve(int type, int value);
    // Claims one achievement and pays the next points reward when it is due.
    void getAchieve(int id);
    // Once the cumulative top-up event has ended, its total and tier flags start from nothing.
    void resetHuodongLeijiChongzhi();
    // Replaces the festival window with the server's "type&discount&gemaddition&start&end".
    void setHuodongConfig(const std::string& text);
    // The festival activity running now: the red-envelope window while it is open, else the
    // first stored window around the current time; all zeros when none runs.
    JieriData getJieriActivityData();
    // Adds `yuan` to the cumulative top-up total of a running top-up event (type 2) and pays
    // every tier the new total reaches for the first time.
    void leijiChongzhiHuodong(const JieriData& activity, int yuan);
    // Gold, gems, random equipment sets and random legendary heroes, each with its tip.
    void leijiGetItems(int gold, int gems, int sets, int heroes);

    // --- purchases (net/) --------------------------------------------------------------------
    // Grants a paid gem product as one save transaction: counter 57, the receipt, the top-up
    // event, the gems of a card, a random or a fixed product, and bundles 6 and 7. An owned card
    // is counted but grants nothing. The flag is false on every call.
    void iapBuy(int buyType, bool restored);
    // Wallet orders waiting for the wallet server's confirmation (table `payorder`); the id is
    // always a bound parameter. The rows are read from the save once and then kept, written
    // through by recordOrder and removeOrder.
    bool recordOrder(const std::string& orderId, int buyType);
    // The row of `orderId`, or every row for null.
    DbRows getOrderVector(const char* orderId);
    bool removeOrder(const std::string& orderId);
    // The redeem entry 99999: plenty of every good, every map, troop type, technology and
    // building, and fifty grade-5 heroes of six stars.
    void specialUnlockAll();

    // --- run-time fields (never saved) -------------------------------------------------------
    float runSeconds = 0;
    float mainSceneSeconds = 0;
    int lastRandomEventTime = 0;
    bool tipsPending = false;
    bool offlineSettled = false;
    bool ziyuandianRefreshPending = false;
    int openLayerCount = 0;
    bool gameStarted = false;
    std::string gonggaoText;
    bool gonggaoShown = false;  // the announcement was shown in this run
    bool loginAnswered = false;

    // Assistant bonuses, rebuilt by initZhushouData.
    int neizhengBonus = 0;          // gold per domestic-hall payout
    int gongfangBonus[7] = {};      // per workshop payout, goods 3..9 (index id - 3)
    int kuangBonus[5] = {};         // per resource-point payout, goods 10..14 (index id - 10)
    float goldCostPercent = 0;      // building gold costs
    float materialCostPercent = 0;  // building costs in other goods
    float researchGoldPercent = 0;
    float researchTimePercent = 0;  // study time and instant-finish gems
    float marketGoldPercent = 0;
    float marketGemPercent = 0;
    float recruitGoldPercent = 0;
    float recruitMaterialPercent = 0;

private:
    PlayData() = default;

    static int itemKey(int type, int id) { return type * 10000 + id; }
    void resetRuntimeFields();
    void startNewGame();
    void runUpgradeSteps();
    // Hero rows outside what the rules produce (a star outside 1..6, experience outside what
    // the star can hold) are clamped, and equipment rows that contradict each other (a piece
    // worn twice, or worn and in the store) are settled; each with a log line naming the row.
    void repairHeroRows();
    void repairEquipRows();
    void seedFieldTavern();
    // Opens goods 108..113; true when `id` was a bundle.
    bool openBundle(int id);
    void resetZhushouPosition(int position);
    // unlockMap's rule, inside its transaction.
    void grantMapUnlock(int id);

    // What a transaction changed in the caches, to be undone when its level rolls back: the
    // cache, the key and the value before (none: no entry).
    struct CacheChange {
        std::unordered_map<int, int>* cache;
        int key;
        std::optional<int> before;
    };
    // Sets cache[key], remembering the old value while a transaction is open.
    void writeCache(std::unordered_map<int, int>& cache, int key, int value);
    void undoCacheChanges(size_t from);
    bool runTransactLevel(const std::function<bool()>& rule, bool apart);
    int transactDepth_ = 0;
    // One entry per open level: whether a rule inside it failed.
    std::vector<bool> failedInside_;
    std::vector<std::function<void()>> afterCommit_;
    std::vector<CacheChange> cacheChanges_;
    // Kept copies of rows read on a timer (loaded on first use; dropped when a transaction rolls
    // back, to be read again).
    std::optional<DbRows> ordersCache_;
    std::optional<std::string> systemParamText_;
    const DbRows& orders();

    bool musicTag = true;
    bool soundTag = true;
    std::unordered_map<int, int> macrosCache{100};
    std::unordered_map<int, int> itemCache{100};
    std::string saveOpenError_;
};
