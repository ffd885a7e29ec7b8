#pragma once

#include "engine/base/Geometry.h"
#include "patient/FaceScene.h"
#include "phases/PhaseScene.h"
#include "phases/ScenePictures.h"

namespace engine {
class Node;
}
class VynImage;

// The steps Fase4 and its tools share.
namespace fase4 {

using Scene = PhaseScene<FaceScene>;

// A button slides in to its slot.
void slideIn(VynImage* button, engine::Vec2 slot);
// Each fade replaces the one before, so a quick pick after a release still ends fully shown.
void showCaption(VynImage* caption);
void hideCaption(VynImage* caption);
using scene_pictures::placeAt;
// Whether `point` (window points) lies on the sprite.
bool hits(const VynImage* sprite, engine::Vec2 point);
// Stops the random face and blinks, with the normal face `normalAfter` seconds later and the
// next random face 6 s later.
void blinkAndRest(Scene& scene, float normalAfter);
// The hair back at its rest, the left ear still.
void hairToRest(Scene& scene);
// A particle system shown for `shows` seconds, then hidden, then (after `leaves` seconds on its
// way to `away`, when given) taken off the scene, so repeated effects keep the scene's size.
void removeWhenSpent(engine::Node* effect, float shows);
void removeWhenSpent(engine::Node* effect, float shows, float leaves, engine::Vec2 away);
// Uniform random numbers from the engine's source: in [0, 1] for sizes and times, in [0, 1) for
// places.
float unitClosed();
float unitOpen();

}  // namespace fase4
