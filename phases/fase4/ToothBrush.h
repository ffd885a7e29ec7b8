#pragma once

#include <functional>

#include "engine/particles/ParticleSystem.h"
#include "phases/Fase4Layout.h"
#include "phases/fase4/Fase4Steps.h"

class VynImage;

namespace fase4 {

class Foam;

// The tooth brush: its head (the face's inject mark, moved with it) soaps every bubble it
// covers, with the sponge particles there, until enough bubbles are full. brushstate is 0 in
// the panel, 1 held, 2 done. Done once the teeth are foamy.
class ToothBrush {
 public:
  // `toolsoundon` is the scene's flag of the held tool's looping sound.
  ToothBrush(Scene& scene, Foam& foam, int& toolsoundon) : scene_(scene), foam_(foam), toolsoundon_(toolsoundon) {}
  ToothBrush(const ToothBrush&) = delete;
  ToothBrush& operator=(const ToothBrush&) = delete;

  // The touch steps, which test the brush's own state only.
  void onTouchBegan();
  void onTouchMoved();
  void onTouchEnded();
  void whenDone(std::function<void()> next) { done_ = std::move(next); }

  // The sponge particles, parked beside the page.
  void createSponge();
  // The button slides in to the panel with the arrival sound.
  void arriveInPanel();

  int brushstate = 0;
  VynImage* toothbrushbtn = nullptr;
  VynImage* toothbrushtool = nullptr;
  VynImage* toothbrushcaption = nullptr;
  engine::ParticleSystem* spongeparticles = nullptr;

 private:
  void pickBrush();
  void dragBrush();
  void finishBrush();
  void releaseBrush();
  engine::Vec2 brushhead() const;

  Scene& scene_;
  Foam& foam_;
  int& toolsoundon_;
  std::function<void()> done_;
};

}  // namespace fase4
