/*
 * Runs a face scene: it builds the patient, plays expressions now and then, and lets the face lean
 * towards the finger. The random timer draws an expression and schedules the normal one after it,
 * which sets normalface back to 1. That flag, shared with ExpressionPlayer, also gates the lean,
 * so the face does not follow the finger while another expression is showing. functioncreatebody
 * has to succeed before expressions have parts to move.
 */
#include "patient/FaceScene.h"

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "kit/VynParticle.h"
#include "kit/VynTimer.h"

using engine::Vec2;
using layout::refPoint;

namespace {

Vec2 toWindow(Vec2 reference) { return refPoint(reference.x, reference.y); }

// Expression numbers of the random face, 1 … 10.
const FaceExpression kRandomExpressions[] = {
    FaceExpression::Happy,        FaceExpression::Tired,         FaceExpression::Hit,
    FaceExpression::LeftEye,      FaceExpression::RightEye,      FaceExpression::LeftEyeClose,
    FaceExpression::RightEyeClose, FaceExpression::BlinkingEye,  FaceExpression::Confused,
    FaceExpression::Weired,
};

}  // namespace

// The scene is its own rig: the player keeps a reference to this object's PatientRig part, so the
// expressions move what buildOn created.
FaceScene::FaceScene(FaceSceneKind kind)
    : PatientRig(FaceSceneLayout::of(kind)), ExpressionPlayer(static_cast<PatientRig&>(*this)) {}

FaceScene::~FaceScene() {
  // Balances the retain in createToolParticles; the pointer is null if no body was built.
  if (toolparticles) toolparticles->release();
}

bool FaceScene::init() {
  if (!XTLayer::init()) return false;
  // The player starts with 0; a new scene already shows the normal pose, so it may follow the
  // finger before any expression has run.
  normalface = 1;
  return true;
}

// --- building -------------------------------------------------------------------------------------

void FaceScene::functioncreatebody(int character) {
  // A failed build stops here, without tool particles and without touching the mouth.
  if (!buildOn(this, character)) return;
  createToolParticles();
  if (faceLayout().shutMouthAfterBuild) functionopenmouth(true);
}

void FaceScene::createToolParticles() {
  const ToolParticlesLayout& particles = faceLayout().toolParticles;
  // The layout says which units its parked point uses; only reference units are converted.
  const Vec2 at = particles.parkedInReferenceUnits ? toWindow(particles.parked) : particles.parked;
  toolparticles = VynParticle::particleAdd(this, particles.plist, at.x, at.y);
  // Holds the particles for the scene's lifetime, so the pointer stays valid even if the node is
  // taken off its parent.
  toolparticles->retain();
  toolparticles->setScaleX(layout::refScaleX(particles.axisScaleX));
  toolparticles->setScaleY(layout::refScaleY(particles.axisScaleY));
  reorderChild(toolparticles, particles.z);
}

// --- random expressions ---------------------------------------------------------------------------

void FaceScene::randomexpression(float) {
  engine::log("Random called:");
  // A random value of 23 gives 3 + 1 = 4, and entry 3 of the table is LeftEye. The table must keep
  // ten entries to match the 10 here.
  const uint32_t n = engine::random() % 10 + 1;
  randomexpressionno = static_cast<int>(n);
  playExpression(kRandomExpressions[n - 1]);
  engine::log("%d", randomexpressionno);
  // Without this the drawn face would stay, and with normalface at 0 the lean would stay off.
  scheduleExpression(FaceExpression::Normal, kRandomExpressionLength);
}

void FaceScene::startRandomExpressions() {
  if (faceLayout().randomTimer.armedOnceAtStart) scheduleRandomExpressionOnce();
}

// Stops further draws only; a return to the normal face that is already scheduled still takes
// place.
void FaceScene::holdRandomExpressions() { unscheduleRandomExpressions(); }

void FaceScene::resumeRandomExpressions() {
  // Drops a pending draw first, so the wait starts afresh in either mode.
  unscheduleRandomExpressions();
  if (faceLayout().randomTimer.rearmRepeats) {
    scheduleRandomExpressions();
  } else {
    scheduleRandomExpressionOnce();
  }
}

void FaceScene::scheduleRandomExpressions() {
  VynTimer::VynSchedule(this, &FaceScene::randomexpression, kRandomExpressionInterval);
}

void FaceScene::scheduleRandomExpressionOnce() {
  VynTimer::VynScheduleOnce(this, &FaceScene::randomexpression, kRandomExpressionInterval);
}

