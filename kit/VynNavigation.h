#pragma once

#include "engine/scene/Scene.h"

// The numbered transition kinds a scene change can use.
enum VynTransition {
  VynTransitionCrossFade = 0,
  VynTransitionFade,
  VynTransitionFadeBL,
  VynTransitionFadeDown,
  VynTransitionFadeTR,
  VynTransitionFadeUp,
  VynTransitionFlipAngular,
  VynTransitionFlipX,
  VynTransitionFlipY,
  VynTransitionJumpZoom,
  VynTransitionMoveInB,
  VynTransitionMoveInL,
  VynTransitionMoveInR,
  VynTransitionMoveInT,
  VynTransitionPageTurn,
  VynTransitionProgress,
  VynTransitionProgressHorizontal,
  VynTransitionProgressInOut,
  VynTransitionProgressOutIn,
  VynTransitionProgressRadialCCW,
  VynTransitionProgressRadialCW,
  VynTransitionProgressVertical,
  VynTransitionRotoZoom,
  VynTransitionShrinkGrow,
  VynTransitionSlideInB,
  VynTransitionSlideInL,
  VynTransitionSlideInR,
  VynTransitionSlideInT,
  VynTransitionSplitCols,
  VynTransitionSplitRows,
  VynTransitionTurnOffTiles,
  VynTransitionZoomFlipAngular,
  VynTransitionZoomFlipX,
  VynTransitionZoomFlipY,
};

// Scene changes. `scene` is a newly created, autoreleased scene.
class VynNavigation {
 public:
  // Replaces the running scene through transition `kind` lasting `duration` seconds; a kind
  // above 33 changes nothing.
  static void presentView(engine::Scene* scene, int kind, float duration);
  static void presentView(engine::Scene* scene);
  static void pushView(engine::Scene* scene);
  static void popView();
  static void popToRootView();
  static void end();
  static void pause();
  static void resume();
};
