#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class VynImage;

// The pictures of one tool of the panel: the button the child picks it from, the tool that
// follows the finger and the caption shown while it is held. Positions are reference units.
struct PanelToolPictures {
  const char* button;
  engine::Vec2 buttonAt;
  const char* tool;
  engine::Vec2 toolAt;
  const char* caption;
  engine::Vec2 captionAt;
  int z;         // of the button and the tool
  int captionZ;
};

// A tool of the panel with its state: 0 in the panel, 1 held, 2 done. The button's pointer is
// kept by the scene, which brings the button in when the tool's step comes.
struct PanelTool {
  explicit PanelTool(VynImage*& sceneButton) : button(sceneButton) {}

  // The button and the tool, at scale s; the caption, hidden until the tool is picked. A scene
  // may make other pictures between the two calls.
  void createButtonAndTool(engine::Node* layer, const PanelToolPictures& pictures);
  void createCaption(engine::Node* layer, const PanelToolPictures& pictures);

  // The button moves to `buttonTaken`, the tool comes under the finger and the caption fades in.
  void take(engine::Vec2 finger, engine::Vec2 buttonTaken, float captionFade);
  // The button goes back to `slot`, the tool to `toolWaiting`, and the caption fades out.
  void giveBack(engine::Vec2 slot, engine::Vec2 toolWaiting, float captionFade);

  bool waiting() const { return state == 0; }
  bool held() const { return state == 1; }
  bool done() const { return state == 2; }

  VynImage*& button;
  VynImage* tool = nullptr;
  VynImage* caption = nullptr;
  int state = 0;
};
