/*
 * Lays menu items out as one strip and moves the whole menu with the finger. init fills the strip
 * through takeItems, which also sets the item size, then derives half the strip's length; the two
 * end positions and the release tests rest on that half. A touch runs through touchBegan,
 * touchMoved and touchEnded, which share inBand_, lastPoint_ and lastStep_, and the release either
 * springs the strip back to an end or may let it coast. Padlocks sit in locks_, parallel to the
 * items.
 */
#include "kit/VynScroll.h"

#include "common/Layout.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "kit/VynButtonImage.h"

namespace {

constexpr float kPageMoveTime = 0.1f;
constexpr float kResetTime = 0.001f;
constexpr float kCoastTime = 0.2f;
// A release whose last move step is at most this long (points) does not coast.
constexpr float kFlickStep = 10;
constexpr float kCoastFactor = 3;
constexpr int kLockZOrder = 10;

engine::Size window() { return engine::Director::shared().winSize(); }

}  // namespace

VynScroll* VynScroll::create(engine::Array* items, int padding, engine::Vec2 position, SlideDirection direction) {
  using Initializer = bool (VynScroll::*)(engine::Array*, int, engine::Vec2, SlideDirection);
  return engine::createWith<VynScroll>(static_cast<Initializer>(&VynScroll::init), items, padding, position, direction);
}

bool VynScroll::init(engine::Array* items, int padding, engine::Vec2 position, SlideDirection direction) {
  if (!Layer::init()) return false;
  padding_ = static_cast<float>(padding);
  stripPosition_ = position;
  direction_ = direction;
  scrollingOff_ = false;

  // Must run before the lengths are computed: it sets itemWidth_ and itemHeight_, and its result
  // excludes the objects that were left out.
  engine::Array* strip = takeItems(items);
  count_ = static_cast<float>(strip->count());
  menu_ = VynScrollingMenu::createWithArray(strip);
  if (!menu_) return false;
  if (isRow()) {
    // One padding is counted per item: 5 items of width 110 with padding 10 give (550 + 50) / 2 =
    // 300.
    halfWidth_ = (count_ * itemWidth_ + padding_ * count_) * 0.5f;
    menu_->alignItemsHorizontallyWithPadding(padding_);
  } else if (isColumn()) {
    halfHeight_ = (count_ * itemHeight_ + padding_ * count_) * 0.5f;
    menu_->alignItemsVerticallyWithPadding(padding_);
  } else {
    engine::log("VynScroll: unknown slide direction %d; the strip is not shown", static_cast<int>(direction));
    // Still counts as success: menu_ exists but is not attached, so calls such as touchOff have a
    // menu to work on.
    return true;
  }
  menu_->setPosition(startPosition());
  addChild(menu_.get());
  return true;
}

engine::Array* VynScroll::takeItems(engine::Array* items) {
  engine::Array* strip = engine::Array::create();
  if (!items) {
    engine::log("VynScroll: no item array given; the strip is empty");
    return strip;
  }
  for (engine::Ref* object : items->objects()) {
    auto* item = dynamic_cast<engine::MenuItem*>(object);
    // A null object fails the cast as well and is skipped.
    if (!item) {
      engine::log("VynScroll: an object that is not a menu item is left out of the strip");
      continue;
    }
    if (static_cast<int>(strip->count()) == kMaxItems) {
      engine::log("VynScroll: %zu items given, a strip holds at most %d; the rest are left out", items->count(),
                  kMaxItems);
      break;
    }
    // The last item's size stands for all of them.
    itemWidth_ = layout::refX(item->contentSize().width + 10);
    itemHeight_ = layout::refY(item->contentSize().height);
    strip->addObject(item);
    // Stored even when null, so that a padlock keeps the same index as its item.
    locks_.push_back(addPadlock(item));
  }
  return strip;
}

engine::MenuItem* VynScroll::addPadlock(engine::MenuItem* item) {
  engine::MenuItem* lock = VynButtonImage::imageAdd("lock1.png", "lock1.png");
  if (!lock) return nullptr;
  const engine::Size content = item->contentSize();
  // The padlock is a child of the item, so it is centred in the item's own coordinates and travels
  // with the strip.
  lock->setPosition(engine::Vec2(content.width * 0.5f, content.height * 0.5f));
  lock->setVisible(false);
  item->addChild(lock, kLockZOrder);
  return lock;
}

// In a 480-wide window with halfWidth_ 300, a row starts at x 300 with its left edge on 0, and
// ends at 180 with its right edge on 480. In a 320-high window with halfHeight_ 400, a column
// starts at y -80 and ends at 400.
engine::Vec2 VynScroll::startPosition() const {
  if (isRow()) return engine::Vec2(halfWidth_, stripPosition_.y);
  return engine::Vec2(stripPosition_.x, window().height - halfHeight_);
}

engine::Vec2 VynScroll::endPosition() const {
  if (isRow()) return engine::Vec2(window().width - halfWidth_, stripPosition_.y);
  return engine::Vec2(stripPosition_.x, halfHeight_);
}

engine::MenuItem* VynScroll::lockAt(int index) const {
  if (index < 0 || index >= static_cast<int>(locks_.size())) return nullptr;
  return locks_[index].get();
}

// Hides the menu, not the layer, so the layer stays registered for touches.
void VynScroll::applyHidden(bool hidden) { menu_->setVisible(!hidden); }

void VynScroll::touchOff(bool off) {
  // Two switches are needed: the menu handles taps itself, while touchOff_ makes this layer's own
  // touchMoved ignore drags.
  menu_->setTouchEnabled(!off);
  touchOff_ = off;
}

