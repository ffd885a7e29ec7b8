/*
 * Turns raw touch events into position and gesture callbacks. touchesBegan() stores the start
 * point and time, touchesMoved() marks the touch as moved, and touchesEnded() tries a swipe first,
 * then a long tap, and otherwise counts a tap. The verdict on taps is left to tapHandler(), which
 * runs after the double-tap wait and reads the state the last touches left. Events with an empty
 * set are ignored.
 */
#include "gestures/XTLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"

XTLayer::XTLayer()
    : xtSwipeDirection(SwipeRight),
      xtSwipeMinDistance(30),
      xtSwipeMaxTime(500),
      xtLongTapTime(2000),
      xtDoubleTapWait(250),
      xtTouchHasMoved(false),
      xtTouchTime(0),
      xtTapCount(0) {}

long XTLayer::millisecondNow() {
  const engine::TimeOfDay now = engine::timeOfDay();
  return now.seconds * 1000 + now.microseconds / 1000;
}

engine::Array* XTLayer::xtAllTouchextromSet(const engine::TouchSet& touches) {
  engine::Array* all = engine::Array::create();
  for (engine::Touch* touch : touches) all->addObject(touch);
  return all;
}

// The set must not be empty, since index 0 is read without a check; the three touch handlers
// return early for that reason.
engine::Vec2 XTLayer::firstTouchLocation(const engine::TouchSet& touches) const {
  auto* touch = static_cast<engine::Touch*>(xtAllTouchextromSet(touches)->objectAtIndex(0));
  const engine::Vec2 window = engine::Director::shared().convertToGL(touch->locationInView());
  return convertToNodeSpace(window);
}

void XTLayer::touchesBegan(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  xtTouchHasMoved = false;
  xtTouchTime = static_cast<int>(millisecondNow());
  const engine::Vec2 point = firstTouchLocation(touches);
  xtTouchStart = point;
  xtGestureStart = point;
  xtTouchesBegan(point);
  xtTouchesBegan(touches, nullptr);
}

void XTLayer::touchesMoved(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  xtTouchHasMoved = true;
  const engine::Vec2 point = firstTouchLocation(touches);
  xtTouchMove = point;
  xtTouchesMoved(point);
  xtTouchesMoved(touches, nullptr);
}

void XTLayer::touchesEnded(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  const int elapsed = static_cast<int>(millisecondNow() - xtTouchTime);
  // Stored before recogniseSwipe(), which measures from it, and kept for tapHandler(), which
  // reports it after the wait.
  xtTouchEnd = firstTouchLocation(touches);

  if (!recogniseSwipe(elapsed)) {
    if (elapsed >= xtLongTapTime) {
      xtLongTapGesture(xtTouchEnd);
    } else {
      // Only the first tap starts the wait. Further taps just raise the count, so they do not
      // extend it.
      if (xtTapCount == 0) {
        xtTouchTime = static_cast<int>(millisecondNow());
        // xtDoubleTapWait is a float, so 250 / 1000 gives 0.25 and not an integer 0.
        schedule(engine::timerSelector(&XTLayer::tapHandler), xtDoubleTapWait / 1000, 1, 0);
      }
      xtTapCount += 1;
    }
  }
  xtTouchesEnded(xtTouchEnd);
  xtTouchesEnded(touches, nullptr);
}

// Looks at the start and end points only, not at the path between them. The axis with the longer
// travel decides, and an exact diagonal matches neither branch, so it is no swipe. The threshold
// is a share of the window side: at a height of 480 and 30 percent, a vertical travel must exceed
// 144 points.
bool XTLayer::recogniseSwipe(int elapsed) {
  const engine::Size win = engine::Director::shared().winSize();
  const float dx = xtGestureStart.x - xtTouchEnd.x;
  const float dy = xtGestureStart.y - xtTouchEnd.y;
  const float ax = std::fabs(dx);
  const float ay = std::fabs(dy);
  // Percentages in double, multiplied before dividing, so that a travel of exactly the
  // threshold (96 of 320 points is 30 %) compares equal to it instead of just above.
  const bool quick = elapsed < xtSwipeMaxTime;
  // A swipe that begins and ends within one millisecond counts as lasting one.
  const double duration = std::max(elapsed, 1);
  if (ax > ay && 100.0 * ax / win.width > xtSwipeMinDistance && quick) {
    // dx is start minus end, so a touch from x = 50 to x = 200 gives -150, a swipe to the right.
    xtSwipeDirection = dx < 0 ? SwipeRight : SwipeLeft;
    // Speed is in points per millisecond: 150 points in 300 ms is 0.5.
    xtSwipeGesture(xtSwipeDirection, ax, static_cast<float>(ax / duration));
    return true;
  }
  if (ax < ay && 100.0 * ay / win.height > xtSwipeMinDistance && quick) {
    xtSwipeDirection = dy < 0 ? SwipeUp : SwipeDown;
    xtSwipeGesture(xtSwipeDirection, ay, static_cast<float>(ay / duration));
    return true;
  }
  return false;
}

void XTLayer::tapHandler(float) {
  unschedule(engine::timerSelector(&XTLayer::tapHandler));
  if (xtTapCount == 1) {
    xtTapCount = 0;
    // A touch that moved too little for a swipe is not reported as a single tap, although it still
    // counts towards a double tap.
    if (!xtTouchHasMoved) xtTapGesture(xtTouchEnd);
  } else if (xtTapCount == 2) {
    xtTapCount = 0;
    xtDoubleTapGesture(xtTouchEnd);
  } else {
    xtTapCount = 0;
  }
}

// A subclass that overrides one of two overloads hides the other for calls by name, but the
// virtual calls made above still reach both.
void XTLayer::xtTouchesBegan(const engine::TouchSet&, engine::Ref*) {}
void XTLayer::xtTouchesMoved(const engine::TouchSet&, engine::Ref*) {}
void XTLayer::xtTouchesEnded(const engine::TouchSet&, engine::Ref*) {}
void XTLayer::xtTouchesBegan(engine::Vec2) {}
void XTLayer::xtTouchesMoved(engine::Vec2) {}
void XTLayer::xtTouchesEnded(engine::Vec2) {}
void XTLayer::xtTapGesture(engine::Vec2) {}
void XTLayer::xtDoubleTapGesture(engine::Vec2) {}
void XTLayer::xtLongTapGesture(engine::Vec2) {}
void XTLayer::xtSwipeGesture(XTTouchDirection, float, float) {}
