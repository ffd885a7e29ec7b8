#pragma once

#include <cstddef>

#include "engine/actions/Action.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class VynImage;

// Pictures the treatment scenes lay on their layer.
namespace scene_pictures {

// A picture at a reference position, at scale s, with its z-order.
VynImage* add(engine::Node* layer, const char* picture, engine::Vec2 ref, int z);
// Moves a node to a reference position.
void placeAt(engine::Node* node, engine::Vec2 ref);
// A move to a reference position over `duration` seconds.
engine::ActionInterval* moveTo(engine::Vec2 ref, float duration);
// The picture names of a frame animation, in order.
engine::Array* frameNames(const char* const* names, std::size_t count);
template <std::size_t N>
engine::Array* frameNames(const char* const (&names)[N]) {
  return frameNames(names, N);
}
// A square of the reference page that a tool must reach: its corner in reference units, its
// side in window points.
struct TargetSquare {
  engine::Vec2 corner;
  float side;
};
// Whether the node's bounding box touches the square.
bool reaches(const engine::Node* node, const TargetSquare& target);
// The clinic background stretched over the page, and the tool panel over it.
void addClinicAndPanel(engine::Node* layer);

}  // namespace scene_pictures
