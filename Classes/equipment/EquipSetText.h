// The set lines of an equipment page: the set's name, its bonus text and its six member names,
// the ones the hero wears (or the piece itself) highlighted.
#pragma once

namespace engine::ui {
class WidgetLayer;
}

// Fills "<prefix>set", "<prefix>setatt" and "<prefix>member1..6" of `layout` for the piece's
// set; all empty when the piece has no set. `heroSeq` 0 highlights only the piece itself.
void showEquipSet(engine::ui::WidgetLayer* layout, const char* prefix, int itemId, int heroSeq);
