/*
 * Moves heroes in and out of assistant posts in the save, keeping one hero to a post.
 */
#include "heroes/AssistantRules.h"

#include "save/HeroData.h"
#include "save/PlayData.h"

bool assignAssistant(int position, int seq) {
    PlayData* player = PlayData::data();
    const HeroData hero = player->getHero(seq);
    // Refuses a post outside 1 to 6, an unknown hero (id -1), a dead one, or one whose place is
    // below kStayIdle; nothing is written then.
    if (position < 1 || position > kAssistantPositions || hero.id == -1 || hero.isdie || hero.staypos < kStayIdle) {
        return false;
    }
    return player->transact([&] {
        // The old holder leaves before the new one enters, so two heroes never share the post.
        // Reassigning the present holder skips that step.
        const int current = player->getZhushouHero(position);
        if (current != 0 && current != seq) {
            player->heroPlaceInZhushouPos(current, kStayIdle);
        }
        // This reads the copy taken before the transaction, so it tells where the hero stood
        // originally.
        if (hero.staypos >= kStayFightBase) {
            player->disbandParty();
        }
        player->heroPlaceInZhushouPos(seq, position);
        return true;
    });
}

void dismissAssistant(int position) {
    PlayData* player = PlayData::data();
    const int current = player->getZhushouHero(position);
    if (current != 0) {
        player->heroPlaceInZhushouPos(current, kStayIdle);
    }
}
