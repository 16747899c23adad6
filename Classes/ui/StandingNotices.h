// Modal notices that must stay while their reason holds (a ban, a save the server flagged): each
// is a blocking tip on the scene that will be running, put back after every scene change (the
// director's scene-change hook calls refresh()), and taken away once its reason has ended.
#pragma once

#include <functional>
#include <string>

namespace standing_notices {

// Shows `text` under `tag` until remove(tag), or until `holds` answers false (null: for the run).
void show(int tag, const std::string& text, std::function<bool()> holds = nullptr);
void remove(int tag);
// Whether the notice stands (it is put on every scene that runs).
bool isShown(int tag);
// Puts every notice whose reason holds on the scene that will be running; removes the others.
void refresh();
// Forgets every notice (tests).
void reset();

}  // namespace standing_notices
