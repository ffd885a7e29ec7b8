#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "phases/Fase2Layout.h"
#include "phases/PhaseScene.h"

class VynImage;

namespace fase2 {

// Where one tool's button waits and goes, where the tool has to be dragged, and whether the
// tool (on a pick) and the button (on a give-back) pulse.
struct PanelToolPlaces {
  Vec2 slot;       // where its button waits in the panel
  Vec2 takenAway;  // where its button goes while the tool is held
  TargetSquare target;
  bool pulseOnPick;
  bool pulseOnGiveBack;
};

// One of Fase2's five tools as the panel sees it: its button, the tool itself, its dark outline
// and its caption, and its state (0 in or on its way to the panel, 1 held, 2 applied; the blood
// remover is 3 once the blood is gone). Pick, drag and give-back are the same steps for every
// tool; what a tool does once it reaches its target is the scene's to say.
class PanelTool {
 public:
  using Scene = PhaseScene<engine::Layer>;

  PanelTool(Scene& scene, const PanelToolPlaces& places) : scene_(scene), places_(places) {}
  PanelTool(const PanelTool&) = delete;
  PanelTool& operator=(const PanelTool&) = delete;

  const PanelToolPlaces& places() const { return places_; }
  bool held() const { return state == 1; }
  // Whether the button shows in the window (it has arrived, or is sliding in).
  bool inPanel() const;
  bool hit(Vec2 point) const;

  // The tool comes to the finger at `at`, its name fades in, its button leaves the slot and its
  // outline shows; the frame goes into tool-hold mode.
  void pick(Vec2 at);
  // The held tool follows the finger; true when it has reached its target.
  bool dragTo(Vec2 at);
  // A lifted finger puts the tool back: the button returns to its slot, the frame comes back.
  void giveBack();
  // Laid on its outline: the outline goes.
  void settle(Vec2 spot);
  // The button slides into its slot after `wait` seconds.
  void arriveAfter(float wait);
  // The caption fades out after `wait` seconds (at once for none).
  void fadeCaptionAfter(float wait);

  VynImage* button = nullptr;
  VynImage* tool = nullptr;
  VynImage* outline = nullptr;
  VynImage* caption = nullptr;
  int state = 0;

 private:
  Scene& scene_;
  PanelToolPlaces places_;
};

}  // namespace fase2
