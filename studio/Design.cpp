/*
 * Builds the studio page and decides where each input goes. init adds the picture, the canvas and
 * then the bar with its strips; after that every change comes from a menu callback or a touch. The
 * strip callbacks recover an item's number by subtracting the strip's tag base from the tapped
 * node's tag. touchesBegan settles what a gesture works on by trying to pick a sticker,
 * touchesMoved follows that choice, and touchesEnded drops it.
 */
#include "studio/Design.h"

#include <string>
#include <utility>

#include "common/Layout.h"
#include "common/SceneRoute.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "kit/VynActionEffects.h"
#include "kit/VynImage.h"
#include "kit/VynMemoryManagement.h"
#include "kit/VynNavigation.h"
#include "kit/VynSound.h"
#include "kit/VynTimer.h"

using engine::Vec2;
using layout::refPoint;
using namespace design;

namespace {

// The picture of the treated patient, cached under its path; the default page (with one log
// line) when there is none that can be read.
std::string pagePicture() {
  engine::FileUtils& files = engine::FileUtils::shared();
  const std::string path = files.writablePath() + kSavedPage;
  const auto bytes = files.readFile(path);
  if (!bytes) {
    engine::log("no picture \"%s\" to paint on; the page shows \"%s\"", path.c_str(), kDefaultPage);
    return kDefaultPage;
  }
  engine::Image page;
  std::string error;
  if (!engine::decodeImage(bytes->data(), bytes->size(), page, error)) {
    engine::log("the picture \"%s\" cannot be read (%s); the page shows \"%s\"", path.c_str(), error.c_str(),
                kDefaultPage);
    return kDefaultPage;
  }
  // The caller passes on nothing but a name, so the decoded pixels must be in the cache under
  // exactly this path before it is returned.
  engine::TextureCache::shared().addImage(path, std::move(page));
  return path;
}

}  // namespace

engine::Scene* Design::scene() { return engine::Scene::createWithLayer<Design>(); }

Design* Design::create() { return engine::createAutoreleased<Design>(); }

// The strips go with the scene; the globals must not outlive them.
Design::~Design() { panel.forgetStrips(this); }

bool Design::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  setTouchEnabled(true);
  studiosize = engine::Director::shared().winSize();
  // The treatment scenes' pictures are not needed any more.
  VynMemoryManagement::releaseAllImageCatch();
  // The image release above has to come first, because pagePicture fills the texture cache again
  // with the saved page.
  functioncreatebackground();
  functioncreatecanvas();
  panel.create(this, PanelTaps{this, engine::menuSelector(&Design::Scrolling_Menu_Touch),
                               engine::menuSelector(&Design::Paint1_Menu_Touch),
                               engine::menuSelector(&Design::Brush_Menu_Touch),
                               engine::menuSelector(&Design::Buttons_Menu_Touch),
                               engine::menuSelector(&Design::Stickers_Menu_Touch)});
  // panel.create does not hide the strips itself. Closing all five here leaves just the two paint
  // strips showing once Paints is opened.
  Hide_All_Panel();
  panel.open(Paints);
  return true;
}

void Design::functioncreatebackground() {
  const Vec2 at = refPoint(kBackground.x, kBackground.y);
  // The temporary string lives until the end of this statement, so its c_str() stays valid
  // throughout the call.
  background = VynImage::imageAdd(this, pagePicture().c_str(), at.x, at.y);
}

void Design::functioncreatecanvas() { paint.create(this); }

// The 0 for a non-node is harmless to the range checks: 0 - 2000 gives -2000, which is below 1.
int Design::tagOf(engine::Ref* item) {
  auto* node = dynamic_cast<engine::Node*>(item);
  return node ? node->tag() : 0;
}

void Design::Scrolling_Menu_Touch(engine::Ref* item) {
  VynSound::playEffect(kSelectSound);
  // Tag 103, for example, gives 3, which is FirstSet.
  const int n = tagOf(item) - kCategoryTag;
  if (n == Wipe) {
    // The wipe is an action and not a strip, so the strip that is open stays open.
    wipePage();
  } else if (n >= Paints && n <= SecondSet) {
    Hide_All_Panel();
    panel.open(n);
  }
}

