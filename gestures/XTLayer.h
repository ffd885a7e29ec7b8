#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Layer.h"

// A layer that turns the first touch of each multi-touch event into begin / move / end callbacks
// in its own coordinates, and classifies every finished touch as a swipe, a long tap, a tap or a
// double tap. Subclasses override the xt… callbacks they need; all of them do nothing here.
//
// The engine has no event object: the `event` argument of the set-based callbacks is always null.
// A subclass still has to switch touches on (setTouchEnabled(true)) to receive anything.
class XTLayer : public engine::Layer {
 public:
  enum XTTouchDirection { SwipeRight = 0, SwipeLeft = 1, SwipeDown = 2, SwipeUp = 3 };

  XTLayer();

  // The engine's time of day in whole milliseconds.
  static long millisecondNow();
  // Every touch of the set, in set order, in a new autoreleased array.
  static engine::Array* xtAllTouchextromSet(const engine::TouchSet& touches);
  // Ends the double-tap wait: reports a single or a double tap, or nothing for three and more.
  void tapHandler(float dt);

  virtual void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref* event);
  virtual void xtTouchesMoved(const engine::TouchSet& touches, engine::Ref* event);
  virtual void xtTouchesEnded(const engine::TouchSet& touches, engine::Ref* event);
  virtual void xtTouchesBegan(engine::Vec2 position);
  virtual void xtTouchesMoved(engine::Vec2 position);
  virtual void xtTouchesEnded(engine::Vec2 position);
  virtual void xtTapGesture(engine::Vec2 position);
  virtual void xtDoubleTapGesture(engine::Vec2 position);
  virtual void xtLongTapGesture(engine::Vec2 position);
  virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed);

  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;

 protected:
  XTTouchDirection xtSwipeDirection;
  float xtSwipeMinDistance;  // percent of the window width or height a swipe must exceed
  float xtSwipeMaxTime;      // milliseconds a swipe must stay under
  float xtLongTapTime;       // milliseconds a long tap lasts at least
  float xtDoubleTapWait;     // milliseconds to wait for a second tap
  engine::Vec2 xtTouchStart;
  engine::Vec2 xtGestureStart;
  engine::Vec2 xtTouchMove;
  engine::Vec2 xtTouchEnd;
  bool xtTouchHasMoved;
  int xtTouchTime;
  int xtTapCount;

 private:
  // The first touch of the set in this layer's coordinates.
  engine::Vec2 firstTouchLocation(const engine::TouchSet& touches) const;
  bool recogniseSwipe(int elapsed);
};
