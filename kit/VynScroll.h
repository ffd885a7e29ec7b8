#pragma once

#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "kit/VynScrollingMenu.h"

// Any other value makes a strip that is never shown.
enum SlideDirection : int { SlideVertical = 0, SlideHorizontal = 1 };

// A layer holding one strip of menu items in a row (or a column). A drag that begins inside the
// strip's band moves the strip with the finger, a quick flick coasts on, and a release that finds
// the strip dragged past either end springs it back. Each item can show a padlock.
//
// It watches every touch through a targeted, non-swallowing handler at priority -150, ahead of
// its own menu, while it is on stage.
class VynScroll : public engine::Layer {
 public:
  // The most items a strip holds (one padlock each); further items are left out with a log line.
  static constexpr int kMaxItems = 200;
  static constexpr int kTouchPriority = -150;

  // `items` are menu items; `position` (window points) gives a row's centre line in y and a
  // column's centre line in x. Null when the layer cannot be made.
  static VynScroll* create(engine::Array* items, int padding, engine::Vec2 position, SlideDirection direction);
  bool init(engine::Array* items, int padding, engine::Vec2 position, SlideDirection direction);

  void applyHidden(bool hidden);
  // On: item taps and dragging stop. Off: both work again.
  void touchOff(bool off);
  // On: dragging and the release handling stop; taps still work.
  void offScrolling(bool off);
  void resetPosition();
  // Row: the far end to the right window edge. Column: the strip to the bottom.
  void moveToNextPage();
  // Row: the start to the left window edge. Column: the strip to the top.
  void moveToPreviousPage();
  // Shows the padlocks of items from..to, counted from 1, both included.
  void addLock(int from, int to);
  // Hides the padlock of item `index`, counted from 0.
  void removeLock(int index);
  void removeLocks();
  int fetchCount() const { return static_cast<int>(count_); }

  VynScrollingMenu* menu() const { return menu_.get(); }
  // The padlock of item `index` (from 0); null outside the strip.
  engine::MenuItem* lockAt(int index) const;
  SlideDirection direction() const { return direction_; }
  float itemWidth() const { return itemWidth_; }
  float itemHeight() const { return itemHeight_; }
  float halfWidth() const { return halfWidth_; }
  float halfHeight() const { return halfHeight_; }
  bool isTouchOff() const { return touchOff_; }
  bool isScrollingOff() const { return scrollingOff_; }

  void onEnter() override;
  void onExit() override;
  bool touchBegan(engine::Touch* touch) override;
  void touchMoved(engine::Touch* touch) override;
  void touchEnded(engine::Touch* touch) override;

 private:
  // The menu items of `items`, at most kMaxItems, each with its hidden padlock.
  engine::Array* takeItems(engine::Array* items);
  static engine::MenuItem* addPadlock(engine::MenuItem* item);
  bool isRow() const { return direction_ == SlideHorizontal; }
  bool isColumn() const { return direction_ == SlideVertical; }
  // Where the strip starts and where it ends up when moved to its far end.
  engine::Vec2 startPosition() const;
  engine::Vec2 endPosition() const;
  void moveMenuTo(engine::Vec2 target, float duration);
  void coast(float step);
  // Sets the band to `extent` on each side of the centre line and tells whether the point lies
  // strictly inside it (across a row: y; across a column: x).
  bool insideBand(engine::Vec2 point, float extent);

  std::vector<engine::RefPtr<engine::MenuItem>> locks_;
  SlideDirection direction_ = SlideHorizontal;
  engine::Vec2 stripPosition_;
  engine::RefPtr<VynScrollingMenu> menu_;
  float itemWidth_ = 0;
  float itemHeight_ = 0;
  float padding_ = 0;
  float count_ = 0;
  float halfWidth_ = 0;
  float halfHeight_ = 0;
  float bandLow_ = 0;
  float bandHigh_ = 0;
  engine::Vec2 lastPoint_;
  engine::Vec2 lastStep_;
  bool inBand_ = false;
  bool touchOff_ = false;
  bool scrollingOff_ = false;
};
