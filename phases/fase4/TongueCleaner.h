#pragma once

#include <functional>

#include "phases/Fase4Layout.h"
#include "phases/fase4/Fase4Steps.h"

class VynImage;

namespace fase4 {

// The tongue cleaner: rubbed over the coated tongue, it fades the tongue dirt a step per move.
// tonguestate is 0 in the panel, 1 held, 2 done. Done once the dirt is gone.
class TongueCleaner {
 public:
  // `toolsoundon` is the scene's flag of the held tool's looping sound.
  TongueCleaner(Scene& scene, int& toolsoundon) : scene_(scene), toolsoundon_(toolsoundon) {}
  TongueCleaner(const TongueCleaner&) = delete;
  TongueCleaner& operator=(const TongueCleaner&) = delete;

  // The touch steps, which test the cleaner's own state only.
  void onTouchBegan();
  void onTouchMoved();
  void onTouchEnded();
  void whenDone(std::function<void()> next) { done_ = std::move(next); }

  int tonguestate = 0;
  int tonguedirtcount = kTongueDirtStart;
  VynImage* tonguecleanerbtn = nullptr;
  VynImage* tonguecleanertool = nullptr;
  VynImage* tonguecleanercaption = nullptr;

 private:
  void pickTongueCleaner();
  void dragTongueCleaner();
  void finishTongueCleaner();
  void releaseTongueCleaner();

  Scene& scene_;
  int& toolsoundon_;
  std::function<void()> done_;
};

}  // namespace fase4
