// Equipment pieces kept in the store (table `equip`, isown = 1) rather than worn.
#include "save/PlayData.h"

void PlayData::ownEquip(int seq) {
    DBUtil::getInstance()->updateData("update equip set isown = 1 where seq = ?", {seq});
}
