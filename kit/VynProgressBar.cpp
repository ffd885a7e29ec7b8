/*
 * Assembles a one-state progress timer as a rotated bar and leaves attaching it to the caller.
 */
#include "kit/VynProgressBar.h"

#include "common/Layout.h"

VynProgressTimerMulti* VynProgressBar::addProgressBar(const char* file, float low, float high, float percentage,
                                                      engine::Vec2 position) {
  VynProgressTimerMulti* timer = VynProgressTimerMulti::create();
  // Comes before the other settings because adding the first state initialises the timer again,
  // and because setPercentage compares against this state's range.
  timer->addState(low, high, file, 255);
  timer->setType(engine::ProgressTimer::Type::Bar);
  timer->setRotation(90);
  timer->setBarChangeRate(engine::Vec2(1, 0));
  timer->setMidpoint(engine::Vec2(1, 1));
  timer->setPercentage(percentage);
  timer->setScale(layout::refScale(1));
  timer->setPosition(position);
  return timer;
}
