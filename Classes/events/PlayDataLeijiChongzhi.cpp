// The cumulative top-up event: its total (counter 403) and tier flags (404, 405, 406, 414) start
// from nothing once the event's end time (counter 407) has passed.
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

void PlayData::resetHuodongLeijiChongzhi() {
    const int now = NetTime::getIns()->getTime();
    if (now <= 0 || getMacrosCount(counter::kTopUpEventEnd) >= now) {
        return;
    }
    for (int counter : {403, 404, 405, 406, 414}) {
        // A counter never set already reads 0; the save is left as it is.
        if (getMacrosCount(counter) != 0) {
            setMacros(counter, 0);
        }
    }
}
