/*
 * Builds the bar and the five strips, then opens and closes the strips through the globals that
 * hold them. kStrips lists the addresses of those globals, so closing and forgetting run over one
 * table and see whatever strip each global holds at that moment. Items are numbered from 1 and
 * tagged with their strip's base plus that number, which is how the callbacks in PanelTaps tell
 * them apart. create has to run before a strip can be opened or a paint item can hop.
 */
#include "studio/DesignPanel.h"

#include <string>
#include <tuple>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynButtonImage.h"
#include "kit/VynImage.h"
#include "kit/VynScroll.h"
#include "kit/VynScrollingMenu.h"

using engine::Vec2;
using layout::refPoint;
using namespace design;

namespace {

// A strip item: the same picture pressed and not, at per-axis scale 1.
VynButtonImage* stripItem(const char* picture, int tag, engine::Ref* target = nullptr,
                          engine::MenuSelector tap = nullptr) {
  // Without a target the item is a plain picture with no callback, as the tinted pencils are.
  VynButtonImage* item =
      target ? VynButtonImage::imageAdd(picture, picture, target, tap) : VynButtonImage::imageAdd(picture, picture);
  if (!item) return nullptr;
  item->applyScaleX(layout::refScaleX(1));
  item->applyScaleY(layout::refScaleY(1));
  // Tag 0 stands for no tag here, and the item keeps the one it was made with.
  if (tag) item->applyTag(tag);
  return item;
}

// A numbered picture name: "Main_Brush_" 3 ".png" is "Main_Brush_3.png".
std::string numbered(const char* before, int i, const char* after = ".png") {
  return before + std::to_string(i) + after;
}

// The eraser and the multicolour pen look the same in both paint strips; from item 3 on the
// caller's pencil picture is used, which differs between the two.
const char* paintPicture(int i, const char* pencil) {
  if (i == kEraser) return "eraser.png";
  if (i == kMulticolour) return "multicolor.png";
  return pencil;
}

VynScroll* makeStrip(engine::Node* parent, engine::Array* items) {
  // The cast cuts off the fraction: in a window 320 points wide, 10 × 320 / 768 is about 4.17 and
  // becomes 4.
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
  // touchOff(false) turns touches on. It goes together with showing the strip, just as hideAll
  // does both the other way round.
  strip->touchOff(false);
}

}  // namespace

void DesignPanel::create(engine::Node* layer, const PanelTaps& taps) {
  createBar(layer);
  createPaintStrips(layer, taps);
  createCategoryMenu(layer, taps);
  createItemStrips(layer, taps);
}

void DesignPanel::forgetStrips(const engine::Node* layer) {
  for (VynScroll** global : kStrips) {
    // The parent test spares strips of another studio layer that has filled the globals in the
    // meantime. The call comes from the body of ~Design, before the base class is destroyed, so
    // the layer's own strips can still be asked for their parent.
    if (*global && (*global)->parent() == layer) *global = nullptr;
  }
}

void DesignPanel::createBar(engine::Node* layer) {
  // Each tuple carries the address of the field to fill, so both pictures go through the same
  // placing and scaling.
  for (auto [member, picture, at] : {std::tuple{&mainpanel, "Mainpanel.png", kMainPanel},
                                     std::tuple{&paneldown, "panel_down.png", kPanelDown}}) {
    const Vec2 point = refPoint(at.x, at.y);
    VynImage* bar = VynImage::imageAdd(layer, picture, point.x, point.y);
    bar->applyScaleX(layout::refScaleX(kPanelScaleX));
    bar->applyScaleY(layout::refScaleY(kPanelScaleY));
    *member = bar;
  }
  const Vec2 home = refPoint(kHome.x, kHome.y);
  homeimage = VynImage::imageAdd(layer, "home.png", home.x, home.y);
  homeimage->applyScale(layout::refScale(1));
  // The strips and the category menu are added at depth 0, so 1000 keeps the home image above
  // them.
  layer->reorderChild(homeimage, kHomeZ);
}

