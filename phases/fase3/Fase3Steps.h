#pragma once

#include "engine/base/Geometry.h"
#include "patient/FaceScene.h"
#include "phases/PhaseScene.h"
#include "phases/ScenePictures.h"

namespace engine {
class Node;
}
class VynImage;

// The steps Fase3 and its tools share.
namespace fase3 {

using Scene = PhaseScene<FaceScene>;

// A tool is picked: the pick sound, tool-hold mode and no random face while it is held.
void pickUpFrame(Scene& scene);
// A tool is put back or done: the frame back and the random faces again.
void putBackFrame(Scene& scene);
// The face stops what it does; the tongue and the swelling go on.
void faceOnPick(Scene& scene);
// A button slides in to its slot.
void slideIn(VynImage* button, engine::Vec2 slot);
// Each fade replaces the one before, so a quick pick after a release still ends fully shown.
void showCaption(VynImage* caption, float fade);
void hideCaption(VynImage* caption, float fade);
using scene_pictures::placeAt;
// Whether `point` (window points) lies on the sprite.
bool hits(const VynImage* sprite, engine::Vec2 point);

}  // namespace fase3
