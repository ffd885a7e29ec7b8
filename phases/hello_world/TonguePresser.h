#pragma once

#include "phases/hello_world/HelloWorldTool.h"

namespace hello_world {

// The tongue presser: dragged onto the tongue, it presses it down; a moment later it leaves.
// tonguepressstate is 0 not yet arrived, 1 in the panel, 2 held, 3 done. Done once it is
// applied; the scene says when it leaves.
class TonguePresser : public HelloWorldTool {
 public:
  explicit TonguePresser(Scene& scene) : HelloWorldTool(scene) {}

  void onTouchBegan() override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded() override;

  // First call: the presser arrives. Once it is applied: it leaves the page.
  void functioncreatetonguepress();
  void functionsettonguepressposition();
  void functionmove_tonguepress_to_panel();
  void functiontonguepressaction();

  int tonguepressstate = 0;
  VynImage* tonguepressbtn = nullptr;
  VynImage* tonguepresstool = nullptr;
  VynImage* tonguepresscaption = nullptr;
  VynImage* tonguepressoutline = nullptr;

 private:
  void picktonguepress();
  void dragtonguepress();
  void releasetonguepress();
};

}  // namespace hello_world
