#pragma once

#include "engine/scene/Layer.h"
#include "kit/VynNodeProperties.h"

// A plain layer or a colour layer. A plain layer is a colour layer with nothing to draw.
class VynLayer : public VynNodeProperties<engine::LayerColor> {
 public:
  static VynLayer* layerAdd(engine::Node* parent);
  static VynLayer* layerAdd(engine::Node* parent, int r, int g, int b, int a);
  static VynLayer* layerAdd(engine::Node* parent, int r, int g, int b, int a, float width, float height);

  void applyContentSize(float width, float height) { setContentSize(engine::Size(width, height)); }
  // The visibility flag as it is.
  bool checkHidden() const { return isVisible(); }
  bool checkTouchEnabled() const { return isTouchEnabled(); }
  engine::Vec2 VynconvertToNodeSpace(const engine::Vec2& worldPoint) const { return convertToNodeSpace(worldPoint); }
};
