#include "phases/HelloWorld.h"

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "kit/VynString.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using layout::refPoint;
using namespace hello_world;

namespace {

enum class StartAs { Shown, Hidden, Unscaled };

// One tool picture as the scene makes it: reference position, anchor, z-order, and whether it
// starts hidden or at scale 0 (else shown, often off the page).
struct ToolPicture {
  VynImage* HelloWorld::*member;
  const char* picture;
  Vec2 position;
  Vec2 anchor;
  int z;
  StartAs start;
};

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kParked{900, 60};  // a button that has not arrived, right of the page
constexpr Vec2 kScannerButtonParked{900, 90};
constexpr Vec2 kCaption{150, 300};

// In the order the scene makes them, after the lamp's button.
const ToolPicture kToolPictures[] = {
    {&HelloWorld::lighttool, "light_off.png", kTaken, kCentre, 30, StartAs::Shown},
    {&HelloWorld::lightcaption, "Lighthint.png", kCaption, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::skinwrapperbtn, "Skin_Wrapper_btn.png", kParked, kCentre, 12, StartAs::Shown},
    {&HelloWorld::skinwrappertool, "Tongue_Wrapper.png", kTaken, kCentre, 20, StartAs::Shown},
    {&HelloWorld::skinwrappercaption, "Skin-Wrapperhint.png", kCaption, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::tonguepressbtn, "Tongue_btn.png", kParked, kCentre, 15, StartAs::Shown},
    {&HelloWorld::tonguepresstool, "Tongue_Press.png", kTaken, kCentre, 30, StartAs::Shown},
    {&HelloWorld::tonguepresscaption, "Tongue-Presser.png", kCaption, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::injectionbtn, "Injection_btn.png", kParked, kCentre, 15, StartAs::Shown},
    {&HelloWorld::injectioncaption, "Injection.png", kCaption, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::scannerbtn, "Scanner_btn.png", kScannerButtonParked, kCentre, 15, StartAs::Shown},
    {&HelloWorld::dryerbtn, "Dryer_btn.png", kParked, kCentre, 12, StartAs::Shown},
    {&HelloWorld::dryertool, "Dryer.png", kTaken, {0.2f, 0.5f}, 30, StartAs::Shown},
    {&HelloWorld::dryercaption, "Dryerhint.png", kCaption, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::scanner1, "1_scanner.png", kScannerAway, kCentre, 15, StartAs::Shown},
    {&HelloWorld::scanner2, "2_scanner.png", kScannerAway, kCentre, 14, StartAs::Shown},
    {&HelloWorld::scanner3, "3_scanner.png", kScannerAway, kCentre, 13, StartAs::Shown},
    {&HelloWorld::scannercaption, "Scanner.png", kCaption, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::bracescaption, "Braces_on_Dent.png", kCaption, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::bracesback, "3_Braces_backside.png", {363, 295}, kCentre, 15, StartAs::Hidden},
    {&HelloWorld::scandent, "2_Dent.png", {362, 295}, kCentre, 15, StartAs::Hidden},
    {&HelloWorld::bracesfront, "1_Braces_Frontside.png", {362, 295}, kCentre, 15, StartAs::Hidden},
    {&HelloWorld::bracesbtn, "Braces_Fitter_btn.png", kParked, kCentre, 16, StartAs::Shown},
    {&HelloWorld::drillbtn, "Drill_btn.png", kParked, kCentre, 15, StartAs::Shown},
    {&HelloWorld::drilltool, "Drill.png", kTaken, kCentre, 30, StartAs::Shown},
    {&HelloWorld::drillcaption, "Drillhint.png", kCaption, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::drilledmark, "Drilled-effect-on-Dent.png", {371, 311}, kCentre, 16, StartAs::Unscaled},
    {&HelloWorld::lightoutline, "light_offblack.png", kLampSpot, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::skinwrapperoutline, "skin_Wrapperblack.png", kWrapperSpot, kCentre, 13, StartAs::Hidden},
    {&HelloWorld::tonguepressoutline, "Tongue_Pressblack.png", kPresserSpot, kCentre, 16, StartAs::Hidden},
    {&HelloWorld::downarrow, "down_arrow.png", kArrowLow, kCentre, 30, StartAs::Hidden},
};

const char* const kDrillFrames[] = {"Drill.png", "Drill2.png"};

}  // namespace

