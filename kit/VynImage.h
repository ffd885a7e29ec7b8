#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "kit/VynNodeProperties.h"

// A sprite made from a picture file. Creators leave the anchor at (0.5, 0.5), the scale at 1,
// the opacity at 255, the z-order at 0 and no tag.
class VynImage : public VynNodeProperties<engine::Sprite> {
 public:
  static VynImage* imageAdd(engine::Node* parent, const char* file, float x, float y);
  static VynImage* imageAdd(engine::Node* parent, const char* file);
  static VynImage* imageAdd(const char* file);
  // Null (and nothing leaked) when the frame is null or the sprite cannot be made.
  static VynImage* imageAddWithSpriteFrame(engine::SpriteFrame* frame);
  static VynImage* imageAddWithSpriteFrameName(const char* name);

  // Swaps the picture, keeping the texture rectangle, content size, position, scale and actions.
  void imageChange(const char* file);
  void applyFlipX(bool flip) { setFlipX(flip); }
  void applyFlipY(bool flip) { setFlipY(flip); }
  void applyColor(int r, int g, int b) { setColor(engine::Color3B{lowByte(r), lowByte(g), lowByte(b)}); }
};
