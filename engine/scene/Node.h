#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

class Action;
class GridBase;
class Renderer;
class Scheduler;
class ActionManager;

// The base of everything in the scene graph.
//
// Node to parent transform: translate(position) · rotate(clockwise degrees) · scale(x, y) ·
// translate(−anchor in points). A node that ignores its anchor for position is placed by its
// lower-left corner. Children draw in order of (z-order, order of arrival); children with
// negative z draw before their parent, the rest after. Attaching a child retains it and
// removing it releases it.
class Node : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  Node();
  ~Node() override;
  static Node* create();
  virtual bool init();

  // The class name shown by scene dumps ("Sprite", "HomeScreen", ...).
  virtual std::string typeName() const;

  // --- geometry -------------------------------------------------------------------------
  const Vec2& position() const { return position_; }
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  float rotation() const { return rotation_; }
  virtual void setRotation(float degrees);
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // The uniform scale; meaningful when both axes agree (reads the x scale).
  float scale() const { return scaleX_; }
  virtual void setScale(float scale);
  virtual void setScaleX(float scale);
  virtual void setScaleY(float scale);
  void setScale(float sx, float sy);
  const Vec2& anchorPoint() const { return anchorPoint_; }
  virtual void setAnchorPoint(const Vec2& anchor);
  Vec2 anchorPointInPoints() const;
  const Size& contentSize() const { return contentSize_; }
  virtual void setContentSize(const Size& size);
  bool ignoresAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
  void setIgnoreAnchorPointForPosition(bool ignore);

  // --- appearance -----------------------------------------------------------------------
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool visible);
  unsigned char opacity() const { return opacity_; }
  virtual void setOpacity(unsigned char opacity);
  const Color3B& color() const { return color_; }
  virtual void setColor(const Color3B& color);

  // --- tree -----------------------------------------------------------------------------
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int zOrder);
  virtual void addChild(Node* child, int zOrder, int tag);
  void removeFromParent();
  void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int zOrder);
  Node* getChildByTag(int tag) const;
  // Children in drawing order.
  const std::vector<Node*>& children() const;
  size_t childrenCount() const { return children_.size(); }
  Node* parent() const { return parent_; }
  int zOrder() const { return zOrder_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  void* userData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }

  // --- transforms -----------------------------------------------------------------------
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The content rectangle in the parent's space.
  Rect boundingBox() const;

  // --- life on stage --------------------------------------------------------------------
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops every action and timer of this node and its children.
  virtual void cleanup();

  // --- actions --------------------------------------------------------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  unsigned numberOfRunningActions() const;

  // --- timers ---------------------------------------------------------------------------
  void schedule(TimerSelector selector);
  void schedule(TimerSelector selector, float interval);
  void schedule(TimerSelector selector, float interval, unsigned repeat, float delay);
  void scheduleOnce(TimerSelector selector, float delay);
  void unschedule(TimerSelector selector);
  void unscheduleAllSelectors();
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  // --- drawing --------------------------------------------------------------------------
  // Draws this node and its children.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
  // Draws this node alone; `nodeToWorld` maps its content to the current target's points.
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
  // A premultiplied vertex colour from the node's colour and opacity.
  Color4B displayColor() const;

  // --- grid effects ---------------------------------------------------------------------
  // While a grid is set, visit() draws this node and its children offscreen and shows the
  // picture through the grid (grid actions set it when they start and clear it when they end).
  GridBase* grid() const { return grid_; }
  void setGrid(GridBase* grid);

 protected:
  // Draws the children with negative z, this node, then the other children.
  void visitContents(Renderer& renderer, const AffineTransform& toWorld);
  void sortChildrenIfNeeded() const;
  Scheduler& scheduler() const;
  ActionManager& actionManager() const;

 private:
  void insertChild(Node* child, int zOrder);
  void detachChild(Node* child, bool cleanup);

  Vec2 position_;
  float rotation_ = 0;
  float scaleX_ = 1;
  float scaleY_ = 1;
  Vec2 anchorPoint_;
  Size contentSize_;
  bool ignoreAnchorPointForPosition_ = false;
  bool visible_ = true;
  unsigned char opacity_ = 255;
  Color3B color_;

  mutable std::vector<Node*> children_;
  mutable bool childrenNeedSort_ = false;
  Node* parent_ = nullptr;
  int zOrder_ = 0;
  unsigned long long orderOfArrival_ = 0;
  int tag_ = kInvalidTag;
  void* userData_ = nullptr;
  bool running_ = false;
  GridBase* grid_ = nullptr;
};

}  // namespace engine
