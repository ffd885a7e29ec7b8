#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"
#include "studio/DesignLayout.h"

class VynButtonImage;
class VynImage;
class VynScrollingMenu;

// Where the taps of the studio's bar and strips go: menu callbacks on the studio.
struct PanelTaps {
  engine::Ref* target;
  engine::MenuSelector category;  // a category button of the bar (tag kCategoryTag + n)
  engine::MenuSelector paint;     // a paint item (kPaintTag + i)
  engine::MenuSelector brush;     // a brush shape (kBrushTag + i)
  engine::MenuSelector firstSet;  // a sticker of the first clip-art set (kFirstSetTag + i)
  engine::MenuSelector secondSet;
};

// The studio's bar: its two pictures, the home image, the category menu and the five strips of
// items (the tinted pencils, the paint buttons over them, the brushes and the two clip-art sets),
// one category's strips open at a time. The strips live in the process-wide globals.
class DesignPanel {
 public:
  // Everything on `layer`, every strip closed.
  void create(engine::Node* layer, const PanelTaps& taps);
  // The globals of the strips on `layer`, which go with it, are cleared.
  static void forgetStrips(const engine::Node* layer);

  // Every strip hidden, deaf to touches and scrolled back.
  void hideAll();
  // Shows category n's strip(s) and lets them take touches.
  void open(int n);
  // Paint item i's pencil and button hop up and are put back at once.
  void hop(int i);

  VynImage* mainpanel = nullptr;
  VynImage* paneldown = nullptr;
  VynImage* homeimage = nullptr;
  VynScrollingMenu* categorymenu = nullptr;
  VynButtonImage* paintshades[design::kPaintItems] = {};
  VynButtonImage* paintbuttons[design::kPaintItems] = {};

 private:
  void createBar(engine::Node* layer);
  void createPaintStrips(engine::Node* layer, const PanelTaps& taps);
  void createCategoryMenu(engine::Node* layer, const PanelTaps& taps);
  void createItemStrips(engine::Node* layer, const PanelTaps& taps);
};
