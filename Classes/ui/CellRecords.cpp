/*
 * Reads one save row by its sequence number into a small struct for display. Without a row the
 * struct keeps its defaults, and found tells that case from a row holding zeros. The level column
 * of both tables ends up in quality.
 */
#include "ui/CellRecords.h"

#include "save/DBUtil.h"
#include "save/PlayDataRow.h"

HeroLook readHeroLook(int seq) {
    HeroLook look;
    const DbRows rows =
        DBUtil::getInstance()->searchData("select id, star, level, staypos from hero where seq = ?", {seq});
    if (rows.empty()) {
        return look;
    }
    look.found = true;
    look.templateId = rowInt(rows.front(), "id");
    look.star = rowInt(rows.front(), "star");
    look.quality = rowInt(rows.front(), "level");
    look.staypos = rowInt(rows.front(), "staypos");
    return look;
}

EquipLook readEquipLook(int seq) {
    EquipLook look;
    const DbRows rows = DBUtil::getInstance()->searchData("select id, level from equip where seq = ?", {seq});
    if (rows.empty()) {
        return look;
    }
    look.found = true;
    look.itemId = rowInt(rows.front(), "id");
    look.quality = rowInt(rows.front(), "level");
    return look;
}
