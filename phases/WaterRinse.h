#pragma once

#include "patient/FaceScene.h"
#include "phases/PhaseScene.h"

class WaterTools;

// A scene's rinse: its shower and water remover (WaterTools) with what the scene adds to each of
// their steps (the patient's faces, tool-hold mode, the tool that comes next). Touches reach the
// two tools the same way in every scene: the shower can be picked while it waits in the panel,
// the water remover once the shower is done, and the tool held works under the finger until it
// is let go.
class WaterRinse {
 public:
  using Scene = PhaseScene<FaceScene>;

  virtual ~WaterRinse() = default;
  WaterRinse(const WaterRinse&) = delete;
  WaterRinse& operator=(const WaterRinse&) = delete;

  // The touch steps, which test the two water tools' own states only.
  void onTouchBegan();
  void onTouchMoved();
  void onTouchEnded();

 protected:
  WaterRinse(Scene& scene, WaterTools& water) : scene_(scene), water_(water) {}

  Scene& scene_;
  WaterTools& water_;

 private:
  // The scene's side of each step; a drag that ends its tool's work calls the matching finish.
  virtual void pickShower() = 0;
  virtual void dragShower() = 0;
  virtual void releaseShower() = 0;
  virtual void pickWaterRemover() = 0;
  virtual void dragWaterRemover() = 0;
  virtual void releaseWaterRemover() = 0;
};
