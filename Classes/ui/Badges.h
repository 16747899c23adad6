// Badges on buttons: the looping news badge (child 25011) and the alert badge (child 25022).
#pragma once

namespace engine {
class Node;
}

constexpr int kNewsBadgeTag = 25011;
constexpr int kAlertBadgeTag = 25022;

// On: adds the news badge once, near the centre or in the upper corner of the node. Off: removes it.
void refreshNotice(engine::Node* node, bool on, bool centred);
// The news badge at the fixed offset of a city building (1..9, 30..33) from the node's centre.
void refreshBuildingNotice(engine::Node* node, bool on, int building);
// On: adds the alert badge once, at the node's centre. Off: removes it.
void showAlert(engine::Node* node, bool on);
