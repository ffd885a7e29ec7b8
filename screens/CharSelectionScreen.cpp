/*
 * Builds the patient choice and runs it in timed steps: init places the pictures, one timer slides
 * the two patients in, and a later one starts their frame animations and turns touch on. A touch
 * on a patient goes through choosePatient, which sets patientchosen, shows a burst and schedules
 * functionchar3 or functionchar4 a second later. Those two hand over to celebrate, which stores
 * the number in char_selected and presents the next scene. The timer steps use pointers that
 * functioncreatebackground fills, so that call has to come first.
 */
#include "screens/CharSelectionScreen.h"

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "common/SceneRoute.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/platform/OpenUrl.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynNavigation.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "kit/VynString.h"
#include "kit/VynTimer.h"

using layout::refPoint;
using layout::refScale;

namespace {

// What the Java side shows for this text is its own business; it goes to open-URL unchanged.
constexpr const char* kAdText = "admobb7f2d94e6c8a0f3";

// Expects a position already converted with refPoint, while the scale is converted here. The z
// order is set in a second step because imageAdd is given none.
VynImage* addPicture(engine::Node* parent, const char* file, engine::Vec2 at, int z) {
  VynImage* image = VynImage::imageAdd(parent, file, at.x, at.y);
  image->applyScale(refScale(1));
  parent->reorderChild(image, z);
  return image;
}

// The extra retain gives the caller a reference of its own, so the array outlives this call; the
// destructor releases it.
VynArray* frameNames(std::initializer_list<const char*> names) {
  VynArray* array = VynArray::create();
  for (const char* name : names) array->setObject(VynString::stringWithFormat("%s", name));
  array->retain();
  return array;
}

}  // namespace

engine::Scene* CharSelectionScreen::scene() { return engine::Scene::createWithLayer<CharSelectionScreen>(); }

CharSelectionScreen* CharSelectionScreen::create() { return engine::createAutoreleased<CharSelectionScreen>(); }

// Both arrays stay null until functioncharframeanimation has run, 2.5 seconds after init, so a
// screen left earlier has nothing to release.
CharSelectionScreen::~CharSelectionScreen() {
  if (firstframes) firstframes->release();
  if (secondframes) secondframes->release();
}

bool CharSelectionScreen::init() {
  if (!engine::Layer::init()) return false;
  engine::openURL(kAdText);
  setKeypadEnabled(true);
  functioncreatebackground();
  // The slides start at 1.0 s and last 2.5 s and 3.0 s, so they end about 3.5 s and 4.0 s after
  // init. The second timer fires at 2.5 s, so the patients already blink and can be touched while
  // they settle.
  VynTimer::VynScheduleOnce(this, &CharSelectionScreen::functionchareffect, 1.0f);
  VynTimer::VynScheduleOnce(this, &CharSelectionScreen::functioncharframeanimation, 2.5f);
  return true;
}

void CharSelectionScreen::functioncreatebackground() {
  background = VynImage::imageAdd(this, "char_sel_bg_ipad.jpg", refPoint(384, 512).x, refPoint(384, 512).y);
  // The background is stretched on each axis separately, whereas the other pictures get one common
  // factor and keep their proportions.
  background->applyScaleX(layout::refScaleX(1));
  background->applyScaleY(layout::refScaleY(1));
  doctorsbag = addPicture(this, "doctors_bag.png", refPoint(668, 100), 2);
  homeicon = addPicture(this, "charcter_in_box.png", refPoint(130, 193), 3);
  board = addPicture(this, "board_image.png", refPoint(379, 478), 1);
  // Both patients start far from the board, to the right of and higher than their resting points
  // (266, 508) and (545, 528), and wait there for functionchareffect.
  firstpatient = addPicture(this, "c3angela.png", refPoint(1500, 1400), 2);
  secondpatient = addPicture(this, "c4sam.png", refPoint(2000, 1400), 2);
}

void CharSelectionScreen::functionchareffect(float) {
  const engine::Vec2 first = refPoint(266, 508);
  const engine::Vec2 second = refPoint(545, 528);
  firstpatient->applyAction(VynEaseElasticOut::applyEaseElasticOut(VynMoveTo::applyMove(2.5f, first.x, first.y), 1.0f));
  secondpatient->applyAction(VynEaseElasticOut::applyEaseElasticOut(VynMoveTo::applyMove(3.0f, second.x, second.y), 1.0f));
}

