#include "studio/Design.h"

#include <string>
#include <tuple>
#include <utility>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "common/SceneRoute.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "kit/VynActionEffects.h"
#include "kit/VynArray.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "kit/VynMemoryManagement.h"
#include "kit/VynNavigation.h"
#include "kit/VynScroll.h"
#include "kit/VynScrollingMenu.h"
#include "kit/VynSound.h"
#include "kit/VynTimer.h"

using engine::Vec2;
using layout::refPoint;
using namespace design;

namespace {


// A strip item: the same picture pressed and not, at per-axis scale 1.
template <class... Callback>
VynButtonImage* stripItem(const char* picture, int tag, Callback... callback) {
  VynButtonImage* item = VynButtonImage::imageAdd(picture, picture, callback...);
  if (!item) return nullptr;
  item->applyScaleX(layout::refScaleX(1));
  item->applyScaleY(layout::refScaleY(1));
  if (tag) item->applyTag(tag);
  return item;
}

// A numbered picture name: "Main_Brush_" 3 ".png" is "Main_Brush_3.png".
std::string numbered(const char* before, int i, const char* after = ".png") {
  return before + std::to_string(i) + after;
}

const char* paintPicture(int i, const char* pencil) {
  if (i == kEraser) return "eraser.png";
  if (i == kMulticolour) return "multicolor.png";
  return pencil;
}

VynScroll* makeStrip(engine::Node* parent, engine::Array* items) {
  const int padding = static_cast<int>(layout::refX(kStripPadding));
  VynScroll* strip = VynScroll::create(items, padding, refPoint(kStrip.x, kStrip.y), SlideHorizontal);
  if (strip) parent->addChild(strip, 0);
  return strip;
}

// The five strips, in the order they are switched.
VynScroll** const kStrips[] = {&Paint1_Button_Panel_Menu, &Paint2_Button_Panel_Menu, &Brush_Button_Panel_Menu,
                               &Buttons_Button_Panel_Menu, &Stickers_Button_Panel_Menu};

void openStrip(VynScroll* strip) {
  if (!strip) return;
  strip->applyHidden(false);
  strip->touchOff(false);
}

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
  engine::TextureCache::shared().addImage(path, std::move(page));
  return path;
}

}  // namespace

engine::Scene* Design::scene() { return engine::Scene::createWithLayer<Design>(); }

Design* Design::create() { return engine::createAutoreleased<Design>(); }

// The strips go with the scene; the globals must not outlive them.
Design::~Design() {
  for (VynScroll** global : kStrips) {
    if (*global && (*global)->parent() == this) *global = nullptr;
  }
}

bool Design::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  setTouchEnabled(true);
  studiosize = engine::Director::shared().winSize();
  // The treatment scenes' pictures are not needed any more.
  VynMemoryManagement::releaseAllImageCatch();
  functioncreatebackground();
  functioncreatecanvas();
  functioncreatebar();
  functioncreatepaintstrips();
  functioncreatecategorymenu();
  functioncreateitemstrips();
  Hide_All_Panel();
  openCategory(Paints);
  return true;
}

void Design::functioncreatebackground() {
  const Vec2 at = refPoint(kBackground.x, kBackground.y);
  background = VynImage::imageAdd(this, pagePicture().c_str(), at.x, at.y);
}

void Design::functioncreatecanvas() {
  const float density = engine::Director::shared().view().scale();
  canvas = engine::RenderTexture::create(kCanvasWidthPoints, kCanvasHeightPoints, density);
  canvas->setPosition(kCanvasPoints);
  addChild(canvas, 0);
  brush = VynImage::imageAdd(kFirstBrush);
  brush->applyScaleX(layout::refScaleX(1));
  brush->applyScaleY(layout::refScaleY(1));
  tintBrush(kStartBrushColour);
  addChild(brush, kBrushZ);
}

void Design::functioncreatebar() {
  for (auto [member, picture, at] : {std::tuple{&mainpanel, "Mainpanel.png", kMainPanel},
                                     std::tuple{&paneldown, "panel_down.png", kPanelDown}}) {
    const Vec2 point = refPoint(at.x, at.y);
    VynImage* bar = VynImage::imageAdd(this, picture, point.x, point.y);
    bar->applyScaleX(layout::refScaleX(kPanelScaleX));
    bar->applyScaleY(layout::refScaleY(kPanelScaleY));
    *member = bar;
  }
  const Vec2 home = refPoint(kHome.x, kHome.y);
  homeimage = VynImage::imageAdd(this, "home.png", home.x, home.y);
  homeimage->applyScale(layout::refScale(1));
  reorderChild(homeimage, kHomeZ);
}

