#include "patient/FaceScene.h"

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynTimer.h"

using engine::Vec2;
using layout::refPoint;
using layout::refScale;

namespace {

Vec2 toWindow(Vec2 reference) { return refPoint(reference.x, reference.y); }

// The swing of the middle swelling: 0° → +10° → 0° → −10° → 0°, 3 s a step, pivoting on its top.
engine::Action* swellingSwing() {
  return VynRepeatForever::applyRepeatForever(VynSequence::applySequence(
      VynRotateBy::applyRotate(3.0f, 10), VynRotateBy::applyRotate(3.0f, -10), VynRotateBy::applyRotate(3.0f, -10),
      VynRotateBy::applyRotate(3.0f, 10), nullptr));
}

// The tongue's bob: a breath in and out while it rises and sinks, 3 s a cycle.
engine::Action* tongueBob(float smallScale) {
  return VynRepeatForever::applyRepeatForever(VynSequence::applySequence(
      VynScaleTo::applyScale(0.5f, refScale(smallScale)), VynMoveTo::applyMove(1.0f, layout::refX(385), layout::refY(355)),
      VynScaleTo::applyScale(0.5f, refScale(1)), VynMoveTo::applyMove(1.0f, layout::refX(385), layout::refY(350)),
      nullptr));
}

// Expression numbers of the random face, 1 … 10.
const FaceExpression kRandomExpressions[] = {
    FaceExpression::Happy,        FaceExpression::Tired,         FaceExpression::Hit,
    FaceExpression::LeftEye,      FaceExpression::RightEye,      FaceExpression::LeftEyeClose,
    FaceExpression::RightEyeClose, FaceExpression::BlinkingEye,  FaceExpression::Confused,
    FaceExpression::Weired,
};

}  // namespace

FaceScene::FaceScene(FaceSceneKind kind) : layout_(FaceSceneLayout::of(kind)) {}

FaceScene::~FaceScene() {
  if (toolparticles) toolparticles->release();
}

bool FaceScene::init() {
  if (!XTLayer::init()) return false;
  normalface = 1;
  return true;
}

VynImage*& FaceScene::slot(RigPart which) {
  static VynImage* FaceScene::*const kMembers[kRigPartCount] = {
      &FaceScene::body,          &FaceScene::face,          &FaceScene::leftear,        &FaceScene::rightear,
      &FaceScene::lefteyewhite,  &FaceScene::righteyewhite, &FaceScene::lefteyebrow,    &FaceScene::righteyebrow,
      &FaceScene::lips,          &FaceScene::hair,          &FaceScene::lefteyeball,    &FaceScene::righteyeball,
      &FaceScene::nose,          &FaceScene::lefteyelid,    &FaceScene::righteyelid,    &FaceScene::topskin,
      &FaceScene::dent,          &FaceScene::mouthwater,    &FaceScene::tongue,         &FaceScene::tonguedirt,
      &FaceScene::dirt1,         &FaceScene::dirt2,         &FaceScene::dirt3,          &FaceScene::dirt4,
      &FaceScene::dirt5,         &FaceScene::dirt6,         &FaceScene::leftswelling,   &FaceScene::middleswelling,
      &FaceScene::rightswelling, &FaceScene::mouthinside,   &FaceScene::skinarea,       &FaceScene::dustbintop,
      &FaceScene::dustbinbottom, &FaceScene::injectmark,
  };
  return this->*kMembers[static_cast<int>(which)];
}

VynImage* FaceScene::part(RigPart which) const { return const_cast<FaceScene*>(this)->slot(which); }

// --- building -------------------------------------------------------------------------------------

void FaceScene::functionsetrestpos(int character) {
  restpos.parts = rigRestPositions(layout_.kind, character);
  restFilled_ = true;
}

void FaceScene::functioncreatebody(int character) {
  if (character_ != 0) {
    engine::log("patient rig: already built for patient %d", character_);
    return;
  }
  character_ = rigPatient(character);
  if (!restFilled_) functionsetrestpos(character_);
  for (const RigPartLayout& piece : rigParts(layout_.kind, character_)) createPart(piece);
  createToolParticles();
  if (layout_.shutMouthAfterBuild) functionopenmouth(true);
}

