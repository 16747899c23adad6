// Redrawing the six offered resource points for gold (levels 1 and 2 only) or gems (every
// level): today's price, review mode's daily limit, and the redraw itself.
#pragma once

enum class RedrawPayment { kGold, kGems };

constexpr int kReviewDailyRedraws = 20;

// Today's price of the next redraw: (redraws today + 1) x 1000 gold or x 10 gems.
int redrawPrice(RedrawPayment payment);
// Redraws left today in review mode.
int redrawsLeft(RedrawPayment payment);

// Pays today's price, counts the redraw, replaces the offer and releases every owned point, as
// one save transaction. False with the player told why (review mode's daily limit, the stock
// short) or when the save refused it; nothing is spent then.
bool redrawZiyuandian(RedrawPayment payment);
