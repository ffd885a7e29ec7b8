#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "studio/DesignLayout.h"

class VynButtonImage;
class VynImage;
class VynScrollingMenu;

// The decoration studio, the game's last page. The child paints over the treated patient's
// picture with the finger (22 colours, a colour-cycling pen or an eraser, 12 brush shapes),
// drops stickers from two clip-art sets and drags, mirrors and pinch-scales them, and can wipe
// the page. A bar of five category buttons at the bottom opens one strip of items at a time;
// the strips live in the process-wide globals. The home image and the back key lead home.
//
// Painting stamps the brush sprite into the canvas, a render texture laid over the window: one
// stamp per window point of finger travel.
//
// The platform reports each finger in its own event, so "the touches of an event" are the
// fingers this scene has seen go down and not up: a second finger makes no dot and starts the
// pinch of a held sticker, and a move of either finger of two moves the pinch.
class Design : public engine::Layer {
 public:
  static engine::Scene* scene();
  static Design* create();
  ~Design() override;
  bool init() override;

  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;
  void touchesCancelled(const engine::TouchSet& touches) override;
  void keyBackClicked() override;

  // --- panels ---------------------------------------------------------------------------------
  void Hide_All_Panel();
  void Scrolling_Menu_Touch(engine::Ref* item);
  void homeNavigate(float dt = 0);

  // --- strip taps -----------------------------------------------------------------------------
  void Paint1_Menu_Touch(engine::Ref* item);
  void Brush_Menu_Touch(engine::Ref* item);
  void Buttons_Menu_Touch(engine::Ref* item);
  void Stickers_Menu_Touch(engine::Ref* item);

  // --- painting -------------------------------------------------------------------------------
  // One step of the hue cycle, then the brush takes its colour.
  void Change_Color_Scheduler();
  // Clears the canvas and sends every sticker off the page.
  void wipePage();
  // The brush drawn once into the open canvas at a window point.
  void stamp(engine::Vec2 point);
  // The stamps of one move: one per window point from `previous` to `current`, both included.
  void strokeSegment(engine::Vec2 current, engine::Vec2 previous);

  // --- layout ---------------------------------------------------------------------------------
  engine::Size studiosize;
  VynImage* background = nullptr;
  engine::RenderTexture* canvas = nullptr;
  VynImage* brush = nullptr;
  VynImage* mainpanel = nullptr;
  VynImage* paneldown = nullptr;
  VynImage* homeimage = nullptr;
  VynScrollingMenu* categorymenu = nullptr;
  VynButtonImage* paintshades[design::kPaintItems] = {};
  VynButtonImage* paintbuttons[design::kPaintItems] = {};

  // --- painting and stickers ------------------------------------------------------------------
  design::Rgb currentcolour = design::kStartColour;
  int multicolour = 0;
  int huestate = 1;
  design::Rgb huecolour{255, 0, 0};
  int stickercount = 0;
  int selectedsticker = 0;
  int dragmode = 1;
  engine::Vec2 touchpoint;

 private:
  // Building.
  void functioncreatebackground();
  void functioncreatecanvas();
  void functioncreatebar();
  void functioncreatepaintstrips();
  void functioncreatecategorymenu();
  void functioncreateitemstrips();
  // Shows category n's strip(s) and lets them take touches.
  void openCategory(int n);

  // Touch steps.
  void pressHome();
  void pickSticker();
  void dragSticker(const engine::TouchSet& fingers);
  // False when the pinch stops the handling of the event.
  bool pinchSticker(const engine::TouchSet& fingers);
  // Sticker `index` (1 … 10) of the clip-art set whose pictures begin with `pictureStem`.
  void addSticker(const char* pictureStem, int index);
  void tintBrush(design::Rgb colour);

  // The fingers down, oldest first, and how they stood before the event being handled.
  void fingerDown(engine::Touch* touch);
  void fingerUp(engine::Touch* touch);
  // The fingers of the event: those in it and every other finger down (unmoved in it).
  engine::TouchSet fingersOf(const engine::TouchSet& touches) const;
  engine::Vec2 previousOf(engine::Touch* finger, const engine::TouchSet& touches) const;
  // The tag of a tapped item (0 for anything that is no node).
  static int tagOf(engine::Ref* item);
  // The held sticker, or null.
  VynImage* heldSticker() const;

  std::vector<engine::RefPtr<engine::Touch>> fingers_;
};