void DesignPanel::createPaintStrips(engine::Node* layer, const PanelTaps& taps) {
  VynArray* shades = VynArray::create();
  VynArray* buttons = VynArray::create();
  for (int i = 1; i <= kPaintItems; ++i) {
    VynButtonImage* shade = stripItem(paintPicture(i, "pencil-icon01.png"), 0);
    if (i >= kFirstPencil) {
      // Item 3 takes kPalette[0] and item 24 takes kPalette[21], the last entry. kPaintItems and
      // kPaletteSize must therefore stay two apart.
      const Rgb c = kPalette[i - kFirstPencil];
      shade->applyColor(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b));
    }
    paintshades[i - 1] = shade;
    shades->addObject(shade);
    // The button carries the tag and the callback, while the shade at the same index has neither.
    // The first pencil's button gets tag 2003.
    paintbuttons[i - 1] = stripItem(paintPicture(i, "pencil-icon02.png"), kPaintTag + i, taps.target, taps.paint);
    buttons->addObject(paintbuttons[i - 1]);
  }
  Paint1_Button_Panel_Menu = makeStrip(layer, shades);
  // The tinted pencils only show the colours: their menu takes no taps, so a tap goes to the
  // strip in front. It still scrolls with the same drag.
  if (Paint1_Button_Panel_Menu) Paint1_Button_Panel_Menu->menu()->setEnabled(false);
  // Added after the shades at the same place and depth, so the buttons lie over the colours.
  Paint2_Button_Panel_Menu = makeStrip(layer, buttons);
}

void DesignPanel::createCategoryMenu(engine::Node* layer, const PanelTaps& taps) {
  VynArray* items = VynArray::create();
  for (int i = 1; i <= kCategories; ++i) {
    // Button 1 shows "Mainpanel_1_paint.png" and has tag 101; the number after the base is a
    // Category value.
    items->addObject(stripItem(numbered("Mainpanel_", i, "_paint.png").c_str(), kCategoryTag + i, taps.target,
                               taps.category));
  }
  categorymenu = VynScrollingMenu::createWithArray(items);
  categorymenu->alignItemsHorizontallyWithPadding(layout::refX(kCategoryPadding));
  const Vec2 at = refPoint(kCategoryMenu.x, kCategoryMenu.y);
  categorymenu->setPosition(at);
  layer->addChild(categorymenu, 0);
}

void DesignPanel::createItemStrips(engine::Node* layer, const PanelTaps& taps) {
  struct ItemStrip {
    VynScroll** global;
    const char* pictures;
    int count;
    int tag;
    engine::MenuSelector callback;
  };
  // One row describes one strip, and the global in its first column receives the finished strip.
  const ItemStrip strips[] = {
      {&Brush_Button_Panel_Menu, "Main_Brush_", kBrushes, kBrushTag, taps.brush},
      {&Buttons_Button_Panel_Menu, "Category1_Clip_Art_", kClipArts, kFirstSetTag, taps.firstSet},
      {&Stickers_Button_Panel_Menu, "Category2_Clip_Art_", kClipArts, kSecondSetTag, taps.secondSet},
  };
  for (const ItemStrip& strip : strips) {
    VynArray* items = VynArray::create();
    for (int i = 1; i <= strip.count; ++i) {
      // The fourth item of the first clip-art set, for example, is "Category1_Clip_Art_4.png" with
      // tag 3004.
      items->addObject(stripItem(numbered(strip.pictures, i).c_str(), strip.tag + i, taps.target, strip.callback));
    }
    *strip.global = makeStrip(layer, items);
  }
}

void DesignPanel::hideAll() {
  for (VynScroll** global : kStrips) {
    if (!*global) continue;
    (*global)->applyHidden(true);
    (*global)->touchOff(true);
    (*global)->resetPosition();
  }
}

// Opening does not close what was open before, so the caller hides all strips first. Wipe and
// unknown numbers open nothing.
void DesignPanel::open(int n) {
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

// i must lie between 1 and kPaintItems, as it is used as an index without a test.
void DesignPanel::hop(int i) {
  const float rise = layout::refY(kHopRise);
  for (VynButtonImage* hopping : {paintshades[i - 1], paintbuttons[i - 1]}) {
    if (!hopping) continue;
    // The second jump takes no time and moves by -rise, which cancels the first one, so the item
    // ends where it started.
    hopping->runAction(VynSequence::applySequence(VynJumpBy::applyJump(kHopTime, 0, rise, layout::refY(kHopHeight), 1),
                                                  VynJumpBy::applyJump(0, 0, -rise, 0, 1), nullptr));
  }
}
