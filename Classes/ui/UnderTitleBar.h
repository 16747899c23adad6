// A holder for brief notices shown over a page (a picked hero's skills or details): it cuts them
// off at the title bar, so a notice that rises or stands high passes under the bar and never
// covers its counters and buttons.
#pragma once

namespace engine {
class Node;
}

// A clipping holder over the screen below the title bar (its children are placed in the
// scene's space), added to the running scene
// at `depth` under `tag` (an earlier holder with that tag is replaced). It takes no touches and
// removes itself after `seconds`. Null when no scene runs.
engine::Node* addUnderTitleBar(int depth, int tag, float seconds);
