/*
 * Turns path strings into segments and walks a node tree with them, in two ways.
 * findTopmostShown() commits to the last shown match below the previous one, while findByPath()
 * steps through direct children and ignores visibility. Both start below `root`, whose own name
 * and tag are not compared, and both give nullptr for a null root or a path without segments.
 */
#include "engine/scene/NodePath.h"

#include <sstream>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// The whole rest must be consumed: for "#12a" std::stoi reads 2 of 3 characters, so this returns
// false and the segment is matched as a name. `tag` may already be written by then and counts only
// on true.
bool parseTag(const std::string& segment, int& tag) {
    if (segment.size() < 2 || segment[0] != '#') return false;
    try {
        size_t used = 0;
        tag = std::stoi(segment.substr(1), &used);
        return used == segment.size() - 1;
    } catch (...) {
        return false;
    }
}

// The last shown match below `node` in drawing order.
void findLastShown(Node* node, const NodePathSegment& segment, Node*& found) {
    for (Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        // Later matches overwrite earlier ones, so a match nested inside another match replaces
        // it.
        if (segment.matches(*child)) found = child;
        findLastShown(child, segment, found);
    }
}

Node* findFirstByName(Node* node, const std::string& name) {
    for (Node* child : node->getChildren()) {
        if (child->getName() == name) return child;
        if (Node* found = findFirstByName(child, name)) return found;
    }
    return nullptr;
}

bool shownWithAncestors(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

}  // namespace

bool NodePathSegment::matches(const Node& node) const {
    return byTag ? node.getTag() == tag : node.getName() == name;
}

std::vector<NodePathSegment> parseNodePath(const std::string& path) {
    std::vector<NodePathSegment> segments;
    std::istringstream in(path);
    std::string text;
    while (std::getline(in, text, '/')) {
        if (text.empty()) continue;
        NodePathSegment segment;
        segment.byTag = parseTag(text, segment.tag);
        // Moved only after parseTag() has read it; the next getline() refills `text`.
        segment.name = std::move(text);
        segments.push_back(std::move(segment));
    }
    return segments;
}

Node* findTopmostShown(Node* root, const std::string& path) {
    if (root == nullptr || !shownWithAncestors(root)) return nullptr;
    const std::vector<NodePathSegment> segments = parseNodePath(path);
    if (segments.empty()) return nullptr;
    Node* node = root;
    for (const NodePathSegment& segment : segments) {
        Node* found = nullptr;
        // There is no backtracking: if this match lacks the next segment, the result is nullptr
        // even when an earlier match has it.
        findLastShown(node, segment, found);
        if (found == nullptr) return nullptr;
        node = found;
    }
    return node;
}

Node* findByPath(Node* root, const std::string& path) {
    if (root == nullptr) return nullptr;
    const std::vector<NodePathSegment> segments = parseNodePath(path);
    if (segments.empty()) return nullptr;
    // A lone "#5" does not come here and looks at direct children only.
    if (segments.size() == 1 && !segments[0].byTag) return findFirstByName(root, segments[0].name);
    Node* node = root;
    for (const NodePathSegment& segment : segments) {
        node = segment.byTag ? node->getChildByTag(segment.tag) : node->getChildByName(segment.name);
        if (node == nullptr) return nullptr;
    }
    return node;
}

}  // namespace engine
