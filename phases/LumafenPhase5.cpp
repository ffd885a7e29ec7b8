#include "phases/LumafenPhase5.h"

#include "common/Layout.h"
#include "engine/director/Director.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynButton.h"
#include "kit/VynButtonImage.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynString.h"
#include "kit/VynTimer.h"
#include "phases/LumafenPhase5Layout.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using layout::refPoint;
using namespace lumafen;

namespace {

// One picture as the scene makes it: its member, file and reference position, at scale s.
struct Picture {
  VynImage* LumafenPhase5::*member;
  const char* file;
  Vec2 position;
};

// In the order they are made, right after the background, so the darkness covers them.
const Picture kDefects[] = {
    {&LumafenPhase5::pimple1, "PIMPLE1.png", {350, 555}}, {&LumafenPhase5::pimple2, "PIMPLE2.png", {207, 383}},
    {&LumafenPhase5::pimple3, "PIMPLE3.png", {605, 230}}, {&LumafenPhase5::injury1, "INJURY1.png", {135, 535}},
    {&LumafenPhase5::injury2, "INJURY2.png", {680, 365}}, {&LumafenPhase5::germ1, "BUG1.png", {110, 812}},
    {&LumafenPhase5::germ2, "BUG2.png", {575, 715}},      {&LumafenPhase5::germ3, "BUG3.png", {527, 496}},
    {&LumafenPhase5::germ4, "BUG4.png", {100, 288}},      {&LumafenPhase5::dust1, "DUST1.png", {349, 750}},
    {&LumafenPhase5::dust2, "DUST2.png", {695, 551}},     {&LumafenPhase5::dust3, "DUST3.png", {365, 281}},
};

const Picture kHints[] = {
    {&LumafenPhase5::cottonhint, "Hint_CottonStick.png", kHintAway},
    {&LumafenPhase5::tubehint, "Hint_Tube.png", kHintAway},
    {&LumafenPhase5::laserhint, "Hint_Laser1.png", kHintAway},
    {&LumafenPhase5::drillhint, "Hint_BugDrill.png", kHintAway},
};

const Picture kToolButtons[] = {
    {&LumafenPhase5::cottonbtn, "COTTONSTICKBTN.png", kButtonStart},
    {&LumafenPhase5::tubebtn, "tubebtn.png", kButtonStart},
    {&LumafenPhase5::laserbtn, "laserbtn.png", kButtonStart},
    {&LumafenPhase5::drillbtn, "drillbtn.png", kButtonStart},
};

const char* const kLaserFrames[] = {"laserlight1.png", "laserlight2.png"};
const char* const kDrillFrames[] = {"drillani1.png", "drillani2.png", "drillani3.png", "drillani4.png"};

template <size_t N>
engine::Array* names(const char* const (&files)[N]) {
  VynArray* array = VynArray::create();
  for (const char* file : files) {
    VynString* name = VynString::string(file);
    array->addObject(name);
    name->release();
  }
  return array;
}

}  // namespace

LumafenPhase5::LumafenPhase5() : Frame(phase_frames::lumafenPhase5()) {}

engine::Scene* LumafenPhase5::scene() { return engine::Scene::createWithLayer<LumafenPhase5>(); }

LumafenPhase5* LumafenPhase5::create() { return engine::createAutoreleased<LumafenPhase5>(); }

bool LumafenPhase5::init() {
  if (!engine::Layer::init()) return false;
  bagopen = 1;
  setKeypadEnabled(true);
  laserframes = names(kLaserFrames);
  drillframes = names(kDrillFrames);
  functioncreatebackground();
  GemsCreate();
  throatLight.functioncreatelight();
  functioncreatebag();
  functioncreatetools();
  functioninterfacebutton();
  germburst = VynParticle::particleAdd(this, "germblastparticals.plist", layout::refX(kGone.x), layout::refY(kGone.y));
  germburst->setScaleX(layout::refScaleX(1));
  germburst->setScaleY(layout::refScaleY(1));
  germburst->stopSystem();
  throatLight.functioncreatejoystick();
  VynTimer::VynSchedule(this, &LumafenPhase5::flying);
  throatLight.joystickactive = false;
  throatLight.lightvelocity = Vec2(0, 0);
  VynTimer::VynScheduleOnce(this, &LumafenPhase5::fun_buttonIn, kBagOpensAfter);
  setTouchEnabled(true);
  return true;
}

