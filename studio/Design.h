#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "studio/DesignLayout.h"
#include "studio/DesignPanel.h"
#include "studio/FingersDown.h"
#include "studio/PaintCanvas.h"
#include "studio/StickerBoard.h"

class VynButtonImage;
class VynImage;
class VynScrollingMenu;

// The decoration studio, the game's last page. The child paints over the treated patient's
// picture with the finger (22 colours, a colour-cycling pen or an eraser, 12 brush shapes),
// drops stickers from two clip-art sets and drags, mirrors and pinch-scales them, and can wipe
// the page. A bar of five category buttons at the bottom opens one strip of items at a time;
// the strips live in the process-wide globals. The home image and the back key lead home.
//
// The studio builds its bar and strips and routes each touch: to the home image, to the
// stickers (a second finger makes no dot and starts the pinch of a held sticker, and a move of
// either finger of two moves the pinch) or else to the paint.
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

  // Clears the canvas and sends every sticker off the page.
  void wipePage();

  // --- the page, the bar, the paint and the stickers ------------------------------------------
  engine::Size studiosize;
  VynImage* background = nullptr;
  DesignPanel panel;
  PaintCanvas paint;
  StickerBoard stickers{*this};
  engine::Vec2 touchpoint;

  // The names the tests and tools read, bound to the parts that own them.
  VynImage*& mainpanel = panel.mainpanel;
  VynImage*& paneldown = panel.paneldown;
  VynImage*& homeimage = panel.homeimage;
  VynScrollingMenu*& categorymenu = panel.categorymenu;
  VynButtonImage* (&paintshades)[design::kPaintItems] = panel.paintshades;
  VynButtonImage* (&paintbuttons)[design::kPaintItems] = panel.paintbuttons;
  engine::RenderTexture*& canvas = paint.canvas;
  VynImage*& brush = paint.brush;
  design::Rgb& currentcolour = paint.currentcolour;
  int& multicolour = paint.multicolour;
  int& huestate = paint.huestate;
  design::Rgb& huecolour = paint.huecolour;
  int& stickercount = stickers.stickercount;
  int& selectedsticker = stickers.selectedsticker;
  int& dragmode = stickers.dragmode;

 private:
  void functioncreatebackground();
  void functioncreatecanvas();

  void pressHome();
  // The tag of a tapped item (0 for anything that is no node).
  static int tagOf(engine::Ref* item);

  FingersDown fingers_;
};
