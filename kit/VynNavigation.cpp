/*
 * Passes scene changes, pausing and ending on to the shared director. The timed presentView adds a
 * step: it wraps the scene in a transition and gives the director that transition instead of the
 * scene.
 */
#include "kit/VynNavigation.h"

#include "engine/director/Director.h"
#include "engine/transitions/TransitionKind.h"
#include "engine/transitions/TransitionScene.h"

namespace {
engine::Director& director() { return engine::Director::shared(); }
}  // namespace

void VynNavigation::presentView(engine::Scene* scene, int kind, float duration) {
  // Checked before the cast below, which maps kind to the engine's enum by number alone. 33 is the
  // last kind accepted; 34, -1 or a null scene leaves the running scene in place.
  if (!scene || kind < 0 || kind > VynTransitionZoomFlipY) return;
  engine::Scene* transition = engine::createTransition(static_cast<engine::TransitionKind>(kind), duration, scene);
  if (transition) director().replaceScene(transition);
}

void VynNavigation::presentView(engine::Scene* scene) { director().replaceScene(scene); }
void VynNavigation::pushView(engine::Scene* scene) { director().pushScene(scene); }
void VynNavigation::popView() { director().popScene(); }
void VynNavigation::popToRootView() { director().popToRootScene(); }
void VynNavigation::end() { director().end(); }
void VynNavigation::pause() { director().pause(); }
void VynNavigation::resume() { director().resume(); }