void LumafenPhase5::functioncreatebackground() {
  background = scene_pictures::add(this, "face5_BG.png", kBackground, 0);
  background->applyScale(layout::refScaleY(1));
}

void LumafenPhase5::GemsCreate() {
  for (const Picture& defect : kDefects) this->*defect.member = scene_pictures::add(this, defect.file, defect.position, 0);
}

void LumafenPhase5::functioncreatebag() {
  for (const Picture& hint : kHints) {
    VynImage* image = scene_pictures::add(this, hint.file, hint.position, 0);
    image->applyScaleX(layout::refScaleX(1));
    image->applyScaleY(layout::refScaleY(1));
    this->*hint.member = image;
  }
  bagitem = VynButtonImage::imageAdd("setting_off.png", "setting_off.png", this, &LumafenPhase5::fun_btnbag);
  bagitem->applyScale(layout::refScale(1));
  bagmenu = VynButton::btnAdd(bagitem, this, 0, 0);
  bagmenu->setPosition(refPoint(kBagStart.x, kBagStart.y));
  bagmenu->runAction(VynMoveTo::applyMove(kBagArrive, layout::refX(kBagPlace.x), layout::refY(kBagPlace.y)));

  bagcover = VynButtonImage::imageAdd("setting_on.png", "setting_on.png");
  bagcover->applyScaleX(layout::refScaleX(kBagCoverScale.x));
  bagcover->applyScaleY(layout::refScaleY(kBagCoverScale.y));
  bagcover->applyAlpha(0);
  bagcovermenu = VynButton::btnAdd(bagcover, this, 0, 0);
  bagcovermenu->setPosition(refPoint(kBagCoverAway.x, kBagCoverAway.y));
  reorderChild(bagcovermenu, kBagCoverZ);

  for (const Picture& button : kToolButtons) {
    VynImage* image = scene_pictures::add(this, button.file, button.position, 0);
    image->applyScaleX(layout::refScaleX(kButtonStartScale));
    image->applyScaleY(layout::refScaleY(kButtonStartScale));
    image->runAction(VynMoveTo::applyMove(kButtonArrive, layout::refX(kButtonInBag.x), layout::refY(kButtonInBag.y)));
    image->setVisible(false);
    this->*button.member = image;
  }
  laserbtn->applyFlipX(true);
}

void LumafenPhase5::functioncreatetools() {
  cottontool = scene_pictures::add(this, "COTTONSTICK.png", kCottonRest, 0);
  cottontool->applyAnchorPoint(kCottonAnchor.x, kCottonAnchor.y);
  tubetool = scene_pictures::add(this, "tube.png", kTubeRest, 0);
  laserbeam = scene_pictures::add(this, "laserlight1.png", kLaserBeamRest, 0);
  laserbeam->runAction(VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(kLaserFrameTime, laserframes.get())));
  lasertool = scene_pictures::add(this, "LASER.png", kLaserRest, 0);
  lasertool->applyAnchorPoint(kLaserAnchor.x, kLaserAnchor.y);
  lasertool->applyFlipX(true);
  laserpoint = scene_pictures::add(this, "injection_indicate.png", kLaserPointRest, 0);
  drilltool = scene_pictures::add(this, "drillani1.png", kDrillRest, 0);
  drilltool->runAction(VynRepeatForever::applyRepeatForever(VynFrameAnimation::applyFrame(kDrillFrameTime, drillframes.get())));
  drillpoint = scene_pictures::add(this, "injection_indicate.png", kDrillPointRest, 0);
  for (VynImage* tool : {cottontool, tubetool, laserbeam, lasertool, laserpoint, drilltool, drillpoint}) {
    tool->setVisible(false);
  }
}
