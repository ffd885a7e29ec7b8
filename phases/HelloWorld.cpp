/*
 * Builds the scene's pictures, starts the first tool on its way and passes touches on to the
 * tools. init makes the lamp's button by hand and the other tool pictures from a table that stores
 * each one in a field of a tool base, then registers what follows each tool. From then on the flow
 * is driven by touches: the shared touch point is updated, the face reacts, and the eight tools
 * are called in a fixed order. A tool that finishes runs its whenDone callback, which brings the
 * next one, so the callbacks must be in place before play starts.
 */
#include "phases/HelloWorld.h"

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/input/Touch.h"
#include "kit/VynImage.h"
#include "kit/VynTimer.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using layout::refPoint;
using namespace hello_world;

namespace {

// Hidden needs a setVisible(true) before it shows, while Unscaled stays visible but has no size,
// so raising its scale is enough to bring it out.
enum class StartAs { Shown, Hidden, Unscaled };

// One tool picture as the scene makes it: reference position, anchor, z-order, and whether it
// starts hidden or at scale 0 (else shown, often off the page).
struct ToolPicture {
  // The scene field that receives the picture. The fields belong to the tool bases, and a member
  // pointer lets one loop fill them all.
  VynImage* HelloWorld::*member;
  const char* picture;
  Vec2 position;
  // The point of the picture that lies on position, as fractions of its size: the dryer's {0.2,
  // 0.5} is a fifth of the way in from the left edge, at half height.
  Vec2 anchor;
  int z;
  StartAs start;
};

constexpr Vec2 kCentre{0.5f, 0.5f};
// The height equals that of kSlot, so a button slides in level, from (900, 60) to (384, 60).
constexpr Vec2 kParked{900, 60};  // a button that has not arrived, right of the page
// Matches kScannerSlot's height of 90 for the same reason.
constexpr Vec2 kScannerButtonParked{900, 90};
// The captions share this place, so one has to fade before the next is readable.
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

}  // namespace

// Frame is the first base and so is complete before a tool receives a reference to it. Each tool
// carries its own HelloWorldTool part, which would make a direct conversion of the scene
// ambiguous; the casts name the tool meant. The pointers in tools_ point into this object and own
// nothing.
HelloWorld::HelloWorld()
    : Frame(phase_frames::helloWorld(), FaceSceneKind::HelloWorld),
      Lamp(static_cast<Frame&>(*this)),
      SkinWrapper(static_cast<Frame&>(*this)),
      TonguePresser(static_cast<Frame&>(*this)),
      Injection(static_cast<Frame&>(*this)),
      Scanner(static_cast<Frame&>(*this)),
      Braces(static_cast<Frame&>(*this)),
      Dryer(static_cast<Frame&>(*this)),
      Drill(static_cast<Frame&>(*this)),
      tools_{static_cast<Lamp*>(this),     static_cast<SkinWrapper*>(this), static_cast<TonguePresser*>(this),
             static_cast<Injection*>(this), static_cast<Scanner*>(this),     static_cast<Braces*>(this),
             static_cast<Dryer*>(this),     static_cast<Drill*>(this)} {}

engine::Scene* HelloWorld::scene() { return engine::Scene::createWithLayer<HelloWorld>(); }

// The layer is autoreleased: a caller that wants to keep it must retain it or add it to a parent.
HelloWorld* HelloWorld::create() { return engine::createAutoreleased<HelloWorld>(); }

bool HelloWorld::init() {
  // Nothing of this scene is built when the base fails, so the picture fields must not be used
  // after a false result.
  if (!FaceScene::init()) return false;
  setKeypadEnabled(true);
  setTouchEnabled(true);
  normalface = 1;
  functionsetrestpos(char_selected);
  functioncreatebackground();
  // The lamp's button is not in the table; it has to exist before the lamp is told to arrive.
  lightbtn = scene_pictures::add(this, "LIght_btn.png", kParked, 12);
  Lamp::arriveInPanel();
  function_create_tools();
  // The arrow comes from the last table row, so this has to follow function_create_tools.
  bobArrow();
  chainTools();
  functioncreatebody(char_selected);
  // The dirt stays hidden until the lamp is lit, when functionlightaction passes false.
  functionhidedirt(true);
  functiontounganimation(true);
  functioninterfacebutton();
  checksound();
  return true;
}

