/*
 * Turns a row of the random event table into a concrete offer and later carries it out.
 * drawRandomEvent copies the row, rolls the hero or piece or works out the stake, and sets valid
 * last. The caller keeps that deal and hands it to acceptRandomEvent, which checks the stock,
 * changes PlayData inside a transaction and then shows the outcome. Taken gifts are remembered in
 * the settings, not in PlayData.
 */
#include "trade/RandomEventRules.h"

#include <cmath>
#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Settings.h"
#include "save/HeroAttributes.h"
#include "save/RandomHero.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"

namespace {

constexpr int kLowestStake = 20;
constexpr int kLossChance = 60;
constexpr int kTextHeroGained = 4;
constexpr int kTextPieceGained = 104;
constexpr int kTextGoldWon = 105;
constexpr int kTextGoodsWon = 106;
constexpr int kTextGoldLost = 107;
constexpr int kTextGoodsLost = 108;
constexpr const char* kHeroReason = "买随机英雄";
constexpr const char* kPieceReason = "买随机装备";

const char* itemName(int id) {
    return DataConfigMgr::GetInstance()->getItemName(id);
}

void tipGain(int id, int amount) {
    addOneTips(formatText("%s+%d", itemName(id), amount).c_str());
}

// Ids of 0 or below are refused before the cast, which would otherwise turn -1 into 65535.
bool knownItem(int id) {
    return id > 0 && DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(id)) != nullptr;
}