void CharSelectionScreen::functioncharframeanimation(float) {
  // Touch is first enabled here, so nothing can be chosen before the frame arrays exist.
  setTouchEnabled(true);
  // Repeating a name holds that picture for more steps: the girl shows her first picture for two
  // steps of five, the boy for two of four.
  firstframes = frameNames({"c3angela.png", "c3angela.png", "c3_2angela.png", "c3_2angela.png", "c3_2angela.png"});
  secondframes = frameNames({"c4sam.png", "c4sam.png", "c4_2sam.png", "c4_2sam.png"});
  firstpatient->applyAction(VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(0.5f, firstframes)));
  secondpatient->applyAction(VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(0.6f, secondframes)));
}

// Keeps just the first touch of the set; an empty set leaves the previous point in place.
void CharSelectionScreen::storeTouchPoint(const engine::TouchSet& touches) {
  if (!touches.empty()) touchpoint = touches.front()->location();
}

void CharSelectionScreen::touchesBegan(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  storeTouchPoint(touches);
  // Once a patient is chosen the way is set: the home icon would race the pending scene change.
  if (!patientchosen && homeicon->boundingBox().containsPoint(touchpoint)) {
    VynSound::playEffect("Object Select.m4a");
    VynNavigation::presentView(sceneFor(SceneRoute::Title), VynTransitionShrinkGrow, 1.5f);
  }
  // The two tests are independent. Where the patients overlap, the first one wins, because
  // choosePatient has set patientchosen by the time the second test calls it.
  if (firstpatient->boundingBox().containsPoint(touchpoint)) choosePatient(&CharSelectionScreen::functionchar4);
  if (secondpatient->boundingBox().containsPoint(touchpoint)) choosePatient(&CharSelectionScreen::functionchar3);
}

// Takes the function to run after the burst, so both patients share the guard, sound and sparkles.
// Nothing in this class clears patientchosen again, so an instance accepts one choice.
void CharSelectionScreen::choosePatient(void (CharSelectionScreen::*step)(float)) {
  if (patientchosen) return;
  patientchosen = true;
  VynSound::playEffect("Object Select.m4a");
  engine::Node* burst = VynParticle::particleAdd(this, "Parttical_complete.plist", touchpoint.x, touchpoint.y);
  burst->setScaleX(layout::refScaleX(0.5f));
  burst->setScaleY(layout::refScaleY(0.5f));
  reorderChild(burst, 14);
  // The burst is hidden after the same 1.0 s that the timer below waits, so it disappears about
  // when the patient starts to celebrate.
  burst->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(1.0f), VynHide::create(), nullptr));
  VynTimer::VynScheduleOnce(this, step, 1.0f);
}

void CharSelectionScreen::celebrate(VynImage* patient, int number, const char* sound) {
  // Stored before sceneFor is called, so whatever that call runs already sees the new choice.
  char_selected = number;
  // Ends the endless frame animation, and the slide if it is still running, before the patient
  // tilts.
  patient->stopAllActions();
  // Lasts 0.25 + 0.2 + 0.25 = 0.7 s, which fits within the 1.0 s transition started below.
  patient->applyAction(VynSequence::applySequence(VynRotateTo::applyRotate(0.25f, 10),
                                                  VynScaleTo::applyScale(0.2f, 1.1f * refScale(1)),
                                                  VynRotateTo::applyRotate(0.25f, -10), nullptr));
  VynSound::playEffect(sound);
  setTouchEnabled(false);
  VynNavigation::presentView(sceneFor(SceneRoute::HelloWorld), VynTransitionSlideInR, 1.0f);
}

// The numbers do not follow the order on the board: the first patient is 4 and the second is 3.
void CharSelectionScreen::functionchar4(float) { celebrate(firstpatient, 4, "Girl_2.m4a"); }

void CharSelectionScreen::functionchar3(float) { celebrate(secondpatient, 3, "Boy_2.mp3"); }

// Dragging onto a patient chooses nothing, since choices are made in touchesBegan.
void CharSelectionScreen::touchesMoved(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  engine::log("%f", touchpoint.x);
  engine::log("%f", touchpoint.y);
}

void CharSelectionScreen::touchesEnded(const engine::TouchSet& touches) { storeTouchPoint(touches); }

void CharSelectionScreen::keyBackClicked() { VynNavigation::presentView(sceneFor(SceneRoute::Title)); }