void VynScroll::offScrolling(bool off) { scrollingOff_ = off; }

// Linear moves: the plain easing base passes progress through unchanged.
void VynScroll::moveMenuTo(engine::Vec2 target, float duration) {
  menu_->runAction(engine::ActionEase::create(engine::MoveTo::create(duration, target)));
}

// Runs as a very short action, so the menu has not moved yet when this returns.
void VynScroll::resetPosition() { moveMenuTo(startPosition(), kResetTime); }

void VynScroll::moveToNextPage() { moveMenuTo(endPosition(), kPageMoveTime); }

void VynScroll::moveToPreviousPage() { moveMenuTo(startPosition(), kPageMoveTime); }

void VynScroll::addLock(int from, int to) {
  if (to > fetchCount() || from < 1) {
    engine::log("Invalid Number - Please enter valid range");
    return;
  }
  // addLock(2, 4) shows entries 1 to 3 of locks_. A reversed range such as (4, 2) passes the check
  // above and shows nothing.
  for (int i = from; i <= to; ++i) {
    if (engine::MenuItem* lock = lockAt(i - 1)) lock->setVisible(true);
  }
}

// Counts from 0, unlike addLock: removeLock(2) undoes addLock(3, 3).
void VynScroll::removeLock(int index) {
  if (index < 0 || index >= fetchCount()) {
    engine::log("VynScroll: no item %d to unlock in a strip of %d", index, fetchCount());
    return;
  }
  if (engine::MenuItem* lock = lockAt(index)) lock->setVisible(false);
}

void VynScroll::removeLocks() {
  for (const auto& lock : locks_) {
    if (lock) lock->setVisible(false);
  }
}

void VynScroll::onEnter() {
  Layer::onEnter();
  engine::Director::shared().touchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}

// Undoes the registration made in onEnter, so the layer gets no touches while off stage.
void VynScroll::onExit() {
  engine::Director::shared().touchDispatcher().removeDelegate(this);
  Layer::onExit();
}

bool VynScroll::insideBand(engine::Vec2 point, float extent) {
  const float centre = isRow() ? stripPosition_.y : stripPosition_.x;
  const float across = isRow() ? point.y : point.x;
  bandLow_ = centre - extent;
  bandHigh_ = centre + extent;
  return bandLow_ < across && across < bandHigh_;
}

bool VynScroll::touchBegan(engine::Touch* touch) {
  const engine::Vec2 point = touch->location();
  // The band is half an item to each side: in a row with centre 160 and item height 100, y must
  // lie between 110 and 210, edges excluded. The flag then holds until the release.
  if ((isRow() || isColumn()) && insideBand(point, (isRow() ? itemHeight_ : itemWidth_) * 0.5f)) inBand_ = true;
  lastPoint_ = point;
  // Touches outside the band are claimed too, so that touchEnded runs for them and can still
  // spring the strip back.
  return true;
}

void VynScroll::touchMoved(engine::Touch* touch) {
  if (touchOff_ || !inBand_ || scrollingOff_) return;
  if (!isRow() && !isColumn()) return;
  const engine::Vec2 point = touch->location();
  // Taken before the band test, so a finger outside the band still updates the step. It is
  // previous minus current: a drag from x 200 to 180 gives 20.
  lastStep_ = lastPoint_ - point;
  if (!insideBand(point, (isRow() ? itemHeight_ : itemWidth_) * 0.5f)) return;
  const engine::Vec2 at = menu_->position();
  if (isRow()) {
    menu_->setPosition(engine::Vec2(at.x + point.x - lastPoint_.x, at.y));
  } else {
    menu_->setPosition(engine::Vec2(at.x, at.y + point.y - lastPoint_.y));
  }
  // Not reached while the finger is outside the band, so on its return the strip moves by the
  // whole distance from the last point inside.
  lastPoint_ = point;
}

void VynScroll::touchEnded(engine::Touch* touch) {
  if (!scrollingOff_) {
    const engine::Vec2 point = touch->location();
    const engine::Vec2 at = menu_->position();
    const engine::Size win = window();
    if (isRow()) {
      // With halfWidth_ 300 and a 480-wide window, x 310 springs back to 300 and x 170 to 180. The
      // comparisons are strict, so a strip resting exactly at 300 goes on to the coast test.
      if (at.x > halfWidth_) {
        moveToPreviousPage();
      } else if (at.x < win.width - halfWidth_) {
        moveToNextPage();
      } else if (insideBand(point, itemHeight_)) {
        coast(lastStep_.x);
      }
    } else if (isColumn()) {
      // The tests are reversed from a row's because y grows upward: a column's far end, at
      // halfHeight_, is its highest position.
      if (at.y > halfHeight_) {
        moveToNextPage();
      } else if (at.y < win.height - halfHeight_) {
        moveToPreviousPage();
      } else if (insideBand(point, itemWidth_)) {
        coast(lastStep_.y);
      }
    }
  }
  // Cleared so that a later tap without movement does not coast on this touch's step.
  lastStep_ = engine::Vec2(0, 0);
  inBand_ = false;
}

// Carries the strip on by three times the last move step, in the direction of the flick.
void VynScroll::coast(float step) {
  if (step <= kFlickStep && step >= -kFlickStep) return;
  const engine::Vec2 at = menu_->position();
  // Subtracts because the step is previous minus current: a leftward step of 20 carries the strip
  // 60 further left.
  const engine::Vec2 target = isRow() ? engine::Vec2(at.x - kCoastFactor * step, at.y)
                                      : engine::Vec2(at.x, at.y - kCoastFactor * step);
  menu_->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kCoastTime, target)));
}