// A random market piece of quality 2..5.
std::optional<EquipData> rollPiece() {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    std::vector<int> candidates;
    // Only items with both a market and a slot value are candidates; with none, the caller gets no
    // piece and the deal stays invalid.
    for (unsigned short id : tables->getItemIds()) {
        const tagTItemCfg* item = tables->getItemCfg(id);
        if (item->market != 0 && item->slot != 0) {
            candidates.push_back(id);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    const int itemId = candidates[engine::Random::next() % candidates.size()];
    return PlayData::data()->createRandomEquip(itemId, 2 + engine::Random::below(4));
}

}  // namespace

// The product is truncated: 201 held at factor 0.5 stakes 100, while 30 held gives 15 and is
// raised to 20. The stake can therefore exceed what is held, which is why acceptRandomEvent checks
// the stock.
int gambleStake(int held, float factor) {
    const int scaled = static_cast<int>(static_cast<float>(held) * factor);
    return scaled >= kLowestStake + 1 ? scaled : kLowestStake;
}

bool isRandomGiftTaken(int subject) {
    return engine::Settings::instance().getInt(formatText("song%d", subject), 0) != 0;
}

RandomEventDeal drawRandomEvent(int eventId) {
    RandomEventDeal deal;
    deal.eventId = eventId;
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    // The range test keeps an id outside 1..65535 from wrapping onto some other event in the cast.
    const tagTRandomCfg* event =
        eventId > 0 && eventId <= 0xffff ? tables->getRandomCfg(static_cast<unsigned short>(eventId)) : nullptr;
    if (event == nullptr) {
        engine::logWarning("Random event %d is not in the tables", eventId);
        return deal;
    }
    deal.kind = event->kind;
    deal.subject = event->subject;
    // The fraction is dropped here for the kinds that count units; the gamble below reads
    // event->amount itself, because there it is a factor.
    deal.amount = static_cast<int>(event->amount);
    deal.gold = event->gold;
    using namespace random_event;
    bool subjectKnown = true;
    switch (deal.kind) {
        case kGamble:
            subjectKnown = knownItem(deal.subject);
            if (subjectKnown) {
                deal.stake = gambleStake(PlayData::data()->getItemCountOnly(itemtype::kGoods, deal.subject), event->amount);
            }
            break;
        case kPurchase:
            // Subject 0 asks for a rolled piece, another subject names a fixed good. The rolled
            // piece has one price: a gem value above 0 wins over its gold value.
            if (deal.subject == 0) {
                deal.piece = rollPiece();
                subjectKnown = deal.piece.has_value();
                if (subjectKnown) {
                    deal.gemPrice = deal.piece->gem > 0;
                    deal.price = deal.gemPrice ? deal.piece->gem : deal.piece->gold;
                }
            } else {
                subjectKnown = knownItem(deal.subject);
            }
            break;
        // The row's subject is not checked for this kind, since the hero comes from
        // getRandomHeroId. As with a piece, a gem price of 1 or more takes the place of the gold
        // price.
        case kHero: {
            JiuguanHeroData hero;
            PlayData::data()->createJiuguanHero(getRandomHeroId(), 1 + engine::Random::below(5), &hero);
            deal.gemPrice = hero.gem >= 1;
            deal.price = deal.gemPrice ? hero.gem : hero.gold;
            deal.hero = hero;
            break;
        }
        case kSoldiers: subjectKnown = tables->getBingzhongCfg(static_cast<unsigned short>(deal.subject)) != nullptr; break;
        case kGift:
        case kSale: subjectKnown = knownItem(deal.subject); break;
        default:
            engine::logWarning("Random event %d has no kind %d", eventId, deal.kind);
            return deal;
    }
    // The deal returned here already carries kind, subject and amounts, so callers must test valid
    // before using them.
    if (!subjectKnown) {
        engine::logWarning("Random event %d: subject %d is not in the tables", eventId, deal.subject);
        return deal;
    }
    deal.valid = true;
    return deal;
}

// There are two paths: a rolled hero or piece is bought at deal.price, and the remaining deals
// move the table's signed amounts by kind. Tips wait for the result of transact, so a failed
// transaction announces no gain.
RandomEventResult acceptRandomEvent(const RandomEventDeal& deal) {
    RandomEventResult result;
    if (!deal.valid) {
        return result;
    }
    PlayData* player = PlayData::data();
    using namespace random_event;
    if (deal.hero || deal.piece) {
        const int currency = deal.gemPrice ? goods::kGems : goods::kGold;
        if (!itemCountCheck(currency, deal.price)) {
            return result;
        }
        // Only a gem payment carries a reason text; a gold payment passes nullptr.
        const char* reason = deal.gemPrice ? (deal.hero ? kHeroReason : kPieceReason) : nullptr;
        result.accepted = player->transact([&] {
            player->addItem(itemtype::kGoods, currency, -deal.price, reason);
            if (deal.hero) {
                result.heroSeq = player->ownInitHero(&*deal.hero);
            } else {
                player->addEquip(*deal.piece, true);
            }
            return true;
        });
        if (result.accepted && deal.hero) {
            const tagTHeroCfg* hero = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(deal.hero->id));
            addOneTips(formatText(localLanguage(kTextHeroGained), getHeroLevelDes(deal.hero->level),
                                  hero != nullptr ? getHeroLocal(hero, DATA_CONFIG_TYPE_NAME) : "")
                           .c_str());
        } else if (result.accepted) {
            addOneTips(formatText(localLanguage(kTextPieceGained), itemName(deal.piece->id)).c_str());
        }
        refreshTitle(false);
        return result;
    }

    switch (deal.kind) {
        case kGamble: {
            // Counted ahead of the stock check and outside the transaction, so an attempt without
            // enough stock counts too.
            player->addMacros(counter::kGamblesTried, 1);
            if (!itemCountCheck(deal.subject, deal.stake)) {
                return result;
            }
            // Rolls 0 to 59 lose and 60 to 99 win. The outcome is fixed before the transaction so
            // that the booking and the message agree.
            const bool lost = engine::Random::below(100) < kLossChance;
            const bool gold = deal.subject == goods::kGold;
            result.accepted = player->transact([&] {
                // The stake is not taken beforehand, so a win adds it on top: with 100 held and a
                // stake of 20 the player ends at 120 or 80.
                player->addItem(itemtype::kGoods, deal.subject, lost ? -deal.stake : deal.stake);
                if (!lost) {
                    player->addMacros(counter::kGamblesWon, 1);
                }
                return true;
            });
            if (!result.accepted) {
                return result;
            }
            if (lost) {
                showStringCenter(localLanguage(gold ? kTextGoldLost : kTextGoodsLost));
            } else {
                showStringCenter(localLanguage(gold ? kTextGoldWon : kTextGoodsWon));
                tipGain(deal.subject, deal.stake);
                // Runs after the transaction, when the won counter already includes this gamble.
                player->checkAchieve(achievekind::kGamblesWon, 0);
            }
            break;
        }
        case kPurchase:
        case kSoldiers:
            // A payment is stored as a negative number: for gold -500 the check asks for 500, and
            // the unchanged -500 is then added.
            if (!itemCountCheck(goods::kGold, std::abs(deal.gold))) {
                return result;
            }
            result.accepted = player->transact([&] {
                player->addItem(itemtype::kGoods, goods::kGold, deal.gold);
                // Troops and goods are booked under different item types, so the kind must select
                // the type before the subject is used as an id.
                player->addItem(deal.kind == kSoldiers ? itemtype::kSoldiersHome : itemtype::kGoods, deal.subject,
                                deal.amount);
                return true;
            });
            if (result.accepted && deal.kind == kPurchase) {
                tipGain(deal.subject, deal.amount);
            }
            break;
        case kGift:
            result.accepted = player->transact([&] {
                player->addItem(itemtype::kGoods, deal.subject, deal.amount);
                return true;
            });
            if (result.accepted) {
                tipGain(deal.subject, deal.amount);
                // Marked only after the gift was booked, so a failed transaction leaves it on
                // offer. The key holds the subject, not the event, so two events giving the same
                // item share one mark.
                engine::Settings::instance().setInt(formatText("song%d", deal.subject), 1);
                engine::Settings::instance().flush();
            }
            break;
        case kSale:
            // In a sale the goods carry the minus sign: amount -10 with gold 300 checks for 10
            // units, removes them and adds 300 gold.
            if (!itemCountCheck(deal.subject, std::abs(deal.amount))) {
                return result;
            }
            result.accepted = player->transact([&] {
                player->addItem(itemtype::kGoods, goods::kGold, deal.gold);
                player->addItem(itemtype::kGoods, deal.subject, deal.amount);
                return true;
            });
            if (result.accepted) {
                tipGain(goods::kGold, deal.gold);
            }
            break;
        default: break;
    }
    refreshTitle(false);
    return result;
}
