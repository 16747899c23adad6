// The one place where counter ids (`macros`), item types, the goods ids of item type 1 and the
// achievement kinds that `PlayData::checkAchieve` is told about are named. Every rule reads and
// writes counters and stocks through these names.
#pragma once

namespace counter {
constexpr int kLastSeen = 3;  // last-seen time
constexpr int kGamblesTried = 6;
constexpr int kGamblesWon = 7;
constexpr int kIdleWorkers = 8;
constexpr int kLastMap = 9;  // number of the map last entered
constexpr int kShares = 11;
constexpr int kPotionsUsed = 12;
constexpr int kLaunchCount = 14;
constexpr int kPartyX = 15;  // saved party position on the world map (< 1: none)
constexpr int kPartyY = 16;
constexpr int kNewGameMark = 17;
constexpr int kOfflineCapHours = 21;
constexpr int kVipLevel = 24;
constexpr int kStamina = 25;             // stamina left on the current expedition
constexpr int kTrialAttempts = 26;       // trial-ground attempts left today
constexpr int kMarketRefreshes = 27;     // today, first kind
constexpr int kMarketRefreshes2 = 28;    // today, second kind
constexpr int kAltarGoldRefreshes = 29;  // today
constexpr int kAltarGemRefreshes = 30;   // today
constexpr int kSightRadius = 31;         // fog sight radius in cells
constexpr int kStepCost = 32;            // stamina per step × 100
constexpr int kMaxStamina = 33;
constexpr int kEncounterFactor = 34;  // random-encounter factor × 100 (0 means 100)
constexpr int kAssistantBase1 = 35;   // 35..38: assistant base bonuses from technology
constexpr int kTechEffect10 = 39;
constexpr int kDepartures = 40;
constexpr int kNextCardReward = 41;
constexpr int kBattleSpeed = 42;  // 1, 2 or 4 (0 means 1)
constexpr int kAltarGoldRefreshesAll = 43;
constexpr int kAltarGemRefreshesAll = 44;
constexpr int kMarketPurchases = 45;
constexpr int kGemsGained = 46;
constexpr int kEnemyStacksDestroyed = 47;
constexpr int kResourcePointsWon = 48;  // 48..52: for resource kinds 1..5
constexpr int kTrialWins = 53;          // 53 + k: trial-ground wins of kind k
constexpr int kAchievePointsStep = 56;
constexpr int kPurchases = 57;
constexpr int kFirstPurchaseClaimed = 58;
constexpr int kNextDailyReset = 59;      // 0: never run
constexpr int kPointGoldRefreshes = 60;  // today
constexpr int kPointGemRefreshes = 61;   // today
constexpr int kCard1Owned = 62;          // 62..64: card of level 1..3 owned
constexpr int kEternalBestFloor = 66;
constexpr int kEternalFloor = 67;
constexpr int kMaxTeamPower = 68;
constexpr int kWishesToday = 69;
constexpr int kEternalSweepsToday = 70;
constexpr int kSyntheses = 74;
constexpr int kShareGiftsToday = 75;
constexpr int kAccountId = 76;
constexpr int kMessageSeq = 77;
constexpr int kSignInDay = 78;
constexpr int kNextSignIn = 79;
constexpr int kBanState = 80;
constexpr int kLackedGems = 81;
constexpr int kLastAdvert = 82;
constexpr int kMonthlySignInDay = 83;
constexpr int kNextMonthlySignIn = 84;
constexpr int kExploration = 100;        // 100 + m: exploration percent of map m
constexpr int kExplore90Claimed = 200;   // 200 + m
constexpr int kExplore100Claimed = 300;  // 300 + m
constexpr int kActivityMapReset = 400;
constexpr int kRewardLevel1 = 401;  // one-shot battle reward levels
constexpr int kRewardLevel2 = 402;
constexpr int kTopUpTotal = 403;  // cumulative top-up total in yuan
constexpr int kTopUpTier100 = 404;
constexpr int kTopUpTier200 = 405;
constexpr int kTopUpTier500 = 406;
constexpr int kTopUpEventEnd = 407;
constexpr int kFieldTavernSeeded = 408;
constexpr int kTrainingEnd = 409;
constexpr int kHeroInTraining = 410;  // seq of the hero in training
constexpr int kBossFightsToday = 411;
constexpr int kBossHealth = 412;
constexpr int kRedEnvelopes = 413;
constexpr int kTopUpTier1000 = 414;
}  // namespace counter

