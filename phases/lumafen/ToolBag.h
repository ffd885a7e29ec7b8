#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "kit/VynButtonImage.h"

class VynButton;
class VynImage;

namespace lumafen {

// The tool bag and the four tool buttons that come out of it and go back in. While the buttons
// move, the bag shows it is busy (its cover away, its "on" picture); a held tool's button is
// blank and gets its own picture back after the release. The waits between these steps are the
// scene's timers: the bag only says what each step shows.
//
// Tools are numbered 1 cotton stick, 2 tube, 3 laser, 4 drill.
class ToolBag {
 public:
  static constexpr int kTools = 4;

  // The bag (a button whose tap calls `onTap` on the scene), its cover and the four buttons,
  // small and hidden in the bag, on the scene's layer.
  template <class Scene>
  void create(Scene* scene, void (Scene::*onTap)(engine::Ref*)) {
    create(scene, VynButtonImage::imageAdd("setting_off.png", "setting_off.png", scene, onTap));
  }

  enum class Move { None, ComeOut, GoIn };
  // A tap on the bag: every motion of the bag and the buttons stops, the bag jellies and
  // toggles, and says where the buttons go now.
  Move toggle();
  // The buttons come out to their places, or go back in, each with its own waits.
  void comeOut();
  void goIn();
  // The bag while the buttons move, and between movements.
  void showMoving();
  void showResting();

  // Every button with its own picture; the held tool's button blank.
  void resetButtonPictures();
  void blank(int tool);
  // The released tool's button gets its picture back; false when no tool was released.
  bool restoreReleased();

  int bagopen = 1;       // 1 while the bag is open: its buttons are out or on their way out
  int releasedtool = 0;  // the tool whose button waits for its picture, 0 none
  VynButtonImage* bagitem = nullptr;
  VynButton* bagmenu = nullptr;
  VynButtonImage* bagcover = nullptr;
  VynButton* bagcovermenu = nullptr;
  VynImage* buttons[kTools] = {};  // cotton stick, tube, laser, drill

 private:
  void create(engine::Node* layer, VynButtonImage* item);
  VynImage* button(int tool) const { return buttons[tool - 1]; }
};

}  // namespace lumafen
