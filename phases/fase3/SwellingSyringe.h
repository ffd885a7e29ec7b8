#pragma once

#include <functional>

#include "engine/input/TouchDelegate.h"
#include "phases/Fase3Layout.h"
#include "phases/fase3/Fase3Steps.h"

namespace engine {
class Touch;
}
class VynImage;

namespace fase3 {

// Fase3's syringe: dragged onto a swelling its needle goes in, and each downward pull on the
// plunger fills it a little and shrinks the swelling until it is drained; one swelling per
// insertion. syringestate is 0 in the panel, 1 held, 2 in a swelling; each swelling is
// 0 untreated, 1 syringe in, 2 drained. Done once both swellings are drained.
class SwellingSyringe {
 public:
  explicit SwellingSyringe(Scene& scene) : scene_(scene) {}
  SwellingSyringe(const SwellingSyringe&) = delete;
  SwellingSyringe& operator=(const SwellingSyringe&) = delete;

  // The touch steps, which test the syringe's own state only.
  void onTouchBegan();
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded();
  // What the scene does once both swellings are drained.
  void whenDrained(std::function<void()> next) { drained_ = std::move(next); }

  // The button slides in to the panel.
  void arriveInPanel();
  // The four syringe parts at horizontal position `x` (reference units), shown or hidden.
  void function_show_hide_injection(bool show, float x);
  bool swellingsdrained() const { return leftswellstate == 2 && rightswellstate == 2; }

  int syringestate = 0;
  int leftswellstate = 0;
  int rightswellstate = 0;
  float syringefill = 0;
  float leftswellscale = 1.0f;
  float rightswellscale = 1.0f;

  VynImage* swellremoverbtn = nullptr;
  VynImage* swellremovercaption = nullptr;
  VynImage* leftinjectmark = nullptr;
  VynImage* rightinjectmark = nullptr;
  VynImage* syringebarrel = nullptr;
  VynImage* syringeneedle = nullptr;
  VynImage* syringefluid = nullptr;
  VynImage* syringeplunger = nullptr;

 private:
  enum class Side { Left, Right };

  void picksyringe();
  void dragsyringe();
  void insertsyringe(Side side);
  void pullplunger(Side side, const engine::Touch& touch);
  void drainswelling(Side side);
  void releasesyringe();
  void placesyringe(Vec2 barrel, Vec2 needle, Vec2 fluid, Vec2 plunger);
  bool hit(const VynImage* sprite) const;
  static bool reaches(const VynImage* sprite, const SwellingTarget& target);

  Scene& scene_;
  std::function<void()> drained_;
};

}  // namespace fase3
