/*
 * Plays a four-picture animation on a sprite and checks, tick by tick, which picture is up and
 * when the action leaves the sprite. The fixture builds four numbered frames and a separate
 * starting one, and shownFrame() turns the sprite's state back into an index to compare. The first
 * tick after runAction shows time 0, so n ticks show (n − 1) / 60 s. Other tests cover animations
 * that are empty, repeated, loaded from picture files, built with a null member or run on a plain
 * node.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Repeat.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/support/LogCapture.h"
#include "engine/support/StageFixture.h"

namespace engine::testing {
namespace {

class AnimateTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    for (int i = 0; i < 4; ++i) {
      // Index i gets the name i + 1, so shownFrame() 3 goes with the texture "frame4".
      Texture2D* texture = Texture2D::createWithImage(Image(8 + i, 8), "frame" + std::to_string(i + 1));
      frames_.emplace_back(SpriteFrame::create(texture, Rect(0, 0, 8 + i, 8)));
    }
    // Kept out of frames_, so shownFrame() gives -1 while the sprite still shows it.
    start_ = SpriteFrame::create(Texture2D::createWithImage(Image(4, 4), "start"), Rect(0, 0, 4, 4));
    sprite_ = addNode(Sprite::createWithSpriteFrame(start_.get()));
  }

  Animation* fourFrames(float delay) {
    Animation* animation = Animation::create();
    animation->setDelayPerUnit(delay);
    for (auto& frame : frames_) animation->addSpriteFrame(frame.get());
    return animation;
  }

  // The index of the frame the sprite shows, or -1 for none of the four.
  int shownFrame() const {
    for (size_t i = 0; i < frames_.size(); ++i) {
      if (sprite_->isFrameDisplayed(frames_[i].get())) return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<RefPtr<SpriteFrame>> frames_;
  RefPtr<SpriteFrame> start_;
  Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, FourFramesAtATenthLastFourTenthsAndEndOnTheFourth) {
  Animate* animate = Animate::create(fourFrames(0.1f));
  EXPECT_FLOAT_EQ(animate->duration(), 0.4f);
  sprite_->runAction(animate);
  // Frame k of the director shows elapsed (k − 1) / 60 s.
  for (int k = 1; k <= 24; ++k) {
    tick();
    const double elapsed = (k - 1) / 60.0;
    // The 1e-9 keeps a quotient that rounds to just under a whole number from dropping to the
    // picture before. Pictures change at k = 7, 13 and 19: k = 7 gives 0.1 / 0.1 = 1, while k = 24
    // gives 3.83 and so 3.
    EXPECT_EQ(shownFrame(), static_cast<int>(std::floor(elapsed / 0.1 + 1e-9))) << "director frame " << k;
    EXPECT_EQ(sprite_->numberOfRunningActions(), 1u);
  }
  // Tick 25 reaches 0.4 s, where the quotient would be 4: the last picture has to stay and the
  // action has to go.
  tick();
  EXPECT_EQ(shownFrame(), 3);
  EXPECT_EQ(sprite_->textureName(), "frame4");
  EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
  tick(10);
  EXPECT_EQ(shownFrame(), 3) << "the first picture must not come back";
}

TEST_F(AnimateTest, OneLongFrameLandsOnTheLastPicture) {
  sprite_->runAction(Animate::create(fourFrames(0.1f)));
  tick();
  // A single step from 0 to 2 s, five times the whole duration.
  tick(1, 2.0f);
  EXPECT_EQ(shownFrame(), 3);
}

TEST_F(AnimateTest, AnimationWithoutFramesIsValidAndDoesNothing) {
  Animation* empty = Animation::create();
  empty->setDelayPerUnit(0.1f);
  EXPECT_EQ(empty->frameCount(), 0u);
  Animate* animate = Animate::create(empty);
  ASSERT_NE(animate, nullptr);
  EXPECT_FLOAT_EQ(animate->duration(), 0);
  sprite_->runAction(animate);
  tick();
  EXPECT_TRUE(sprite_->isFrameDisplayed(start_.get()));
  EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RepeatedAnimationStartsOverOnTheFirstPicture) {
  sprite_->runAction(Repeat::create(Animate::create(fourFrames(0.1f)), 2));
  tick();
  tick(24);  // 0.4 s: the second pass begins
  EXPECT_EQ(shownFrame(), 0);
  // 0.8 s ends the second pass. Nothing follows it, so the last picture stays instead of wrapping
  // to the first.
  tick(24);
  EXPECT_EQ(shownFrame(), 3);
  EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, FramesFromPictureFilesAreAddedInOrder) {
  Animation* animation = Animation::create();
  animation->setDelayPerUnit(0.1f);
  animation->addSpriteFrameWithFile("mouth_open.png");
  animation->addSpriteFrameWithFile("mouth_shut.png");
  ASSERT_EQ(animation->frameCount(), 2u);
  EXPECT_NE(animation->frame(0)->texture(), nullptr);
  EXPECT_FLOAT_EQ(animation->duration(), 0.2f);
  EXPECT_EQ(animation->frame(2), nullptr);
}

TEST_F(AnimateTest, ListFormSkipsNullFramesWithALogLine) {
  LogCapture logs;
  Animation* animation = Animation::create({frames_[0].get(), nullptr, frames_[1].get()}, 0.2f);
  EXPECT_EQ(animation->frameCount(), 2u);
  EXPECT_FLOAT_EQ(animation->delayPerUnit(), 0.2f);
  EXPECT_EQ(logs.lines().size(), 1u);
}

TEST_F(AnimateTest, OnANodeThatIsNotASpriteItLogsOnceAndDoesNothing) {
  LogCapture logs;
  Node* node = addNode();
  node->runAction(Animate::create(fourFrames(0.1f)));
  // Tick 30 shows 29 / 60 = 0.48 s, past the 0.4 s duration; a message repeated on each frame
  // would leave more than one line.
  tick(30);
  EXPECT_EQ(logs.lines().size(), 1u);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::testing
