// What a random event offers and what accepting it does. An offer is drawn once when the pop-up
// shows it (the random hero and the random piece are rolled then) and accepted as it was shown.
#pragma once

#include <optional>

#include "save/HeroData.h"

namespace random_event {
constexpr int kGamble = 1;
constexpr int kPurchase = 2;
constexpr int kHero = 3;
constexpr int kSoldiers = 4;
constexpr int kGift = 5;
constexpr int kSale = 6;
}  // namespace random_event

// A gamble's stake: 20, or int(held x factor) when that is at least 21.
int gambleStake(int held, float factor);
// The settings key of a gift taken once ("song<subject>").
bool isRandomGiftTaken(int subject);

struct RandomEventDeal {
    int eventId = 0;
    int kind = 0;
    int subject = 0;
    int amount = 0;  // kinds 2, 4, 5, 6: given, or taken when negative
    int gold = 0;    // the gold part: negative = paid
    int stake = 0;   // kind 1
    // The random hero (kind 3) or piece (kind 2 without a subject), priced in gems when
    // `gemPrice`, else in gold.
    std::optional<JiuguanHeroData> hero;
    std::optional<EquipData> piece;
    bool gemPrice = false;
    int price = 0;
    bool valid = false;
};

// The event's offer, its random hero or piece rolled. Not valid (one log line) when the event,
// its kind or its subject is not in the tables.
RandomEventDeal drawRandomEvent(int eventId);

struct RandomEventResult {
    bool accepted = false;  // something was paid or given
    int heroSeq = 0;        // the hero bought
};
// Pays and gives the deal in one transaction, with its tips and notices; nothing (after the stock
// check's message) when the player is short. A gamble is decided here: 60 in 100 it is lost.
RandomEventResult acceptRandomEvent(const RandomEventDeal& deal);
