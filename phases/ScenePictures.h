#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class VynImage;

// Pictures the treatment scenes lay on their layer.
namespace scene_pictures {

// A picture at a reference position, at scale s, with its z-order.
VynImage* add(engine::Node* layer, const char* picture, engine::Vec2 ref, int z);
// The same with its anchor point.
VynImage* addAnchored(engine::Node* layer, const char* picture, engine::Vec2 ref, engine::Vec2 anchor, int z);
// The clinic background stretched over the page, and the tool panel over it.
void addClinicAndPanel(engine::Node* layer);

}  // namespace scene_pictures
