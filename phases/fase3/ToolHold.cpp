/*
 * Frames the holding of a tool: pickUp enters tool-hold mode and holds the random faces, and
 * putBack undoes both; faceOnPick settles the face.
 */
#include "phases/fase3/ToolHold.h"

#include "kit/VynSound.h"

namespace fase3 {

void faceOnPick(Scene& scene) {
  scene.stopactions();
  scene.functiontounganimation(true);
  scene.swellanimation();
}

void pickUp(Scene& scene) {
  VynSound::playEffect("Object Select.m4a");
  scene.entertoolholdmode();
  scene.holdRandomExpressions();
}

void putBack(Scene& scene) {
  scene.leavetoolholdmode();
  scene.resumeRandomExpressions();
}

}  // namespace fase3
