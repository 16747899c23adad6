// The cost line: "name*count" labels chained in a row, green when the stock suffices and grey
// when it does not.
#pragma once

namespace engine {
class Node;
}

// A node holding one label per pair with a non-zero item and count, chained to the right from
// (0, 0) (anchor (0, 0.5)) or, rightToLeft, to the left (anchor (1, 0.5)). A small line ends
// with text 290.
engine::Node* getColorLabel(const int* items, const int* counts, int n, bool rightToLeft, bool small);