// --- strip taps ------------------------------------------------------------------------------

void Design::Paint1_Menu_Touch(engine::Ref* item) {
  VynSound::playEffect(kSelectSound);
  const int i = tagOf(item) - kPaintTag;
  // This check must stay ahead of hop, which indexes its arrays with i - 1 and does not test the
  // range.
  if (i < 1 || i > kPaintItems) return;
  panel.hop(i);
  paint.choosePaint(i);
}

void Design::Brush_Menu_Touch(engine::Ref* item) {
  VynSound::playEffect(kSelectSound);
  const int i = tagOf(item) - kBrushTag;
  if (i < 1 || i > kBrushes) return;
  paint.chooseBrush(i);
}

void Design::Buttons_Menu_Touch(engine::Ref* item) {
  VynSound::playEffect(kSelectSound);
  stickers.add("Category1_Clip_Art_", tagOf(item) - kFirstSetTag);
}

void Design::Stickers_Menu_Touch(engine::Ref* item) {
  VynSound::playEffect(kSelectSound);
  stickers.add("Category2_Clip_Art_", tagOf(item) - kSecondSetTag);
}

void Design::wipePage() {
  paint.clear();
  stickers.sendAway();
}

// --- touches ---------------------------------------------------------------------------------

void Design::touchesBegan(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  // The new fingers are recorded before anything asks how many are down.
  for (engine::Touch* touch : touches) fingers_.down(touch);
  touchpoint = touches.front()->location();
  if (homeimage->boundingBox().containsPoint(touchpoint)) pressHome();
  // Picking comes before the branch below, since holding() decides whether this touch leaves a
  // dot.
  stickers.pick(touchpoint);
  // The count covers the fingers already resting as well as this event's: a second finger landing
  // in an event of its own still makes two.
  if (fingers_.of(touches).size() == 2) {
    stickers.dragmode = 2;
  } else if (!stickers.holding()) {
    paint.dot(touchpoint);
  }
}

void Design::touchesMoved(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  engine::Touch* touch = touches.front();
  touchpoint = touch->location();
  if (!stickers.holding()) {
    paint.stroke(touch->location(), touch->previousLocation());
    return;
  }
  // A false result ends the event here; after a true one the sticker is dragged only while
  // dragmode is 1.
  if (!stickers.pinch(touches, fingers_.of(touches), touchpoint)) return;
  if (stickers.dragmode == 1) stickers.drag(touches, touchpoint);
}

void Design::touchesEnded(const engine::TouchSet& touches) {
  for (engine::Touch* touch : touches) fingers_.up(touch);
  // An empty set keeps the last touchpoint, and letGo still runs.
  if (!touches.empty()) touchpoint = touches.front()->location();
  engine::log("X==%f ,%f", touchpoint.x, touchpoint.y);
  stickers.letGo();
}

// A touch the system takes away ends like a lifted finger: the stroke stops and the sticker is let go.
void Design::touchesCancelled(const engine::TouchSet& touches) { touchesEnded(touches); }

// --- home ------------------------------------------------------------------------------------

void Design::Hide_All_Panel() { panel.hideAll(); }

void Design::pressHome() {
  VynSound::playEffect(kSelectSound);
  // A repeated press cuts off the running jelly, so two of them never pull at the image together.
  homeimage->stopAllActions();
  VynActionEffects::VynEntryAction(homeimage, kHomeJelly, 0, Jelly);
  // Waiting 0.2 seconds leaves the 0.1-second jelly time to be seen before the scene changes.
  VynTimer::VynScheduleOnce(this, &Design::homeNavigate, kHomeDelay);
}

void Design::homeNavigate(float) { VynNavigation::presentView(sceneFor(SceneRoute::Title)); }

void Design::keyBackClicked() { VynNavigation::presentView(sceneFor(SceneRoute::Title)); }
