#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "phases/hello_world/HelloWorldTool.h"

namespace hello_world {

// The drill: it flickers between its two pictures while held, and on the tooth the drilled spot
// grows with its progress while its sound loops. drillstate is 0 not yet arrived, 1 in the
// panel, 2 held, 3 done; a give-back keeps the progress. Done once the spot is drilled.
class Drill : public HelloWorldTool {
 public:
  explicit Drill(Scene& scene) : HelloWorldTool(scene) {}

  void onTouchBegan() override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded() override;

  // The button comes to the panel, once.
  void functioncreatedrill();
  void functioncreatedrillframes();

  int drillstate = 0;
  float drillprogress = 0;
  // The looping sound plays at most once per grab.
  bool drillsoundon = false;
  VynImage* drillbtn = nullptr;
  VynImage* drilltool = nullptr;
  VynImage* drillcaption = nullptr;
  VynImage* drilledmark = nullptr;
  engine::RefPtr<engine::Array> drillframes;  // the drill's two pictures, by name

 private:
  void pickdrill();
  void dragdrill();
  void flickerdrill();
  void finishdrill();
  void releasedrill();
  void startdrillsound();
  void stopdrillsound();

  static constexpr int kDrillFlickerTag = 4711;
};

}  // namespace hello_world
