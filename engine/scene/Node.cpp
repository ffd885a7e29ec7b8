/*
 * Implements the scene tree: owning children, placing them, moving them on and off stage, and
 * drawing them. Attaching and detaching go through insertChild and detachChild, whose callers keep
 * the child list, parent pointer and reference count in step. Lifecycle calls pass down the tree;
 * entering or leaving the stage resumes or pauses the timers and actions, which the director's
 * scheduler and its action manager hold with the node as target. Adding or reordering a child just
 * marks the list unsorted, and children() sorts it on demand. visit carries a parent-to-world
 * transform downwards, so nodes store no world transform.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/grid/GridBase.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {

unsigned long long nextOrderOfArrival() {
  static unsigned long long counter = 0;
  return ++counter;
}

// Turns a type such as engine::Sprite into "Sprite" by cutting after the last "::". If demangling
// fails, the raw type name goes through the same cut. __cxa_demangle allocates its result with
// malloc, hence std::free, which also accepts null.
std::string demangledName(const std::type_info& type) {
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && raw) ? raw : type.name();
  std::free(raw);
  const auto separator = name.rfind("::");
  return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace

Node::Node() = default;

// Children may outlive this node if someone else retains them, so parent_ is cleared before the
// release. No exit handlers or cleanup() run here; the scheduler and action manager are just told
// to drop this target, so that they keep no pointer to a dead node.
Node::~Node() {
  if (grid_) grid_->release();
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  if (Director* director = Director::sharedIfAlive()) {
    director->scheduler().forgetTarget(this);
    director->scheduler().actionManager().removeAllActionsFromTarget(this);
  }
}

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

// typeid on a dereferenced polymorphic object gives the dynamic type, so derived classes get their
// own name without overriding this.
std::string Node::typeName() const { return demangledName(typeid(*this)); }

void Node::setPosition(const Vec2& position) { position_ = position; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
// Writes both fields directly, whereas the two-argument overload goes through the virtual
// setScaleX and setScaleY. A class that overrides the axis setters must override this one too if
// it is to notice uniform scaling.
void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }
void Node::setScaleX(float scale) { scaleX_ = scale; }
void Node::setScaleY(float scale) { scaleY_ = scale; }
void Node::setScale(float sx, float sy) {
  setScaleX(sx);
  setScaleY(sy);
}
void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
Vec2 Node::anchorPointInPoints() const {
  return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
void Node::setVisible(bool visible) { visible_ = visible; }
void Node::setOpacity(unsigned char opacity) { opacity_ = opacity; }
void Node::setColor(const Color3B& color) { color_ = color; }

// --- tree ---------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

// The shorter overloads end here, filling in the child's own z-order and tag. A null child, the
// node itself or a child that already has a parent is refused. On a running parent the child
// enters the stage at once, after parent_ is set, so its handlers can already look up the tree.
void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child || child == this) return;
  if (child->parent_) {
    log("a node cannot have two parents; child not added");
    return;
  }
  child->retain();
  child->tag_ = tag;
  insertChild(child, zOrder);
  child->parent_ = this;
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child, int zOrder) {
  child->zOrder_ = zOrder;
  child->orderOfArrival_ = nextOrderOfArrival();
  children_.push_back(child);
  childrenNeedSort_ = true;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

// The parent's release may drop the last reference, so the node may no longer exist when this
// returns.
void Node::removeFromParentAndCleanup(bool cleanupNode) {
  if (parent_) parent_->removeChild(this, cleanupNode);
}

void Node::removeChild(Node* child, bool cleanupChild) {
  if (!child) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  detachChild(child, cleanupChild);
}

// The caller has already taken the child out of children_. Handlers and cleanup run while parent_
// is still set, and the release comes last because it may destroy the child. Without cleanup, the
// child's timers and actions stay registered, so it can be attached again and resume them.
void Node::detachChild(Node* child, bool cleanupChild) {
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanupChild) child->cleanup();
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanupChild);
}

void Node::removeAllChildrenWithCleanup(bool cleanupChildren) {
  // Swapping empties children_ before any handler runs, so a handler that calls removeChild on a
  // sibling finds nothing and cannot release it a second time.
  std::vector<Node*> removed;
  removed.swap(children_);
  for (Node* child : removed) detachChild(child, cleanupChildren);
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) return;
  child->zOrder_ = zOrder;
  // A fresh arrival number puts the child after its siblings of equal z-order, even when the
  // z-order itself does not change.
  child->orderOfArrival_ = nextOrderOfArrival();
  childrenNeedSort_ = true;
}

// Searches the list as it is stored, without sorting it first. With duplicate tags, the first
// match in that order wins.
Node* Node::getChildByTag(int tag) const {
  if (tag == kInvalidTag) return nullptr;
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

void Node::sortChildrenIfNeeded() const {
  if (!childrenNeedSort_) return;
  // Children with (z, arrival) of (0, 5), (-1, 6) and (0, 7) end up as 6, 5, 7. The list and its
  // flag are mutable so that const readers can trigger this sort.
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenNeedSort_ = false;
}

const std::vector<Node*>& Node::children() const {
  sortChildrenIfNeeded();
  return children_;
}

// --- transforms ---------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
  const Vec2 anchor = anchorPointInPoints();
  Vec2 placed = position_;
  if (ignoreAnchorPointForPosition_) placed += anchor;
  // The rightmost factor applies first: the anchor moves to the origin, then scale, rotation and
  // placement follow, so the node turns and scales about its anchor. With size 100 x 40, anchor
  // (0.5, 0.5) and position (10, 10), an ignoring node is placed at (60, 30), and its unscaled,
  // unrotated lower-left corner lands on (10, 10).
  return AffineTransform::translation(placed.x, placed.y) * AffineTransform::rotationClockwise(rotation_) *
         AffineTransform::scaling(scaleX_, scaleY_) * AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform transform = nodeToParentTransform();
  // Each ancestor's transform is multiplied on the left, so it applies after those below it; the
  // root's own transform is included.
  for (const Node* p = parent_; p; p = p->parent_) transform = p->nodeToParentTransform() * transform;
  return transform;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::boundingBox() const {
  return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- life on stage ------------------------------------------------------------------------

// Lifecycle walks take a copy of the children: a handler may add or remove nodes.
void Node::onEnter() {
  // Set before the children enter: a child that a handler adds to this node is then entered by
  // addChild, and the copied list does not enter it again.
  running_ = true;
  for (Node* child : std::vector<Node*>(children())) child->onEnter();
  resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
  for (Node* child : std::vector<Node*>(children())) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
  for (Node* child : std::vector<Node*>(children())) child->onExitTransitionDidStart();
}

void Node::onExit() {
  pauseSchedulerAndActions();
  // Cleared before the children exit, so a node added to this one by a child's exit handler is not
  // entered.
  running_ = false;
  for (Node* child : std::vector<Node*>(children())) child->onExit();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  for (Node* child : std::vector<Node*>(children())) child->cleanup();
}

// --- actions ------------------------------------------------------------------------------

Scheduler& Node::scheduler() const { return Director::shared().scheduler(); }

ActionManager& Node::actionManager() const { return scheduler().actionManager(); }

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // Off stage the last argument is true, so the action is added paused and waits for onEnter to
  // resume this target. Timers in schedule() follow the same rule.
  actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, const_cast<Node*>(this)); }
unsigned Node::numberOfRunningActions() const {
  return actionManager().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- timers -------------------------------------------------------------------------------

void Node::schedule(TimerSelector selector) { schedule(selector, 0); }

void Node::schedule(TimerSelector selector, float interval) {
  schedule(selector, interval, Scheduler::kRepeatForever, 0);
}

void Node::schedule(TimerSelector selector, float interval, unsigned repeat, float delay) {
  scheduler().schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(TimerSelector selector, float delay) { schedule(selector, 0, 0, delay); }

void Node::unschedule(TimerSelector selector) { scheduler().unschedule(selector, this); }

void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }

// &Node::update names a virtual function, so a call through it reaches the derived class's
// override. unscheduleUpdate must pass the same selector to match this timer.
void Node::scheduleUpdate() { schedule(timerSelector(&Node::update)); }

void Node::unscheduleUpdate() { unschedule(timerSelector(&Node::update)); }

void Node::update(float) {}

void Node::pauseSchedulerAndActions() {
  scheduler().pauseTarget(this);
  actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  scheduler().resumeTarget(this);
  actionManager().resumeTarget(this);
}

// --- drawing ------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  // Hiding a node hides its whole subtree, grid included, since nothing below is visited.
  if (!visible_) return;
  const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
  if (grid_) {
    // The grid keeps itself alive while it draws, should a child clear it meanwhile.
    RefPtr<GridBase> grid(grid_);
    // The callback captures toWorld by reference, so the grid may call it only until draw returns.
    grid->draw(renderer, [this, &toWorld](Renderer& target) { visitContents(target, toWorld); });
    return;
  }
  visitContents(renderer, toWorld);
}

void Node::visitContents(Renderer& renderer, const AffineTransform& toWorld) {
  const std::vector<Node*>& ordered = children();
  size_t i = 0;
  for (; i < ordered.size() && ordered[i]->zOrder_ < 0; ++i) ordered[i]->visit(renderer, toWorld);
  draw(renderer, toWorld);
  for (; i < ordered.size(); ++i) ordered[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::setGrid(GridBase* grid) {
  if (grid == grid_) return;
  // Retaining the new grid before releasing the old one keeps it alive even if the old grid held
  // the last other reference to it.
  if (grid) grid->retain();
  if (grid_) grid_->release();
  grid_ = grid;
}

Color4B Node::displayColor() const {
  // The products are computed as unsigned, where 255 * 255 fits easily, and the division rounds
  // down: a component of 200 at opacity 128 gives 25600 / 255, stored as 100.
  const unsigned a = opacity_;
  return Color4B{static_cast<unsigned char>(color_.r * a / 255), static_cast<unsigned char>(color_.g * a / 255),
                 static_cast<unsigned char>(color_.b * a / 255), static_cast<unsigned char>(a)};
}

}  // namespace engine
