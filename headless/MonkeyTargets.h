#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// What a child sees on the screen and may touch, found in the scene graph: buttons (enabled
// menu items of enabled menus) and things (every other visible picture that is not a
// backdrop), each with its box in window points, cut to the window.
struct MonkeyTargets {
  std::vector<engine::Rect> buttons;
  std::vector<engine::Rect> things;
};

MonkeyTargets findMonkeyTargets(engine::Node* scene, engine::Size window);
