/*
 * Starts what follows when a tool reaches its target, by walking a fixed table of steps in one
 * pass. No step waits for the one before it: each wait counts from the moment of the run and is
 * handed to an action or a once-timer. The cues that pass no wait on, such as Settle or Sound, act
 * at once, in table order.
 */
#include "phases/fase2/ToolScript.h"

#include "engine/base/Log.h"
#include "kit/VynActions.h"
#include "kit/VynButton.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/ScenePictures.h"

namespace fase2 {

void ToolScript::run() const {
  // Local to the run, so a second run begins again with the scene's first step.
  std::size_t sceneStep = 0;
  for (std::size_t i = 0; i < count_; ++i) start(steps_[i], sceneStep);
}

void ToolScript::start(const ScriptStep& step, std::size_t& sceneStep) const {
  switch (step.cue) {
    case Cue::Pulse: return scene_.functionimageeffect(tool_.tool);
    case Cue::Settle: return tool_.settle(step.spot);
    case Cue::Applied: tool_.state = 2; return;
    case Cue::Leaves: return scene_.function_tool_exit_action(tool_.tool, step.wait);
    case Cue::NextArrives:
      if (next_) next_->arriveAfter(step.wait);
      return;
    case Cue::CaptionFades: return tool_.fadeCaptionAfter(step.wait);
    case Cue::Burst: return scene_.scheduleOnce(timers_.burst, step.wait);
    case Cue::Sound: VynSound::playEffect(step.sound); return;
    case Cue::LoopSound: VynSound::playEffect(step.sound, true); return;
    case Cue::SoundStops: return scene_.scheduleOnce(timers_.soundStops, step.wait);
    case Cue::FrameBack: return frameBackAfter(step.wait);
    case Cue::HoldModeEnds: return scene_.leavetoolholdmode();
    case Cue::Scene:
      // The counter moves only here: the table's second Cue::Scene row calls sceneSteps_[1],
      // whatever rows lie between.
      if (sceneStep < sceneSteps_.size()) return sceneSteps_[sceneStep++]();
      engine::log("Fase2: a tool's script asks for scene step %zu, which the scene did not give; skipped", sceneStep);
      return;
  }
}

// The end of tool-hold mode: the next button slides back and the settings show again.
void ToolScript::frameBackAfter(float wait) const {
  // Two nodes take the same wait, so the settings show as the button starts back.
  scene_.nextmenu->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(wait),
                                                        scene_pictures::moveTo(kNextBack, kNextReturnTime), nullptr));
  scene_.runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(wait),
                                              VynCallFunc::create(&scene_, &Scene::showsettings), nullptr));
}

}  // namespace fase2
