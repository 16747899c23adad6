// Node paths: segments joined by '/', each a node name or "#" and a tag ("#124/Panel_1/Label_2").
// A "#" segment that is not a whole number ("#a", "#") is a name. Empty segments are skipped.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;

struct NodePathSegment {
    std::string name;
    bool byTag = false;
    int tag = 0;

    bool matches(const Node& node) const;
};

std::vector<NodePathSegment> parseNodePath(const std::string& path);

// What the player sees: each segment is searched depth first among the shown descendants of the
// previous match (a hidden node hides its subtree), and of several matches the one drawn last,
// on top, wins. nullptr when `root` or one of its ancestors is hidden, or nothing matches.
Node* findTopmostShown(Node* root, const std::string& path);

// By structure: each segment names a direct child of the previous match, except that a path of
// a single name is searched depth first (the first match in child order). Visibility plays no
// part. nullptr when nothing matches.
Node* findByPath(Node* root, const std::string& path);

}  // namespace engine