void FaceScene::unscheduleRandomExpressions() { VynTimer::VynUnschedule(this, &FaceScene::randomexpression); }

// --- expressions on timers ------------------------------------------------------------------------

engine::TimerSelector FaceScene::timerFor(FaceExpression expression) {
  // Scheduling and unscheduling both look up the selector here, so they always mean the same
  // timer. A value outside the enumerators gives nullptr, and both callers then do nothing.
  switch (expression) {
    case FaceExpression::Normal: return engine::timerSelector(&FaceScene::normalExpressionTimer);
    case FaceExpression::Happy: return engine::timerSelector(&FaceScene::happyExpressionTimer);
    case FaceExpression::Sad: return engine::timerSelector(&FaceScene::sadExpressionTimer);
    case FaceExpression::Tired: return engine::timerSelector(&FaceScene::tiredExpressionTimer);
    case FaceExpression::Hit: return engine::timerSelector(&FaceScene::hitExpressionTimer);
    case FaceExpression::LeftEye: return engine::timerSelector(&FaceScene::leftEyeExpressionTimer);
    case FaceExpression::RightEye: return engine::timerSelector(&FaceScene::rightEyeExpressionTimer);
    case FaceExpression::BlinkingEye: return engine::timerSelector(&FaceScene::blinkingEyeExpressionTimer);
    case FaceExpression::Confused: return engine::timerSelector(&FaceScene::confusedExpressionTimer);
    case FaceExpression::LeftEyeClose: return engine::timerSelector(&FaceScene::leftEyeCloseExpressionTimer);
    case FaceExpression::RightEyeClose: return engine::timerSelector(&FaceScene::rightEyeCloseExpressionTimer);
    case FaceExpression::Weired: return engine::timerSelector(&FaceScene::weiredExpressionTimer);
  }
  return nullptr;
}

void FaceScene::scheduleExpression(FaceExpression expression, float delay) {
  if (engine::TimerSelector selector = timerFor(expression)) scheduleOnce(selector, delay);
}

void FaceScene::unscheduleExpression(FaceExpression expression) {
  if (engine::TimerSelector selector = timerFor(expression)) unschedule(selector);
}

// A timer is told apart by its selector, so each expression has its own method, which drops the
// elapsed time.
void FaceScene::normalExpressionTimer(float) { normalExpression(); }
void FaceScene::happyExpressionTimer(float) { happyExpression(); }
void FaceScene::sadExpressionTimer(float) { sadExpression(); }
void FaceScene::tiredExpressionTimer(float) { tiredExpression(); }
void FaceScene::hitExpressionTimer(float) { hitExpression(); }
void FaceScene::leftEyeExpressionTimer(float) { leftEyeExpression(); }
void FaceScene::rightEyeExpressionTimer(float) { rightEyeExpression(); }
void FaceScene::blinkingEyeExpressionTimer(float) { blinkingEyeExpression(); }
void FaceScene::confusedExpressionTimer(float) { confusedExpression(); }
void FaceScene::leftEyeCloseExpressionTimer(float) { leftEyeCloseExpression(); }
void FaceScene::rightEyeCloseExpressionTimer(float) { rightEyeCloseExpression(); }
void FaceScene::weiredExpressionTimer(float) { weiredExpression(); }

void FaceScene::doubleTapExpression() {
  // Running actions are stopped first, so they do not pull parts away from the new face.
  stopactions();
  weiredExpression();
  scheduleExpression(FaceExpression::Normal, 1.0f);
}

// The tapped position is ignored: a double tap anywhere has the same effect.
void FaceScene::xtDoubleTapGesture(Vec2) { doubleTapExpression(); }

// --- face follow ----------------------------------------------------------------------------------

void FaceScene::storeTouchPoint(const engine::TouchSet& touches) {
  // Without a usable first touch, touchpoint keeps its last value.
  if (touches.empty() || !touches.front()) return;
  // Only the first touch counts; it is turned from view coordinates into the engine's GL ones.
  touchpoint = engine::Director::shared().convertToGL(touches.front()->locationInView());
}

void FaceScene::functionfacefollow() {
  if (normalface == 1) leanToward(touchpoint);
}

void FaceScene::functionfacerest() {
  // The same condition as for following, so lifting the finger does not disturb an expression in
  // progress.
  if (normalface == 1) leanBack();
}
