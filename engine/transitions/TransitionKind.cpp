/*
 * Turns a numbered transition kind into a log name or a new transition object. Both functions
 * first pass the number through the same range check, because an enum with a fixed int type can
 * hold any int, for example one cast from stored data. The name comes from a table indexed by the
 * number, while the object comes from a switch on the enumerators. A new kind therefore needs an
 * enumerator, a raised count, a name at the matching index and a case here.
 */
#include "engine/transitions/TransitionKind.h"

#include "engine/base/Log.h"
#include "engine/transitions/FadeTransitions.h"
#include "engine/transitions/FlipTransitions.h"
#include "engine/transitions/MoveInTransitions.h"
#include "engine/transitions/PageTurnTransition.h"
#include "engine/transitions/ProgressTransitions.h"
#include "engine/transitions/SlideInTransitions.h"
#include "engine/transitions/SplitTransitions.h"
#include "engine/transitions/TileTransitions.h"
#include "engine/transitions/ZoomTransitions.h"

namespace engine {
namespace {

// Relies on the enumerators running without gaps from 0, so that the count is one past the last
// value. With 34 kinds, 33 is accepted while 34 and -1 are refused.
bool isKnown(TransitionKind kind) {
  const int value = static_cast<int>(kind);
  return value >= 0 && value < kTransitionKindCount;
}

}  // namespace

const char* transitionKindName(TransitionKind kind) {
  // The order must match the enumeration: PageTurn is 14 and its name stands at index 14. The
  // compiler rejects too many names, but one too few would leave a null pointer at the end, and a
  // swapped pair would just log the wrong name.
  static const char* const kNames[kTransitionKindCount] = {
      "CrossFade",         "Fade",          "FadeBottomLeft",  "FadeDown",           "FadeTopRight",
      "FadeUp",            "FlipAngular",   "FlipX",           "FlipY",              "JumpZoom",
      "MoveInBottom",      "MoveInLeft",    "MoveInRight",     "MoveInTop",          "PageTurn",
      "Progress",          "ProgressHorizontal", "ProgressInOut", "ProgressOutIn",  "ProgressRadialCCW",
      "ProgressRadialCW",  "ProgressVertical", "RotoZoom",     "ShrinkGrow",         "SlideInBottom",
      "SlideInLeft",       "SlideInRight",  "SlideInTop",      "SplitColumns",       "SplitRows",
      "TurnOffTiles",      "ZoomFlipAngular", "ZoomFlipX",     "ZoomFlipY"};
  // The range check comes before the lookup, so an unknown kind never indexes the table.
  return isKnown(kind) ? kNames[static_cast<int>(kind)] : "unknown";
}

// Checks the kind before the scene, so the second message can name a real kind. The duration is
// passed on unchecked; TransitionScene::initWithDuration replaces an invalid one with 0. A create
// call can itself return null when initialisation fails, so callers must test the result even for
// valid arguments.
TransitionScene* createTransition(TransitionKind kind, float duration, Scene* incoming) {
  if (!isKnown(kind)) {
    log("transition kind %d does not exist; no transition made", static_cast<int>(kind));
    return nullptr;
  }
  if (!incoming) {
    log("a %s transition needs an incoming scene; no transition made", transitionKindName(kind));
    return nullptr;
  }
  // There is no default case, which lets compilers that check enum switches warn about an
  // enumerator without a case.
  switch (kind) {
    case TransitionKind::CrossFade: return CrossFadeTransition::create(duration, incoming);
    case TransitionKind::Fade: return FadeTransition::create(duration, incoming);
    // The four directional fades are tile effects and come from the TileFade classes, unlike the
    // plain Fade above, which has a class of its own.
    case TransitionKind::FadeBottomLeft: return TileFadeBottomLeftTransition::create(duration, incoming);
    case TransitionKind::FadeDown: return TileFadeDownTransition::create(duration, incoming);
    case TransitionKind::FadeTopRight: return TileFadeTopRightTransition::create(duration, incoming);
    case TransitionKind::FadeUp: return TileFadeUpTransition::create(duration, incoming);
    case TransitionKind::FlipAngular: return FlipAngularTransition::create(duration, incoming);
    case TransitionKind::FlipX: return FlipXTransition::create(duration, incoming);
    case TransitionKind::FlipY: return FlipYTransition::create(duration, incoming);
    case TransitionKind::JumpZoom: return JumpZoomTransition::create(duration, incoming);
    case TransitionKind::MoveInBottom: return MoveInBottomTransition::create(duration, incoming);
    case TransitionKind::MoveInLeft: return MoveInLeftTransition::create(duration, incoming);
    case TransitionKind::MoveInRight: return MoveInRightTransition::create(duration, incoming);
    case TransitionKind::MoveInTop: return MoveInTopTransition::create(duration, incoming);
    // The false selects the forward turn; no kind in this enumeration gives the backward one.
    case TransitionKind::PageTurn: return PageTurnTransition::create(duration, incoming, false);
    case TransitionKind::Progress: return ProgressTransition::create(duration, incoming);
    case TransitionKind::ProgressHorizontal: return ProgressHorizontalTransition::create(duration, incoming);
    case TransitionKind::ProgressInOut: return ProgressInOutTransition::create(duration, incoming);
    case TransitionKind::ProgressOutIn: return ProgressOutInTransition::create(duration, incoming);
    case TransitionKind::ProgressRadialCCW: return ProgressRadialCCWTransition::create(duration, incoming);
    case TransitionKind::ProgressRadialCW: return ProgressRadialCWTransition::create(duration, incoming);
    case TransitionKind::ProgressVertical: return ProgressVerticalTransition::create(duration, incoming);
    case TransitionKind::RotoZoom: return RotoZoomTransition::create(duration, incoming);
    case TransitionKind::ShrinkGrow: return ShrinkGrowTransition::create(duration, incoming);
    case TransitionKind::SlideInBottom: return SlideInBottomTransition::create(duration, incoming);
    case TransitionKind::SlideInLeft: return SlideInLeftTransition::create(duration, incoming);
    case TransitionKind::SlideInRight: return SlideInRightTransition::create(duration, incoming);
    case TransitionKind::SlideInTop: return SlideInTopTransition::create(duration, incoming);
    case TransitionKind::SplitColumns: return SplitColumnsTransition::create(duration, incoming);
    case TransitionKind::SplitRows: return SplitRowsTransition::create(duration, incoming);
    case TransitionKind::TurnOffTiles: return TurnOffTilesTransition::create(duration, incoming);
    case TransitionKind::ZoomFlipAngular: return ZoomFlipAngularTransition::create(duration, incoming);
    case TransitionKind::ZoomFlipX: return ZoomFlipXTransition::create(duration, incoming);
    case TransitionKind::ZoomFlipY: return ZoomFlipYTransition::create(duration, incoming);
  }
  // Each current enumerator returns inside the switch, so this is reached only by a kind that was
  // counted but given no case.
  return nullptr;
}

}  // namespace engine