void FaceScene::createPart(const RigPartLayout& piece) {
  VynImage* image = VynImage::imageAdd(this, piece.picture.c_str(), layout::refX(piece.position.x),
                                       layout::refY(piece.position.y));
  if (!image) return;
  image->setAnchorPoint(piece.anchor);
  image->setScale(refScale(piece.scale));
  reorderChild(image, piece.z);
  slot(piece.part) = image;
  if (piece.part == RigPart::MiddleSwelling) image->runAction(swellingSwing());
}

void FaceScene::createToolParticles() {
  const ToolParticlesLayout& particles = layout_.toolParticles;
  const Vec2 at = particles.parkedInReferenceUnits ? toWindow(particles.parked) : particles.parked;
  toolparticles = VynParticle::particleAdd(this, particles.plist, at.x, at.y);
  toolparticles->retain();
  toolparticles->setScaleX(layout::refScaleX(particles.axisScaleX));
  toolparticles->setScaleY(layout::refScaleY(particles.axisScaleY));
  reorderChild(toolparticles, particles.z);
}

// --- switches -------------------------------------------------------------------------------------

void FaceScene::functionopenmouth(bool shut) {
  for (VynImage* piece : {topskin, dent, tongue, leftswelling, middleswelling, rightswelling, mouthinside, skinarea}) {
    if (piece) piece->setVisible(!shut);
  }
  if (mouthwater) mouthwater->setVisible(layout_.mouthWaterShownWithMouth);
  const Vec2 noseAt = shut ? Vec2(384, 470) : layout_.openMouthNose[character_ == 4 ? 1 : 0];
  if (nose) nose->setPosition(toWindow(noseAt));
  if (layout_.noseRestFollowsMouth) restpos[RigPart::Nose].y = shut ? 470 : 555;
}

void FaceScene::functionhidedirt(bool hidden) {
  if (!layout_.hasDirtSwitch) {
    engine::log("%s has no dirt to hide or show", layout_.name);
    return;
  }
  struct Patch {
    VynImage* sprite;
    float fadeIn;
  };
  const Patch patches[] = {{dirt1, 1.0f}, {dirt2, 0.5f}, {dirt3, 2.0f}, {dirt4, 3.0f},
                           {dirt5, 1.5f}, {dirt6, 2.5f}, {tonguedirt, 1.0f}};
  for (const Patch& patch : patches) {
    if (!patch.sprite) continue;
    patch.sprite->setVisible(!hidden);
    if (!hidden && layout_.dirtFadesIn) patch.sprite->runAction(VynFadeIn::applyFadeIn(patch.fadeIn));
  }
}

void FaceScene::functiontounganimation(bool run) {
  for (VynImage* piece : {tongue, tonguedirt}) {
    if (piece) piece->setPosition(refPoint(385, 350));
  }
  if (run) {
    if (tongue) tongue->runAction(tongueBob(0.99f));
    if (tonguedirt) tonguedirt->runAction(tongueBob(0.95f));
  } else {
    if (tongue) tongue->stopAllActions();
    if (tonguedirt) tonguedirt->stopAllActions();
  }
}

void FaceScene::swellanimation() {
  if (!middleswelling) return;
  middleswelling->setPosition(refPoint(382, 480));
  middleswelling->setRotation(0);
  middleswelling->runAction(swellingSwing());
}

void FaceScene::stopactions() {
  for (VynImage* piece : {nose, rightear, lefteyewhite, righteyewhite, lefteyeball, righteyeball, lefteyebrow,
                          righteyebrow, lips, face, hair, topskin, dent, mouthwater, tonguedirt, tongue,
                          middleswelling, mouthinside, skinarea, lefteyelid, righteyelid}) {
    if (piece) piece->stopAllActions();
  }
}

// --- random expressions ---------------------------------------------------------------------------