void Design::functioncreatepaintstrips() {
  VynArray* shades = VynArray::create();
  VynArray* buttons = VynArray::create();
  for (int i = 1; i <= kPaintItems; ++i) {
    VynButtonImage* shade = stripItem(paintPicture(i, "pencil-icon01.png"), 0);
    if (i >= kFirstPencil) {
      const Rgb c = kPalette[i - kFirstPencil];
      shade->applyColor(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b));
    }
    paintshades[i - 1] = shade;
    shades->addObject(shade);
    paintbuttons[i - 1] = stripItem(paintPicture(i, "pencil-icon02.png"), kPaintTag + i, this, &Design::Paint1_Menu_Touch);
    buttons->addObject(paintbuttons[i - 1]);
  }
  Paint1_Button_Panel_Menu = makeStrip(this, shades);
  // The tinted pencils only show the colours: their menu takes no taps, so a tap goes to the
  // strip in front. It still scrolls with the same drag.
  if (Paint1_Button_Panel_Menu) Paint1_Button_Panel_Menu->menu()->setEnabled(false);
  Paint2_Button_Panel_Menu = makeStrip(this, buttons);
}

void Design::functioncreatecategorymenu() {
  VynArray* items = VynArray::create();
  for (int i = 1; i <= kCategories; ++i) {
    items->addObject(stripItem(numbered("Mainpanel_", i, "_paint.png").c_str(), kCategoryTag + i, this,
                               &Design::Scrolling_Menu_Touch));
  }
  categorymenu = VynScrollingMenu::createWithArray(items);
  categorymenu->alignItemsHorizontallyWithPadding(layout::refX(kCategoryPadding));
  const Vec2 at = refPoint(kCategoryMenu.x, kCategoryMenu.y);
  categorymenu->setPosition(at);
  addChild(categorymenu, 0);
}

void Design::functioncreateitemstrips() {
  struct ItemStrip {
    VynScroll** global;
    const char* pictures;
    int count;
    int tag;
    void (Design::*callback)(engine::Ref*);
  };
  const ItemStrip strips[] = {
      {&Brush_Button_Panel_Menu, "Main_Brush_", kBrushes, kBrushTag, &Design::Brush_Menu_Touch},
      {&Buttons_Button_Panel_Menu, "Category1_Clip_Art_", kClipArts, kFirstSetTag, &Design::Buttons_Menu_Touch},
      {&Stickers_Button_Panel_Menu, "Category2_Clip_Art_", kClipArts, kSecondSetTag,
       &Design::Stickers_Menu_Touch},
  };
  for (const ItemStrip& strip : strips) {
    VynArray* items = VynArray::create();
    for (int i = 1; i <= strip.count; ++i) {
      items->addObject(stripItem(numbered(strip.pictures, i).c_str(), strip.tag + i, this, strip.callback));
    }
    *strip.global = makeStrip(this, items);
  }
}

void Design::Hide_All_Panel() {
  for (VynScroll** global : kStrips) {
    if (!*global) continue;
    (*global)->applyHidden(true);
    (*global)->touchOff(true);
    (*global)->resetPosition();
  }
}

void Design::openCategory(int n) {
  switch (n) {
    case Paints:
      openStrip(Paint1_Button_Panel_Menu);
      openStrip(Paint2_Button_Panel_Menu);
      break;
    case Brushes: openStrip(Brush_Button_Panel_Menu); break;
    case FirstSet: openStrip(Buttons_Button_Panel_Menu); break;
    case SecondSet: openStrip(Stickers_Button_Panel_Menu); break;
    default: break;
  }
}

int Design::tagOf(engine::Ref* item) {
  auto* node = dynamic_cast<engine::Node*>(item);
  return node ? node->tag() : 0;
}

void Design::Scrolling_Menu_Touch(engine::Ref* item) {
  VynSound::playEffect(kSelectSound);
  const int n = tagOf(item) - kCategoryTag;
  if (n == Wipe) {
    wipePage();
  } else if (n >= Paints && n <= SecondSet) {
    Hide_All_Panel();
    openCategory(n);
  }
}

void Design::pressHome() {
  VynSound::playEffect(kSelectSound);
  homeimage->stopAllActions();
  VynActionEffects::VynEntryAction(homeimage, kHomeJelly, 0, Jelly);
  VynTimer::VynScheduleOnce(this, &Design::homeNavigate, kHomeDelay);
}

void Design::homeNavigate(float) { VynNavigation::presentView(sceneFor(SceneRoute::Title)); }

void Design::keyBackClicked() { VynNavigation::presentView(sceneFor(SceneRoute::Title)); }