void HelloWorld::functioncreatebackground() {
  VynImage* background = scene_pictures::add(this, "fase1_bg_ipad.jpg", {384, 512}, 0);
  // The two axes are scaled separately, so the picture, centred at (384, 512) on the 768 × 1024
  // page, follows the page even when its proportions differ.
  background->applyScaleX(layout::refScaleX(1));
  background->applyScaleY(layout::refScaleY(1));
  background->applyAlpha(190);
  scene_pictures::add(this, "Button_Panel.png", {384, 75}, 12);
}

void HelloWorld::function_create_tools() {
  for (const ToolPicture& row : kToolPictures) {
    // bracesback, scandent and bracesfront share z 15, so z alone does not order them; keep their
    // rows in the sequence back, tooth, front.
    VynImage* image = scene_pictures::add(this, row.picture, row.position, row.z);
    image->applyAnchorPoint(row.anchor.x, row.anchor.y);
    if (row.start == StartAs::Hidden) image->setVisible(false);
    if (row.start == StartAs::Unscaled) image->applyScale(0);
    this->*row.member = image;
    // Runs once, in the middle of the loop: the drill's own pictures exist by then, but the
    // outlines and the arrow do not.
    if (row.member == &HelloWorld::drilledmark) functioncreatedrillframes();
  }
}

// Only stores callbacks; nothing moves here. They capture the scene itself, whose own bases hold
// them.
void HelloWorld::chainTools() {
  Lamp::whenDone([this] { functioncreateskinwrapper(); });
  SkinWrapper::whenDone([this] { functioncreatetonguepress(); });
  // The applied presser stays in the mouth for 2 seconds before it makes way for the injection.
  TonguePresser::whenDone([this] { VynTimer::VynScheduleOnce(this, &HelloWorld::presserLeaves, kPresserAfter); });
  Injection::whenDone([this] {
    Scanner::slideIn();
    functionexitaction(lighttool);
    functionexitaction(skinwrappertool);
  });
  Scanner::whenDone([this] { Braces::arriveInPanel(); });
  Braces::whenDone([this] { functioncreatedryer(); });
  Dryer::whenDone([this] { functioncreatedrill(); });
  Drill::whenDone([this] {
    takeAway();
    Scanner::leave();
  });
}

// The call that brought the presser in also sends it out, because its state is 3 by now. The
// timer's argument is not needed.
void HelloWorld::presserLeaves(float) {
  functioncreatetonguepress();
  Injection::arriveInPanel();
}

// --- touches --------------------------------------------------------------------------------

void HelloWorld::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  // Has to come first: the tools place their pictures at touchpoint when they are picked.
  storeTouchPoint(touches);
  functionfacefollow();
  for (hello_world::HelloWorldTool* tool : tools_) tool->onTouchBegan();
  functionsettingtouch(touchpoint);
}

void HelloWorld::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  storeTouchPoint(touches);
  functionfacefollow();
  // Tools get the whole set here, since touchpoint holds a single position and several fingers may
  // move at once.
  for (hello_world::HelloWorldTool* tool : tools_) tool->onTouchMoved(touches);
}

void HelloWorld::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  storeTouchPoint(touches);
  functionfacerest();
  for (hello_world::HelloWorldTool* tool : tools_) tool->onTouchEnded();
}

void HelloWorld::xtDoubleTapGesture(Vec2) {
  // State 2 is the lamp on its spot and 3 the lamp lit; in states 0 and 1 a double tap does
  // nothing.
  if (lightstate > 1) doubleTapExpression();
}
