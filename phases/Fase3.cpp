#include "phases/Fase3.h"

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/input/Touch.h"
#include "kit/VynImage.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using namespace fase3;

namespace {

enum class StartAs { Shown, Hidden, Transparent };
enum class Size { Reference, Half, FluidColumn };

// One of the syringe's and the cotton pad's pictures as the scene makes them, with the tool's
// slot that holds it (the shower's and the water remover's come from WaterTools).
struct ToolPicture {
  VynImage*& slot;
  const char* picture;
  Vec2 position;
  Vec2 anchor;
  Size size;
  int z;
  StartAs start;
};

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kHanging{0.5f, 1};

void applySize(VynImage* image, Size size) {
  switch (size) {
    case Size::Reference: image->applyScale(layout::refScale(1)); return;
    case Size::Half: image->applyScale(layout::refScale(0.5f)); return;
    case Size::FluidColumn:
      // The column keeps the page's horizontal scale and grows downward from nothing.
      image->applyScaleX(layout::refScaleX(1));
      image->applyScaleY(0);
      return;
  }
}

}  // namespace

Fase3::Fase3() : Frame(phase_frames::fase3(), FaceSceneKind::Fase3) {
  rinse.whenDrained([this] { syringe.arriveInPanel(); });
  syringe.whenDrained([this] { cottonPad.arriveInPanel(); });
}

engine::Scene* Fase3::scene() { return engine::Scene::createWithLayer<Fase3>(); }

Fase3* Fase3::create() { return engine::createAutoreleased<Fase3>(); }

bool Fase3::init() {
  if (!FaceScene::init()) return false;
  setKeypadEnabled(true);
  cottonPad.resetDirt();
  functionsetrestpos(char_selected);
  normalface = 1;
  setTouchEnabled(true);
  functioncreatebackground();
  functioncreatebody(char_selected);
  functionhidedirt(true);
  functionopenmouth(false);
  functiontounganimation(true);
  functionhidedirt(false);
  functioninterfacebutton();
  function_create_tools();
  checksound();
  startRandomExpressions();
  return true;
}

void Fase3::functioncreatebackground() { scene_pictures::addClinicAndPanel(this); }

void Fase3::function_create_tools() {
  water.createShower();
  water.createWaterRemover();
  // In the order the scene makes them, after the shower and the water remover.
  const ToolPicture pictures[] = {
      {syringe.swellremoverbtn, "swell_remover_btn.png", kButtonWaiting, kCentre, Size::Reference, 20, StartAs::Shown},
      {syringe.swellremovercaption, "Swell-Removing.png", kCaption, kCentre, Size::Reference, 16, StartAs::Hidden},
      {syringe.leftinjectmark, "injection_indicate.png", kMarkWaiting, kCentre, Size::Half, 14, StartAs::Shown},
      {syringe.rightinjectmark, "injection_indicate.png", kMarkWaiting, kCentre, Size::Half, 14, StartAs::Shown},
      {syringe.syringebarrel, "swellinject1.png", {kSyringeHiddenX, kBarrelY}, kCentre, Size::Reference, 20,
       StartAs::Hidden},
      {syringe.syringeneedle, "swellinject2.png", {kSyringeHiddenX, kNeedleY}, kCentre, Size::Reference, 19,
       StartAs::Hidden},
      {syringe.syringefluid, "swellinject3.png", {kSyringeHiddenX, 245}, kHanging, Size::FluidColumn, 18,
       StartAs::Hidden},
      {syringe.syringeplunger, "swellinject4.png", {kSyringeHiddenX, kPlungerY}, kCentre, Size::Reference, 17,
       StartAs::Hidden},
      {cottonPad.dirtremoverbtn, "Dirt_Remover_btn.png", {900, 120}, kHanging, Size::Reference, 20, StartAs::Shown},
      {cottonPad.cottonclean, "clean.png", {900, 200}, kCentre, Size::Reference, 19, StartAs::Shown},
      {cottonPad.cottondirty, "with_dirt.png", {900, 200}, kCentre, Size::Reference, 20, StartAs::Transparent},
      // Hidden until the pad is picked: beside the page it would still peek in at the right edge.
      {cottonPad.dirtremovercaption, "Dirt-Removing.png", {870, 200}, kCentre, Size::Reference, 16, StartAs::Hidden},
  };
  for (const ToolPicture& row : pictures) {
    VynImage* image = scene_pictures::add(this, row.picture, row.position, row.z);
    image->applyAnchorPoint(row.anchor.x, row.anchor.y);
    applySize(image, row.size);
    if (row.start == StartAs::Hidden) image->setVisible(false);
    if (row.start == StartAs::Transparent) image->applyAlpha(0);
    row.slot = image;
  }
  rinse.showerArrives();
}

void Fase3::functionmovetodustbin(float) { cottonPad.sinkIntoDustbin(); }

// --- touches ---------------------------------------------------------------------------------
// The tests of one handler run in a fixed order; a state that one of them changes is seen by the
// later ones. Each step can be picked only once the step before it is done.

void Fase3::xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.began(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  rinse.onTouchBegan();
  if (water.waterremoverstate == 2) syringe.onTouchBegan();
  functionsettingtouch(touchpoint);
  if (syringe.swellingsdrained()) cottonPad.onTouchBegan();
}

void Fase3::xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.moved(touches);
  if (!touch) return;
  touchpoint = touch->location();
  functionfacefollow();
  rinse.onTouchMoved();
  syringe.onTouchMoved(*touch);
  cottonPad.onTouchMoved();
}

void Fase3::xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) {
  const engine::Touch* touch = finger_.ended(touches);
  if (!touch) return;
  touchpoint = touch->location();
  rinse.onTouchEnded();
  syringe.onTouchEnded();
  cottonPad.onTouchEnded();
  functionfacerest();
}

void Fase3::touchesCancelled(const engine::TouchSet& touches) { xtTouchesEnded(touches, nullptr); }
