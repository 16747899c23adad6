// Choosing a building's assistant: positions 1..6, one hero each.
#pragma once

constexpr int kAssistantPositions = 6;

// The hero takes the post; the one holding it goes idle, and when the new one stood in the
// lineup the party goes home. One transaction; the bonuses follow at once.
bool assignAssistant(int position, int seq);
// The post's hero goes idle.
void dismissAssistant(int position);
