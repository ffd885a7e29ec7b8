#include "phases/Fase2.h"

#include <iterator>

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "kit/VynString.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using layout::refPoint;
using namespace fase2;

namespace {

// One picture as the scene makes it: reference position, anchor, z-order, and whether it
// starts hidden (else shown, often off the page).
struct Picture {
  VynImage* Fase2::*member;
  const char* file;
  Vec2 position;
  Vec2 anchor;
  int z;
  bool hidden;
};

constexpr Vec2 kCentre{0.5f, 0.5f};

// In the order the scene makes them, after the blood remover's button.
const Picture kPictures[] = {
    {&Fase2::creamfillerbtn, "cream_filler_btn.png", kWaiting, kCentre, 14, false},
    {&Fase2::creamremoverbtn, "cream_remover_btn.png", kCreamRemoverWaiting, kCentre, 14, false},
    {&Fase2::dropperbtn, "tool_droper_btn.png", kWaiting, kCentre, 14, false},
    {&Fase2::melterbtn, "tool_melter_btn.png", kWaiting, kCentre, 14, false},
    {&Fase2::bloodremoveroutline, "blood_remover black.png", kBloodRemoverSpot, kCentre, 4, true},
    {&Fase2::creamfilleroutline, "cream_filler black.png", kCreamFillerSpot, kCentre, 4, true},
    {&Fase2::creamremoveroutline, "cream_remover black.png", kCreamRemoverSpot, kCentre, 4, true},
    {&Fase2::dropperoutline, "tool_dropper black.png", kDropperSpot, kCentre, 4, true},
    {&Fase2::melteroutline, "tool_melter1 black.png", kMelterSpot, kCentre, 4, true},
    {&Fase2::bloodremovertool, "blood_remover.png", kToolAway, kCentre, 30, false},
    {&Fase2::creamfillertool, "cream_filler.png", kToolAway, kCentre, 30, false},
    {&Fase2::creamremovertool, "cream_remover.png", kToolAway, kCreamRemoverAnchor, 30, false},
    {&Fase2::droppertool, "tool_dropper.png", kToolAway, kCentre, 30, false},
    {&Fase2::meltertool, "tool_melter1.png", kToolAway, kCentre, 30, false},
    {&Fase2::dentanim, "cfanimdent_1.png", kToolAway, kCentre, 4, false},
    {&Fase2::fillanim, "cfanim_1.png", kToolAway, kCentre, 4, false},
    {&Fase2::meltedpiece, "tool_after_melt.png", kMeltedWaiting, kCentre, 4, true},
    {&Fase2::droppedpiece, "tool.png", kDroppedWaiting, {0.5f, 1}, 29, false},
    {&Fase2::bloodremovercaption, "Blood-Remover-Stick.png", kBloodCaption, kCentre, 16, true},
    {&Fase2::creamfillercaption, "Cream-Filler.png", kCaption, kCentre, 16, true},
    {&Fase2::creamremovercaption, "Cream-Rmover.png", kCaption, kCentre, 16, true},
    {&Fase2::droppercaption, "Dropper.png", kCaption, kCentre, 16, true},
    {&Fase2::meltercaption, "Tool-Melter.png", kCaption, kCentre, 16, true},
};

// Picture names from a "%d" format, numbered from `first` to `last` (either way round).
engine::Array* numberedFrames(const char* format, int first, int last) {
  VynArray* names = VynArray::create();
  const int step = first <= last ? 1 : -1;
  for (int frame = first; frame != last + step; frame += step) {
    names->addObject(VynString::stringWithFormat(format, frame));
  }
  return names;
}

engine::Array* namedFrames(const char* const* names, int count) {
  VynArray* array = VynArray::create();
  for (int i = 0; i < count; ++i) {
    VynString* text = VynString::string(names[i]);
    array->addObject(text);
    text->release();
  }
  return array;
}

}  // namespace

Fase2::Fase2() : Frame(phase_frames::fase2()) {}

engine::Scene* Fase2::scene() { return engine::Scene::createWithLayer<Fase2>(); }

Fase2* Fase2::create() { return engine::createAutoreleased<Fase2>(); }

bool Fase2::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  bloodremoverstate = creamfillerstate = creamremoverstate = dropperstate = melterstate = 0;
  touchpoint = Vec2();
  bloodlevel = kFullOverlay;
  function_create_background();
  function_create_tools();
  functioninterfacebutton();
  setTouchEnabled(true);
  checksound();
  return true;
}

void Fase2::function_create_background() {
  VynImage* background = scene_pictures::add(this, "fase2bg_ipad.jpg", kBackground, 0);
  background->applyScaleX(layout::refScaleX(1));
  background->applyScaleY(layout::refScaleY(1));
  tooth.createTooth(this);
  scene_pictures::add(this, "Button_Panel.png", kPanel, 12);
  tooth.createOverlays(this);
}

void Fase2::function_create_tools() {
  bloodremoverbtn = scene_pictures::add(this, "Blood_remover_btn.png", kWaiting, 14);
  VynSound::playEffect("Sheet Filling.m4a");
  arriveAfter(bloodremoverbtn, kSlot, 0);
  for (const Picture& row : kPictures) {
    VynImage* image = scene_pictures::add(this, row.file, row.position, row.z);
    image->applyAnchorPoint(row.anchor.x, row.anchor.y);
    if (row.hidden) image->setVisible(false);
    this->*row.member = image;
  }
  functioncreateframelists();
  const Vec2 smoke = refPoint(kMelterSmoke.x, kMelterSmoke.y);
  melterparticles = VynParticle::particleAdd(nullptr, "melterparticals.plist", smoke.x, smoke.y);
  melterparticles->setScaleX(layout::refScaleX(kMelterSmokeScaleX));
  melterparticles->setScaleY(layout::refScaleY(kMelterSmokeScaleY));
  melterparticles->setVisible(false);
  addChild(melterparticles, 30);
}

void Fase2::functioncreateframelists() {
  dentanimframes = numberedFrames(kDentFrameFormat, 1, kDentFrames);
  fillanimframes = numberedFrames(kFillFrameFormat, 1, kFillFrames);
  dentanimbackframes = numberedFrames(kDentFrameFormat, kDentFrames, 1);
  fillanimbackframes = numberedFrames(kFillFrameFormat, kFillFrames, 1);
  melterframes = namedFrames(kMelterFrames, static_cast<int>(std::size(kMelterFrames)));
}
