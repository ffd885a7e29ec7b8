#pragma once

#include "engine/base/Selectors.h"
#include "phases/fase3/Fase3Steps.h"

class VynImage;

namespace fase3 {

// Fase3's dirt remover: a cotton pad that wipes the six dirt patches, soiling as it goes, and is
// thrown into the dustbin when the finger lifts; a fresh one comes with the next pick.
// dirtremoverstate is 0 in the panel, 1 held, 2 done (every patch wiped).
class CottonPad {
 public:
  // `toolsoundon` is the scene's flag of the held tool's looping sound; `sinkTimer` is the
  // scene's once-timer that lets a thrown pad sink through the dustbin.
  CottonPad(Scene& scene, int& toolsoundon, engine::TimerSelector sinkTimer)
      : scene_(scene), toolsoundon_(toolsoundon), sinkTimer_(sinkTimer) {}
  CottonPad(const CottonPad&) = delete;
  CottonPad& operator=(const CottonPad&) = delete;

  // The touch steps, which test the pad's own state only.
  void onTouchBegan();
  void onTouchMoved();
  void onTouchEnded();

  // The button slides in to the panel with the arrival sound.
  void arriveInPanel();
  // Every dirt counter full again.
  void resetDirt();
  // The thrown pad sinks between the dustbin's halves.
  void sinkIntoDustbin();

  int dirtremoverstate = 0;
  float dirtalpha[6] = {};
  float cottondirt = 0;

  VynImage* dirtremoverbtn = nullptr;
  VynImage* cottonclean = nullptr;
  VynImage* cottondirty = nullptr;
  VynImage* dirtremovercaption = nullptr;

 private:
  void pickdirtremover();
  void dragdirtremover();
  void finishdirtremover();
  void throwpad();
  VynImage* dirtpatch(int index) const;

  Scene& scene_;
  int& toolsoundon_;
  engine::TimerSelector sinkTimer_;
};

}  // namespace fase3