HelloWorld::HelloWorld() : Frame(phase_frames::helloWorld(), FaceSceneKind::HelloWorld) {}

engine::Scene* HelloWorld::scene() { return engine::Scene::createWithLayer<HelloWorld>(); }

HelloWorld* HelloWorld::create() { return engine::createAutoreleased<HelloWorld>(); }

bool HelloWorld::init() {
  if (!FaceScene::init()) return false;
  setKeypadEnabled(true);
  setTouchEnabled(true);
  normalface = 1;
  functionsetrestpos(char_selected);
  functioncreatebackground();
  lightbtn = scene_pictures::add(this, "LIght_btn.png", kParked, 12);
  arrive(lightbtn, kSlot);
  function_create_tools();
  downarrow->runAction(VynRepeatForever::applyRepeatForever(VynSequence::applySequence(
      VynMoveTo::applyMove(kArrowStep, layout::refX(kArrowHigh.x), layout::refY(kArrowHigh.y)),
      VynMoveTo::applyMove(kArrowStep, layout::refX(kArrowLow.x), layout::refY(kArrowLow.y)), nullptr)));
  functioncreatebody(char_selected);
  functionhidedirt(true);
  functiontounganimation(true);
  functioninterfacebutton();
  checksound();
  return true;
}

void HelloWorld::functioncreatebackground() {
  VynImage* background = scene_pictures::add(this, "fase1_bg_ipad.jpg", {384, 512}, 0);
  background->applyScaleX(layout::refScaleX(1));
  background->applyScaleY(layout::refScaleY(1));
  background->applyAlpha(190);
  scene_pictures::add(this, "Button_Panel.png", {384, 75}, 12);
}

void HelloWorld::function_create_tools() {
  for (const ToolPicture& row : kToolPictures) {
    VynImage* image = scene_pictures::add(this, row.picture, row.position, row.z);
    image->applyAnchorPoint(row.anchor.x, row.anchor.y);
    if (row.start == StartAs::Hidden) image->setVisible(false);
    if (row.start == StartAs::Unscaled) image->applyScale(0);
    this->*row.member = image;
    if (row.member == &HelloWorld::drilledmark) functioncreatedrillframes();
  }
}

void HelloWorld::functioncreatedrillframes() {
  drillframes = VynArray::create();
  for (const char* name : kDrillFrames) {
    VynString* text = VynString::string(name);
    drillframes->addObject(text);
    text->release();
  }
}

void HelloWorld::functionplaceinjection() {
  struct SyringePart {
    VynImage* HelloWorld::*member;
    const char* picture;
    Vec2 position;
    Vec2 anchor;
    bool axisScale;
    int z;
  };
  static const SyringePart kSyringe[] = {
      {&HelloWorld::injectionplunger, "Injection_1.png", {518, 460}, {0.5f, 1}, false, 13},
      {&HelloWorld::injectionfluid, "Injection_2.png", {398, 318}, {0.5f, 0}, true, 12},
      {&HelloWorld::injectionpart3, "Injection_3.png", {373, 288}, kCentre, false, 13},
      {&HelloWorld::injectionpart4, "Injection_4.png", {428, 353}, kCentre, false, 13},
  };
  for (const SyringePart& part : kSyringe) {
    VynImage* image = scene_pictures::add(this, part.picture, part.position, part.z);
    image->applyAnchorPoint(part.anchor.x, part.anchor.y);
    if (part.axisScale) {
      image->applyScaleX(layout::refScaleX(1));
      image->applyScaleY(layout::refScaleY(1));
    }
    image->applyRotation(kSyringeAngle);
    this->*part.member = image;
  }
}
