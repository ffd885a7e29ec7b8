#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/platform/RecordingJavaSide.h"
#include "engine/scene/Node.h"

// Runs the real game on a virtual clock with the generated assets, silent audio and a
// recording stand-in of the Java side, and feeds it real touches through the dispatcher.
class GameHarness : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the game as the platform does: the first surface creation launches the title screen.
  void launch(int widthPixels = 320, int heightPixels = 480);
  void frames(int count);
  void wait(double seconds);
  // Touches in window points (origin bottom left).
  void touchDown(engine::Vec2 point, int id = 0);
  void touchMove(engine::Vec2 point, int id = 0);
  void touchUp(engine::Vec2 point, int id = 0);
  void tap(engine::Vec2 point);

  // The layer of the scene on stage (or arriving, during a transition), as its class.
  engine::Node* mainLayer() const;
  std::string sceneName() const;
  template <class T>
  T* layerAs() const {
    return dynamic_cast<T*>(mainLayer());
  }
  // Files of every effect started so far, in order.
  std::vector<std::string> effectFiles() const;
  // Files of the effects started since `mark` (a count of effectFiles()).
  std::vector<std::string> effectsSince(size_t mark) const;
  // Whether an effect of `file` is playing.
  bool effectPlaying(const std::string& file) const;

  engine::VirtualClock clock_;
  // The Java side the game talks to: records each method called as "class.method".
  engine::RecordingJavaSide javaSide_;

 private:
  void touch(int phase, engine::Vec2 point, int id);
};
