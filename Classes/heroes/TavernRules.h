// What the altar's buttons do to the save: rebuilding the six candidates for gold or gems, and
// buying one.
#pragma once

constexpr int kReviewDailyRebuilds = 20;

enum class TavernPayment { kGold, kGems };

// Today's price of the next rebuild: (rebuilds today + 1) x 1000 gold or x 10 gems.
int tavernRebuildPrice(TavernPayment payment);
// Rebuilds left today in review mode (20 a day per payment).
int tavernRebuildsLeft(TavernPayment payment);

// Pays and rebuilds the tavern (cheap grades for gold), counting the rebuild. False, with the
// player told why, when review mode's daily limit is reached or the stock is short; nothing is
// spent then.
bool rebuildTavern(TavernPayment payment);

// What buying a candidate did.
struct TavernPurchase {
    int heroSeq = 0;         // the new hero, 0 when nothing was bought
    int replacementSeq = 0;  // the new candidate taking the bought one's place
};

// Pays the candidate's price (gold, or gems when it has a gem price), makes it a hero, removes it
// and adds one replacement (cheap grades after a gold purchase). Nothing happens, without a
// message, when the stock is short or the candidate is gone.
TavernPurchase buyJiuguanHero(int candidateSeq);