void FaceScene::randomexpression(float) {
  engine::log("Random called:");
  const uint32_t n = engine::random() % 10 + 1;
  randomexpressionno = static_cast<int>(n);
  playExpression(kRandomExpressions[n - 1]);
  engine::log("%d", randomexpressionno);
  scheduleExpression(FaceExpression::Normal, kRandomExpressionLength);
}

void FaceScene::startRandomExpressions() {
  if (layout_.randomTimer.armedOnceAtStart) scheduleRandomExpressionOnce();
}

void FaceScene::holdRandomExpressions() { unscheduleRandomExpressions(); }

void FaceScene::resumeRandomExpressions() {
  unscheduleRandomExpressions();
  if (layout_.randomTimer.rearmRepeats) {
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

void FaceScene::playExpression(FaceExpression expression) {
  switch (expression) {
    case FaceExpression::Normal: normalExpression(); return;
    case FaceExpression::Happy: happyExpression(); return;
    case FaceExpression::Sad: sadExpression(); return;
    case FaceExpression::Tired: tiredExpression(); return;
    case FaceExpression::Hit: hitExpression(); return;
    case FaceExpression::LeftEye: leftEyeExpression(); return;
    case FaceExpression::RightEye: rightEyeExpression(); return;
    case FaceExpression::BlinkingEye: blinkingEyeExpression(); return;
    case FaceExpression::Confused: confusedExpression(); return;
    case FaceExpression::LeftEyeClose: leftEyeCloseExpression(); return;
    case FaceExpression::RightEyeClose: rightEyeCloseExpression(); return;
    case FaceExpression::Weired: weiredExpression(); return;
  }
  engine::log("no face expression %d", static_cast<int>(expression));
}

engine::TimerSelector FaceScene::timerFor(FaceExpression expression) {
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
  stopactions();
  weiredExpression();
  scheduleExpression(FaceExpression::Normal, 1.0f);
}

void FaceScene::xtDoubleTapGesture(Vec2) { doubleTapExpression(); }

// --- face follow ----------------------------------------------------------------------------------

void FaceScene::storeTouchPoint(const engine::TouchSet& touches) {
  if (touches.empty() || !touches.front()) return;
  touchpoint = engine::Director::shared().convertToGL(touches.front()->locationInView());
}

bool FaceScene::isFollower(RigPart which) const {
  switch (which) {
    case RigPart::Body:
    case RigPart::DustbinTop:
    case RigPart::DustbinBottom:
    case RigPart::InjectMark:
      return false;
    case RigPart::MouthWater:
    case RigPart::Lips:
      return layout_.waterAndLipsFollow;
    default:
      return true;
  }
}

void FaceScene::functionfacefollow() {
  if (normalface != 1) return;
  for (int i = 0; i < kRigPartCount; ++i) {
    const auto which = static_cast<RigPart>(i);
    VynImage* sprite = part(which);
    if (!sprite || !isFollower(which)) continue;
    const float k = which == RigPart::LeftEyeball || which == RigPart::RightEyeball ? 0.07f : 0.03f;
    const Vec2 at = toWindow(restpos[which]);
    sprite->setPosition(at + (touchpoint - at) * k);
  }
  for (const RestPositions::Extra& extra : restpos.extra) {
    const Vec2 at = toWindow(extra.rest);
    extra.node->setPosition(at + (touchpoint - at) * 0.03f);
  }
}

void FaceScene::functionfacerest() {
  if (normalface != 1) return;
  for (int i = 0; i < kRigPartCount; ++i) {
    const auto which = static_cast<RigPart>(i);
    VynImage* sprite = part(which);
    if (sprite && isFollower(which)) sprite->setPosition(toWindow(restpos[which]));
  }
  for (const RestPositions::Extra& extra : restpos.extra) extra.node->setPosition(toWindow(extra.rest));
}

void FaceScene::addFollower(engine::Node* node, Vec2 rest) {
  if (!node) {
    engine::log("patient rig: no node to add to the face follow");
    return;
  }
  restpos.extra.push_back({node, rest});
}
