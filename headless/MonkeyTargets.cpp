/*
 * Walks the scene graph from the root and sorts what can be seen into two lists of boxes, parents
 * before their children. Each box is taken to world coordinates and cut to the window before its
 * size is judged. A menu's enabled state is handed down to the nodes below it.
 */
#include "headless/MonkeyTargets.h"

#include <algorithm>

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace {

// A picture covering more of the window than this is a backdrop, not something to pick up.
constexpr float kBackdropShare = 0.5f;
// Boxes smaller than this (in points) cannot be hit on purpose.
constexpr float kSmallestSide = 2;

// A box wholly outside the window gets a side of zero or less and fails the same test. On false
// the box is left as it was.
bool cutToWindow(engine::Rect& box, engine::Size window) {
  const float left = std::max(box.origin.x, 0.0f);
  const float bottom = std::max(box.origin.y, 0.0f);
  const float right = std::min(box.origin.x + box.size.width, window.width);
  const float top = std::min(box.origin.y + box.size.height, window.height);
  if (right - left < kSmallestSide || top - bottom < kSmallestSide) return false;
  box = engine::Rect(left, bottom, right - left, top - bottom);
  return true;
}

engine::Rect worldBox(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  return node->nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

void collect(engine::Node* node, bool menuEnabled, engine::Size window, MonkeyTargets& targets) {
  if (!node->isVisible()) return;
  // The flag is passed by value, so it reaches this menu's subtree and not its siblings.
  if (auto* menu = dynamic_cast<engine::Menu*>(node)) menuEnabled = menu->isEnabled();
  engine::Rect box = worldBox(node);
  if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
    if (menuEnabled && item->isEnabled() && cutToWindow(box, window)) targets.buttons.push_back(box);
  } else if (dynamic_cast<engine::Sprite*>(node) != nullptr && cutToWindow(box, window) &&
             box.size.width * box.size.height < kBackdropShare * window.width * window.height) {
    // In a 320 by 480 window the visible part must be under 76,800 square points to get here.
    targets.things.push_back(box);
  }
  for (engine::Node* child : node->children()) collect(child, menuEnabled, window, targets);
}

}  // namespace

MonkeyTargets findMonkeyTargets(engine::Node* scene, engine::Size window) {
  MonkeyTargets targets;
  if (scene != nullptr) collect(scene, true, window, targets);
  return targets;
}
