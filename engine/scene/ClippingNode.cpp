/*
 * Draws its children through a mask made from a separate stencil node. The stencil is not a child,
 * so each life-cycle call is passed on to it by hand, after the base class on the way in and
 * before it on the way out. Drawing renders the stencil and then the children into layers of their
 * own, which the renderer combines.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    return createAutoreleased<ClippingNode>(stencil);
}

ClippingNode::ClippingNode(Node* stencil) {
    setStencil(stencil);
}

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    if (stencil) stencil->retain();
    // The old stencil is exited before its release, and a new one set on a running node gets both
    // enter calls it has missed.
    if (stencil_) {
        if (stencil_->isRunning()) stencil_->onExit();
        stencil_->release();
    }
    stencil_ = stencil;
    if (stencil_ && isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!stencil_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // The stencil is visited with this node's own transform applied, whereas Node::visit is handed
    // the parent's.
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushLayer();
    stencil_->visit(renderer, toWorld);
    SDL_Texture* mask = renderer.takeLayer();
    renderer.pushLayer();
    Node::visit(renderer, parentToWorld);
    SDL_Texture* content = renderer.takeLayer();
    renderer.composeMasked(content, mask, inverted_, alphaThreshold_);
}

}  // namespace engine
