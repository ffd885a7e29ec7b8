/*
 * Draws each wipe in two layers: one scene goes straight to the renderer, and the other is
 * captured as a picture and laid over it through a mesh. The shared drawEffect clamps the progress
 * and passes it to the subclass's addRegion, which puts the part of the cut scene that shows into
 * the mesh. A subclass therefore supplies the geometry of one shape and, through incomingIsCut,
 * may swap which scene is cut.
 */
#include "engine/transitions/ProgressTransitions.h"

#include <algorithm>

#include "engine/render/WindowMesh.h"

namespace engine {
namespace {

// The same rectangle serves as target and source, so the picture is cropped in place and not
// scaled. In an 800 by 600 window a share of 0.5 gives 400 by 300 at (200, 150).
void addCentredRect(WindowMesh& mesh, float share) {
  const Size window = mesh.window();
  const float w = window.width * share;
  const float h = window.height * share;
  const Rect region(window.width / 2 - w / 2, window.height / 2 - h / 2, w, h);
  mesh.addRect(region, region, opacityColor(255));
}

}  // namespace

void ProgressWipeTransition::drawEffect(Renderer& renderer, const AffineTransform& toWorld) {
  const bool incomingCut = incomingIsCut();
  drawDirectly(renderer, incomingCut ? outgoing() : incoming(), toWorld);
  WindowMesh region(window());
  addRegion(region, std::clamp(progress(), 0.0f, 1.0f));
  // With no region, no part of the cut scene would show, so it isn't captured at all.
  if (region.empty()) return;
  drawPicture(renderer, incomingCut ? captureIncoming(renderer) : captureOutgoing(renderer), region.vertices(),
              toWorld);
}

ProgressTransition* ProgressTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ProgressTransition>(duration, incoming);
}
void ProgressTransition::addRegion(WindowMesh& mesh, float t) const {
  // Angles are degrees clockwise from twelve o'clock. At t = 0.25 the sector left runs from 45 to
  // 315; at 1 both ends meet at 180.
  mesh.addSector(180 * t, 360 - 180 * t, opacityColor(255));
}

ProgressHorizontalTransition* ProgressHorizontalTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ProgressHorizontalTransition>(duration, incoming);
}
void ProgressHorizontalTransition::addRegion(WindowMesh& mesh, float t) const {
  const Size window = mesh.window();
  if (t >= 1) return;
  // At t = 0.25 in a window 800 wide, the outgoing scene keeps x from 200 to 800.
  const Rect region(window.width * t, 0, window.width * (1 - t), window.height);
  mesh.addRect(region, region, opacityColor(255));
}

ProgressVerticalTransition* ProgressVerticalTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ProgressVerticalTransition>(duration, incoming);
}
void ProgressVerticalTransition::addRegion(WindowMesh& mesh, float t) const {
  const Size window = mesh.window();
  if (t >= 1) return;
  // Since y grows upwards, a region fixed at 0 with a falling height clears the top first.
  const Rect region(0, 0, window.width, window.height * (1 - t));
  mesh.addRect(region, region, opacityColor(255));
}

ProgressInOutTransition* ProgressInOutTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ProgressInOutTransition>(duration, incoming);
}
void ProgressInOutTransition::addRegion(WindowMesh& mesh, float t) const {
  if (t > 0) addCentredRect(mesh, t);
}

ProgressOutInTransition* ProgressOutInTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ProgressOutInTransition>(duration, incoming);
}
void ProgressOutInTransition::addRegion(WindowMesh& mesh, float t) const {
  if (t < 1) addCentredRect(mesh, 1 - t);
}

ProgressRadialCCWTransition* ProgressRadialCCWTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ProgressRadialCCWTransition>(duration, incoming);
}
void ProgressRadialCCWTransition::addRegion(WindowMesh& mesh, float t) const {
  // The end angle falls towards 0: at t = 0.25 the sector from 270 to 360 is already uncovered.
  mesh.addSector(0, 360 * (1 - t), opacityColor(255));
}

ProgressRadialCWTransition* ProgressRadialCWTransition::create(float duration, Scene* incoming) {
  return createTransitionOfType<ProgressRadialCWTransition>(duration, incoming);
}
void ProgressRadialCWTransition::addRegion(WindowMesh& mesh, float t) const {
  mesh.addSector(360 * t, 360, opacityColor(255));
}

}  // namespace engine
