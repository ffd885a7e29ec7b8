#pragma once

#include "phases/hello_world/HelloWorldTool.h"

namespace hello_world {

// The skin wrapper: dragged onto the lips, it wraps the top skin back. skinwrapperstate is 0 not
// yet arrived, 1 in the panel, 2 held, 3 done. Done once it is applied.
class SkinWrapper : public HelloWorldTool {
 public:
  explicit SkinWrapper(Scene& scene) : HelloWorldTool(scene) {}

  void onTouchBegan() override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded() override;

  // The button comes to the panel, once.
  void functioncreateskinwrapper();
  void functionsetskinwrapperposition();
  void functionmove_skinwrappper_to_panel();
  void functionskinwrapperaction();

  int skinwrapperstate = 0;
  VynImage* skinwrapperbtn = nullptr;
  VynImage* skinwrappertool = nullptr;
  VynImage* skinwrappercaption = nullptr;
  VynImage* skinwrapperoutline = nullptr;

 private:
  void pickskinwrapper();
  void dragskinwrapper();
  void releaseskinwrapper();
};

}  // namespace hello_world
