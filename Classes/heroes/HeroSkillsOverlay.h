// The three-second overlay of a hero's skill cards, shown when the hero joins the lineup.
#pragma once

// Replaces an earlier overlay (tag 778) on the running scene.
void showHeroSkills(int seq);
