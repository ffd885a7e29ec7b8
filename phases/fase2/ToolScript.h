#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Selectors.h"
#include "engine/scene/Layer.h"
#include "phases/Fase2Layout.h"
#include "phases/PhaseScene.h"
#include "phases/fase2/PanelTool.h"

namespace fase2 {

// What one tool does once it reaches its target: a fixed table of steps (Fase2Layout.h), started
// in the table's order, each after its wait. The waits run as actions of the nodes the steps move
// and as timers and actions of the scene layer, so leaving the scene drops whatever is pending.
// What only the scene knows (the blood, the cream layers, the piece) are its own steps, which the
// script calls where the table says Cue::Scene.
class ToolScript {
 public:
  using Scene = PhaseScene<engine::Layer>;
  // The scene's once-timers that a script starts: the completion burst and the end of every
  // sound effect.
  struct Timers {
    engine::TimerSelector burst;
    engine::TimerSelector soundStops;
  };
  using SceneSteps = std::vector<std::function<void()>>;

  // `next` is the tool whose button the script brings into the panel, if any; `sceneSteps` are
  // the scene's own, one for each Cue::Scene of the table, in its order.
  template <std::size_t N>
  ToolScript(Scene& scene, Timers timers, PanelTool& tool, PanelTool* next, const ScriptStep (&steps)[N],
             SceneSteps sceneSteps = {})
      : scene_(scene), timers_(timers), tool_(tool), next_(next), steps_(steps), count_(N),
        sceneSteps_(std::move(sceneSteps)) {}
  ToolScript(const ToolScript&) = delete;
  ToolScript& operator=(const ToolScript&) = delete;

  void run() const;

 private:
  // `sceneStep` counts the scene's steps taken so far.
  void start(const ScriptStep& step, std::size_t& sceneStep) const;
  void frameBackAfter(float wait) const;

  Scene& scene_;
  Timers timers_;
  PanelTool& tool_;
  PanelTool* next_;
  const ScriptStep* steps_;
  std::size_t count_;
  SceneSteps sceneSteps_;
};

}  // namespace fase2
