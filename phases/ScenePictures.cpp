/*
 * Turns reference-page positions and scales into window points for pictures, moves and hit tests,
 * so callers can give positions in reference units.
 */
#include "phases/ScenePictures.h"

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynImage.h"
#include "kit/VynString.h"

namespace scene_pictures {

VynImage* add(engine::Node* layer, const char* picture, engine::Vec2 ref, int z) {
  const engine::Vec2 at = layout::refPoint(ref.x, ref.y);
  VynImage* image = VynImage::imageAdd(layer, picture, at.x, at.y);
  image->applyScale(layout::refScale(1));
  layer->reorderChild(image, z);
  return image;
}

void placeAt(engine::Node* node, engine::Vec2 ref) { node->setPosition(layout::refPoint(ref.x, ref.y)); }

engine::ActionInterval* moveTo(engine::Vec2 ref, float duration) {
  return VynMoveTo::applyMove(duration, layout::refX(ref.x), layout::refY(ref.y));
}

engine::Array* frameNames(const char* const* names, std::size_t count) {
  VynArray* array = VynArray::create();
  for (std::size_t i = 0; i < count; ++i) {
    VynString* name = VynString::string(names[i]);
    array->addObject(name);
    // The array keeps the name alive from here on; this drops the reference held by the loop.
    name->release();
  }
  return array;
}

bool reaches(const engine::Node* node, const TargetSquare& target) {
  // Only the corner follows the page scale; the side is taken as window points, so the square
  // keeps its size on every window.
  const engine::Rect square(layout::refX(target.corner.x), layout::refY(target.corner.y), target.side, target.side);
  return node->boundingBox().intersectsRect(square);
}

void addClinicAndPanel(engine::Node* layer) {
  VynImage* background = add(layer, "fase1_bg_ipad.jpg", {384, 512}, 0);
  // Replaces the uniform scale that add() set, so the background fills the page on both axes even
  // when their scales differ.
  background->applyScaleX(layout::refScaleX(1));
  background->applyScaleY(layout::refScaleY(1));
  add(layer, "Button_Panel.png", {384, 75}, 13);
}

}  // namespace scene_pictures
