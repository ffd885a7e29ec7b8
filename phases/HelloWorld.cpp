#include "phases/HelloWorld.h"

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/input/Touch.h"
#include "kit/VynImage.h"
#include "kit/VynTimer.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using namespace hello_world;

namespace {

enum class StartAs { Shown, Hidden, Unscaled };

// One tool picture as the scene makes it: the tool's slot that holds it, reference position,
// anchor, z-order, and whether it starts hidden or at scale 0 (else shown, often off the page).
struct ToolPicture {
  VynImage*& slot;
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
  lamp.lightbtn = scene_pictures::add(this, "LIght_btn.png", kParked, 12);
  lamp.arriveInPanel();
  function_create_tools();
  lamp.bobArrow();
  chainTools();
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
  // In the order the scene makes them, after the lamp's button: pictures of equal z-order are
  // drawn in this order.
  const ToolPicture pictures[] = {
      {lamp.lighttool, "light_off.png", kTaken, kCentre, 30, StartAs::Shown},
      {lamp.lightcaption, "Lighthint.png", kCaption, kCentre, 16, StartAs::Hidden},
      {skinWrapper.skinwrapperbtn, "Skin_Wrapper_btn.png", kParked, kCentre, 12, StartAs::Shown},
      {skinWrapper.skinwrappertool, "Tongue_Wrapper.png", kTaken, kCentre, 20, StartAs::Shown},
      {skinWrapper.skinwrappercaption, "Skin-Wrapperhint.png", kCaption, kCentre, 16, StartAs::Hidden},
      {tonguePresser.tonguepressbtn, "Tongue_btn.png", kParked, kCentre, 15, StartAs::Shown},
      {tonguePresser.tonguepresstool, "Tongue_Press.png", kTaken, kCentre, 30, StartAs::Shown},
      {tonguePresser.tonguepresscaption, "Tongue-Presser.png", kCaption, kCentre, 16, StartAs::Hidden},
      {injection.injectionbtn, "Injection_btn.png", kParked, kCentre, 15, StartAs::Shown},
      {injection.injectioncaption, "Injection.png", kCaption, kCentre, 16, StartAs::Hidden},
      {scanner.scannerbtn, "Scanner_btn.png", kScannerButtonParked, kCentre, 15, StartAs::Shown},
      {dryer.dryerbtn, "Dryer_btn.png", kParked, kCentre, 12, StartAs::Shown},
      {dryer.dryertool, "Dryer.png", kTaken, {0.2f, 0.5f}, 30, StartAs::Shown},
      {dryer.dryercaption, "Dryerhint.png", kCaption, kCentre, 16, StartAs::Hidden},
      {scanner.scanner1, "1_scanner.png", kScannerAway, kCentre, 15, StartAs::Shown},
      {scanner.scanner2, "2_scanner.png", kScannerAway, kCentre, 14, StartAs::Shown},
      {scanner.scanner3, "3_scanner.png", kScannerAway, kCentre, 13, StartAs::Shown},
      {scanner.scannercaption, "Scanner.png", kCaption, kCentre, 16, StartAs::Hidden},
      {braces.bracescaption, "Braces_on_Dent.png", kCaption, kCentre, 16, StartAs::Hidden},
      {braces.bracesback, "3_Braces_backside.png", {363, 295}, kCentre, 15, StartAs::Hidden},
      {scanner.scandent, "2_Dent.png", {362, 295}, kCentre, 15, StartAs::Hidden},
      {braces.bracesfront, "1_Braces_Frontside.png", {362, 295}, kCentre, 15, StartAs::Hidden},
      {braces.bracesbtn, "Braces_Fitter_btn.png", kParked, kCentre, 16, StartAs::Shown},
      {drill.drillbtn, "Drill_btn.png", kParked, kCentre, 15, StartAs::Shown},
      {drill.drilltool, "Drill.png", kTaken, kCentre, 30, StartAs::Shown},
      {drill.drillcaption, "Drillhint.png", kCaption, kCentre, 16, StartAs::Hidden},
      {drill.drilledmark, "Drilled-effect-on-Dent.png", {371, 311}, kCentre, 16, StartAs::Unscaled},
      {lamp.lightoutline, "light_offblack.png", kLampSpot, kCentre, 16, StartAs::Hidden},
      {skinWrapper.skinwrapperoutline, "skin_Wrapperblack.png", kWrapperSpot, kCentre, 13, StartAs::Hidden},
      {tonguePresser.tonguepressoutline, "Tongue_Pressblack.png", kPresserSpot, kCentre, 16, StartAs::Hidden},
      {lamp.downarrow, "down_arrow.png", kArrowLow, kCentre, 30, StartAs::Hidden},
  };
  for (const ToolPicture& row : pictures) {
    VynImage* image = scene_pictures::add(this, row.picture, row.position, row.z);
    image->applyAnchorPoint(row.anchor.x, row.anchor.y);
    if (row.start == StartAs::Hidden) image->setVisible(false);
    if (row.start == StartAs::Unscaled) image->applyScale(0);
    row.slot = image;
  }
  drill.functioncreatedrillframes();
}

void HelloWorld::chainTools() {
  lamp.whenDone([this] { skinWrapper.functioncreateskinwrapper(); });
  skinWrapper.whenDone([this] { tonguePresser.functioncreatetonguepress(); });
  tonguePresser.whenDone([this] { VynTimer::VynScheduleOnce(this, &HelloWorld::presserLeaves, kPresserAfter); });
  injection.whenDone([this] {
    scanner.slideIn();
    functionexitaction(lamp.lighttool);
    functionexitaction(skinWrapper.skinwrappertool);
  });
  scanner.whenDone([this] { braces.arriveInPanel(); });
  braces.whenDone([this] { dryer.functioncreatedryer(); });
  dryer.whenDone([this] { drill.functioncreatedrill(); });
  drill.whenDone([this] {
    braces.takeAway();
    scanner.leave();
  });
}

void HelloWorld::presserLeaves(float) {
  tonguePresser.functioncreatetonguepress();
  injection.arriveInPanel();
}

// --- touches --------------------------------------------------------------------------------

void HelloWorld::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  storeTouchPoint(touches);
  functionfacefollow();
  for (hello_world::HelloWorldTool* tool : tools_) tool->onTouchBegan();
  functionsettingtouch(touchpoint);
}

void HelloWorld::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  storeTouchPoint(touches);
  functionfacefollow();
  for (hello_world::HelloWorldTool* tool : tools_) tool->onTouchMoved(touches);
}

void HelloWorld::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  storeTouchPoint(touches);
  functionfacerest();
  for (hello_world::HelloWorldTool* tool : tools_) tool->onTouchEnded();
}

void HelloWorld::xtDoubleTapGesture(Vec2) {
  if (lamp.lightstate > 1) doubleTapExpression();
}