namespace itemtype {
constexpr int kGoods = 1;  // the player's goods (ids in `goods`)
constexpr int kMarketOffer = 2;
constexpr int kBag = 3;  // expedition bag: goods id, or −seq of a piece
constexpr int kBuildingUnlocked = 4;
constexpr int kBuildingLevel = 5;
constexpr int kWorkers = 6;
constexpr int kFightPosition = 8;  // fight position 1..6 unlocked
constexpr int kTroopUnlocked = 9;
constexpr int kSoldiersHome = 10;
constexpr int kSoldiersMarching = 11;
constexpr int kTechState = 12;  // 1 available, 2 studying, 3 studied
constexpr int kTechEnd = 13;
constexpr int kMapOpen = 16;
constexpr int kTutorialStep = 17;
constexpr int kAchievement = 18;
constexpr int kMapExplored = 19;
constexpr int kHeroLocked = 20;
constexpr int kEnhanceLevel = 21;        // by equipment seq
constexpr int kSkillsLearned = 22;       // by hero seq: skills learned from skill books
constexpr int kSkillFusions = 23;        // by hero seq: fusions done (raises their price)
constexpr int kSkillBreakthroughs = 24;  // by hero seq: breakthroughs done (raises their price)
constexpr int kFieldTavernSlot = 25;
}  // namespace itemtype

namespace goods {
constexpr int kGold = 1;
constexpr int kGems = 2;
constexpr int kFirstWorkshopGood = 3;  // 3..9
constexpr int kLastWorkshopGood = 9;
constexpr int kFirstMaterial = 10;  // 10..14: resource-point materials
constexpr int kLastMaterial = 14;
constexpr int kReturnScroll = 15;
constexpr int kPotion = 106;
constexpr int kReviveToken = 107;
constexpr int kFirstBundle = 108;  // 108..113: opened, never stored
constexpr int kLastBundle = 113;
constexpr int kProvision1 = 115;
constexpr int kProvision2 = 116;
constexpr int kEnhanceMaterial = 117;
constexpr int kSkillBook = 118;
constexpr int kFieldBarracksKey = 186;
constexpr int kFieldTavernKey = 194;
constexpr int kDragonToken = 345;
constexpr int kDragonTotem = 346;
constexpr int kRedEnvelope = 347;
}  // namespace goods

// The `type` of an achievement record: what a rule reports through PlayData::checkAchieve.
namespace achievekind {
constexpr int kTrialWins = 1;
constexpr int kMapsExplored = 2;
constexpr int kGamblesWon = 3;
constexpr int kTechnologyStudied = 4;
constexpr int kLivingHeroes = 5;
constexpr int kHeroBought = 6;  // the value reported is the hero's grade
constexpr int kAltarRefreshes = 7;
constexpr int kHeroRevived = 8;  // the value reported is the hero's star
constexpr int kEnemyStacksDestroyed = 9;
constexpr int kResourcePointsWon = 10;
constexpr int kPotionsUsed = 11;
constexpr int kMarketPurchases = 12;
constexpr int kShares = 13;
constexpr int kGemsAndVip = 14;
}  // namespace achievekind

// Kinds of the news markers (PlayData::addNewNotice): what a badge points at.
namespace newskind {
constexpr int kBuilding = 1;  // a building in the construction list
constexpr int kTroop = 4;     // a troop the barracks can recruit
constexpr int kWorkshop = 6;  // a workshop built
// The city's buttons that are no building; buildings use their building id.
constexpr int kShop = 101;
constexpr int kHeroList = 102;
constexpr int kWorldMap = 103;
constexpr int kWarehouse = 104;
}  // namespace newskind

// The player's troops (the troop table): ids kFirst..kLast, troop kFirst + n unlocked by barracks
// level n + 1.
namespace troopid {
constexpr int kFirst = 5001;
constexpr int kLast = 5017;
}  // namespace troopid

// Gem products (the gem table) whose grant is more than gems.
namespace gemproduct {
constexpr int kGoldBundle = 6;
constexpr int kLegendBundle = 7;
}  // namespace gemproduct
