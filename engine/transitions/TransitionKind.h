#pragma once

namespace engine {

class Scene;
class TransitionScene;

// The numbered scene-transition kinds, in their numbering order (0 to 33).
enum class TransitionKind : int {
  CrossFade = 0,
  Fade,
  FadeBottomLeft,
  FadeDown,
  FadeTopRight,
  FadeUp,
  FlipAngular,
  FlipX,
  FlipY,
  JumpZoom,
  MoveInBottom,
  MoveInLeft,
  MoveInRight,
  MoveInTop,
  PageTurn,
  Progress,
  ProgressHorizontal,
  ProgressInOut,
  ProgressOutIn,
  ProgressRadialCCW,
  ProgressRadialCW,
  ProgressVertical,
  RotoZoom,
  ShrinkGrow,
  SlideInBottom,
  SlideInLeft,
  SlideInRight,
  SlideInTop,
  SplitColumns,
  SplitRows,
  TurnOffTiles,
  ZoomFlipAngular,
  ZoomFlipX,
  ZoomFlipY,
};

constexpr int kTransitionKindCount = 34;

// A readable name for logs ("CrossFade", ...); "unknown" for a value outside the enumeration.
const char* transitionKindName(TransitionKind kind);

// The transition of `kind` that takes `duration` seconds and ends with `incoming` running.
// The plain fade goes through black and the page turns forwards. Null, with a log line, for a
// value outside the enumeration or a null scene.
TransitionScene* createTransition(TransitionKind kind, float duration, Scene* incoming);

}  // namespace engine
