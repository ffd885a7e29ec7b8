/*
 * Checks the Fase2 scene from its first frame to the end of its five-tool chain, and the way on to
 * the next scene. The chain test plays all tools in one scene, so each block starts from the
 * state, sounds and bursts the block before it left behind. Inside a block, markTime() is set when
 * the tool goes on and untilTime() then steps through rising times. Many events are pinned by one
 * check just before and one just after them, so a change to a script's timing shows up as a
 * failure between two such times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/String.h"
#include "engine/director/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "game/phases/Fase2Fixture.h"
#include "kit/VynButton.h"

using engine::Vec2;
using namespace fase2;

namespace {

using Strings = std::vector<std::string>;

// Adds readers for picture names and overlays to the fixture; they look at fase2, so start() or an
// equal setup has to come first.
class Fase2Test : public Fase2Fixture {
 protected:
  // Takes the digits after the last underscore: "cfanimdent_21.png" leaves "21.png", and atoi
  // stops at the dot and gives 21. A name without an underscore gives -1, which matches no frame.
  static int frameNumber(const VynImage* image) {
    const std::string name = image->textureName();
    const size_t at = name.find_last_of('_');
    return at == std::string::npos ? -1 : std::atoi(name.c_str() + at + 1);
  }
  // The ASSERT lines return from this helper only, so after a failure here the calling test still
  // goes on with its next checks.
  void expectOverlay(const engine::ProgressTimer* overlay, const char* picture, int z) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), fase2);
    ASSERT_NE(overlay->sprite(), nullptr);
    EXPECT_EQ(overlay->sprite()->textureName(), picture);
    EXPECT_EQ(overlay->type(), engine::ProgressTimer::Type::Bar);
    EXPECT_EQ(overlay->midpoint(), Vec2(0, 0));
    EXPECT_EQ(overlay->barChangeRate(), Vec2(0, 1));
    EXPECT_EQ(overlay->percentage(), 100);
    EXPECT_EQ(overlay->zOrder(), z);
    EXPECT_FLOAT_EQ(overlay->scale(), layout::refScale(1));
    expectAt(overlay, {381, 322});
  }
  // The children of the layer at z-order `z`, by picture, in drawing order.
  Strings picturesAt(int z) const {
    Strings pictures;
    // Walks the children in their stored order, which is what lets the callers check drawing order
    // among equal z-orders. Children that are neither sprites nor progress timers, such as
    // particle systems, are passed over.
    for (engine::Node* child : fase2->children()) {
      if (child->zOrder() != z) continue;
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) pictures.push_back(sprite->textureName());
      // A timer has no picture name of its own here, so the name is read from the sprite inside
      // it.
      if (auto* overlay = dynamic_cast<engine::ProgressTimer*>(child)) pictures.push_back(overlay->sprite()->textureName());
    }
    return pictures;
  }
};

// --- the scene at start -------------------------------------------------------------------------

TEST_F(Fase2Test, StartsWithEveryPictureInItsPlace) {
  start();
  struct Row {
    const char* name;
    // The lambdas in the table capture nothing, so they convert to plain function pointers and
    // pick the image out of whichever scene is passed in.
    VynImage* (*image)(const Fase2&);
    const char* picture;
    Vec2 position;
    Vec2 anchor;
    int z;
    bool visible;
  };
  const Vec2 c{0.5f, 0.5f};
  // The table describes the scene after start() has waited: only the blood remover's button is in
  // the panel at x 384, while the other four wait at x 1250. Tool pictures are visible but parked
  // at x 1000, whereas outlines and captions sit in their final places and are hidden. The cream
  // remover's tool is anchored at 0.15 of its width, so its position means a point near its left
  // end and not its middle.
  const Row rows[] = {
      {"bloodremoverbtn", [](const Fase2& s) { return s.bloodremover.button; },
       "Blood_remover_btn.png", {384, 60}, c, 14, true},
      {"creamfillerbtn", [](const Fase2& s) { return s.creamfiller.button; },
       "cream_filler_btn.png", {1250, 60}, c, 14, true},
      {"creamremoverbtn", [](const Fase2& s) { return s.creamremover.button; },
       "cream_remover_btn.png", {1250, 50}, c, 14, true},
      {"dropperbtn", [](const Fase2& s) { return s.dropper.button; },
       "tool_droper_btn.png", {1250, 60}, c, 14, true},
      {"melterbtn", [](const Fase2& s) { return s.melter.button; },
       "tool_melter_btn.png", {1250, 60}, c, 14, true},
      {"bloodremoveroutline", [](const Fase2& s) { return s.bloodremover.outline; },
       "blood_remover black.png", {384, 500}, c, 4, false},
      {"creamfilleroutline", [](const Fase2& s) { return s.creamfiller.outline; },
       "cream_filler black.png", {520.5f, 502}, c, 4, false},
      {"creamremoveroutline", [](const Fase2& s) { return s.creamremover.outline; },
       "cream_remover black.png", {570, 600}, c, 4, false},
      {"dropperoutline", [](const Fase2& s) { return s.dropper.outline; },
       "tool_dropper black.png", {556, 460}, c, 4, false},
      {"melteroutline", [](const Fase2& s) { return s.melter.outline; },
       "tool_melter1 black.png", {550, 580}, c, 4, false},
      {"bloodremovertool", [](const Fase2& s) { return s.bloodremover.tool; },
       "blood_remover.png", {1000, 60}, c, 30, true},
      {"creamfillertool", [](const Fase2& s) { return s.creamfiller.tool; },
       "cream_filler.png", {1000, 60}, c, 30, true},
      {"creamremovertool", [](const Fase2& s) { return s.creamremover.tool; },
       "cream_remover.png", {1000, 60}, {0.15f, 0.5f}, 30, true},
      {"droppertool", [](const Fase2& s) { return s.dropper.tool; },
       "tool_dropper.png", {1000, 60}, c, 30, true},
      {"meltertool", [](const Fase2& s) { return s.melter.tool; },
       "tool_melter1.png", {1000, 60}, c, 30, true},
      {"dentanim", [](const Fase2& s) { return s.dentanim; },
       "cfanimdent_1.png", {1000, 60}, c, 4, true},
      {"fillanim", [](const Fase2& s) { return s.fillanim; },
       "cfanim_1.png", {1000, 60}, c, 4, true},
      {"meltedpiece", [](const Fase2& s) { return s.meltedpiece; },
       "tool_after_melt.png", {-1000, 322}, c, 4, false},
      {"droppedpiece", [](const Fase2& s) { return s.droppedpiece; },
       "tool.png", {-1000, 430}, {0.5f, 1}, 29, true},
      {"bloodremovercaption", [](const Fase2& s) { return s.bloodremover.caption; },
       "Blood-Remover-Stick.png", {170, 300}, c, 16, false},
      {"creamfillercaption", [](const Fase2& s) { return s.creamfiller.caption; },
       "Cream-Filler.png", {150, 300}, c, 16, false},
      {"creamremovercaption", [](const Fase2& s) { return s.creamremover.caption; },
       "Cream-Rmover.png", {150, 300}, c, 16, false},
      {"droppercaption", [](const Fase2& s) { return s.dropper.caption; },
       "Dropper.png", {150, 300}, c, 16, false},
      {"meltercaption", [](const Fase2& s) { return s.melter.caption; },
       "Tool-Melter.png", {150, 300}, c, 16, false},
  };
  for (const Row& row : rows) {
    // Names the row in each failure message, since all rows fail on the same source lines.
    SCOPED_TRACE(row.name);
    const VynImage* image = row.image(*fase2);
    // A null image would be dereferenced by the next checks, so the test ends here instead.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->parent(), fase2);
    EXPECT_EQ(image->textureName(), row.picture);
    expectAt(image, row.position);
    EXPECT_EQ(image->anchorPoint(), row.anchor);
    EXPECT_EQ(image->zOrder(), row.z);
    EXPECT_EQ(image->isVisible(), row.visible);
    EXPECT_FLOAT_EQ(image->scale(), layout::refScale(1));
  }
  {
    SCOPED_TRACE("the tooth and its overlays");
    // The blood overlay lies one z-order above the cream overlay, so at the start it is drawn over
    // it.
    expectOverlay(fase2->bloodoverlay, "remove_bloodbg.png", 2);
    expectOverlay(fase2->creamoverlay, "remove_with_creambg.png", 1);
    expectAt(fase2->dentbg, {381, 322});
    // Equal z-orders draw in the order of making: the tooth under the cream, the outlines under
    // the cream layers, the buttons in the order they come.
    EXPECT_EQ(picturesAt(0), Strings{"fase2bg_ipad.jpg"});
    // The tooth and the cream overlay share z-order 1, so only the order in which they were added
    // puts the cream on top.
    EXPECT_EQ(picturesAt(1), (Strings{"Dentbg.png", "remove_with_creambg.png"}));
    EXPECT_EQ(picturesAt(4), (Strings{"blood_remover black.png", "cream_filler black.png", "cream_remover black.png",
                                      "tool_dropper black.png", "tool_melter1 black.png", "cfanimdent_1.png",
                                      "cfanim_1.png", "tool_after_melt.png"}));
    EXPECT_EQ(picturesAt(12), Strings{"Button_Panel.png"});
    EXPECT_EQ(picturesAt(14), (Strings{"Blood_remover_btn.png", "cream_filler_btn.png", "cream_remover_btn.png",
                                       "tool_droper_btn.png", "tool_melter_btn.png"}));
  }
  {
    SCOPED_TRACE("frame lists and the melter's smoke");
    // The cast relies on each list holding engine::String objects; it makes no check of its own.
    const auto names = [](const engine::Array* array) {
      Strings out;
      for (engine::Ref* object : array->objects()) out.push_back(static_cast<engine::String*>(object)->text());
      return out;
    };
    const Strings dent = names(fase2->dentanimframes.get());
    ASSERT_EQ(dent.size(), 21u);
    EXPECT_EQ(dent.front(), "cfanimdent_1.png");
    EXPECT_EQ(dent.back(), "cfanimdent_21.png");
    const Strings dentBack = names(fase2->dentanimbackframes.get());
    // Reading the backward list from its end must give the forward list, so the one comparison
    // covers all 21 names and their order.
    EXPECT_EQ(Strings(dentBack.rbegin(), dentBack.rend()), dent);
    const Strings fill = names(fase2->fillanimframes.get());
    ASSERT_EQ(fill.size(), 15u);
    EXPECT_EQ(fill.front(), "cfanim_1.png");
    // Index 9 is the tenth frame. The check shows that the numbers run on without padding and in
    // counting order; sorted as text, "cfanim_10.png" would come right after "cfanim_1.png".
    EXPECT_EQ(fill[9], "cfanim_10.png");
    const Strings fillBack = names(fase2->fillanimbackframes.get());
    EXPECT_EQ(Strings(fillBack.rbegin(), fillBack.rend()), fill);
    EXPECT_EQ(names(fase2->melterframes.get()), (Strings{"tool_melter1.png", "tool_melter2.png"}));
    ASSERT_NE(fase2->melterparticles, nullptr);
    EXPECT_EQ(fase2->melterparticles->parent(), fase2);
    EXPECT_FALSE(fase2->melterparticles->isVisible());
    EXPECT_EQ(fase2->melterparticles->zOrder(), 30);
    expectAt(fase2->melterparticles, {384, 450});
    // The smoke is scaled by a different factor on each axis, so width and height are checked
    // apart and scale() is not used.
    EXPECT_FLOAT_EQ(fase2->melterparticles->scaleX(), layout::refScaleX(0.5f));
    EXPECT_FLOAT_EQ(fase2->melterparticles->scaleY(), layout::refScaleY(0.4f));
  }
  // In these tests 0 means not picked, 1 held by the finger and 2 applied; the blood remover goes
  // on to 3 when the blood is gone.
  for (Tool tool : {Tool::BloodRemover, Tool::CreamFiller, Tool::CreamRemover, Tool::Dropper, Tool::Melter}) {
    EXPECT_EQ(state(tool), 0);
  }
  EXPECT_EQ(fase2->bloodlevel, 100);
  EXPECT_EQ(fase2->touchpoint, Vec2(0, 0));
  EXPECT_EQ(fase2->settingimage->zOrder(), 5);
  EXPECT_EQ(fase2->nextmenu->zOrder(), 6);
}

TEST_F(Fase2Test, TheBloodRemoverSlidesInWithTheArrivalSoundAndIsTheOnlyToolToPick) {
  // Does by hand what start() does but without its wait of 1.1 s, because the test has to see the
  // button while it is still on its way.
  engine::Director::shared().replaceScene(Fase2::scene());
  frames(1);
  fase2 = layerAs<Fase2>();
  ASSERT_NE(fase2, nullptr);
  EXPECT_EQ(effectFiles(), Strings{"Sheet Filling.m4a"});
  // Half a second in, the button must lie strictly between its waiting place at x 1250 and the
  // slot at x 384. The further 0.6 s make 1.1 s in all, just past the end of the slide.
  wait(0.5);
  EXPECT_LT(button(Tool::BloodRemover)->position().x, pt(1250, 60).x);
  EXPECT_GT(button(Tool::BloodRemover)->position().x, pt(384, 60).x) << "still sliding in";
  wait(0.6);
  expectAt(button(Tool::BloodRemover), kSlot);
  const engine::Rect window(0, 0, 320, 480);
  for (Tool tool : {Tool::CreamFiller, Tool::CreamRemover, Tool::Dropper, Tool::Melter}) {
    // Tests the whole bounding box against the window, so a button whose edge shows would fail
    // even with its centre outside.
    EXPECT_FALSE(window.intersectsRect(button(tool)->boundingBox())) << "waits off the page";
  }
  down(kSlot);
  EXPECT_EQ(state(Tool::BloodRemover), 1);
  for (Tool tool : {Tool::CreamFiller, Tool::CreamRemover, Tool::Dropper, Tool::Melter}) EXPECT_EQ(state(tool), 0);
}

// --- the whole chain ----------------------------------------------------------------------------

TEST_F(Fase2Test, PlaysTheFiveToolsOneAfterAnother) {
  // One long play-through on purpose: later tools become available only when the script of the
  // tool before them has run, so the blocks can't be reordered or run alone.
  start();
  // Sounds are compared from this count onward, which leaves out the arrival sound that played
  // during start().
  size_t mark = effectFiles().size();
  {
    SCOPED_TRACE("blood remover picked");
    down(kSlot);
    EXPECT_EQ(state(Tool::BloodRemover), 1);
    expectAt(button(Tool::BloodRemover), {1000, 60});
    // Compared exactly with touchpoint and not through expectAt(): the picture takes over the
    // recorded touch itself, with no offset.
    EXPECT_EQ(toolPicture(Tool::BloodRemover)->position(), fase2->touchpoint);
    EXPECT_TRUE(outline(Tool::BloodRemover)->isVisible());
    EXPECT_TRUE(caption(Tool::BloodRemover)->isVisible());
    EXPECT_GT(toolPicture(Tool::BloodRemover)->numberOfRunningActions(), 0u) << "the picture pulse";
    EXPECT_TRUE(frameHidden());
    EXPECT_EQ(effectsSince(mark), Strings{"Object Select.m4a"});
  }
  {
    SCOPED_TRACE("blood remover on the tooth, sucking");
    mark = effectFiles().size();
    slide(kSlot, kBloodRemoverSpot, 20, Tool::BloodRemover);
    // The blocks that follow time the script from this moment, so the test ends here if the tool
    // did not go on.
    ASSERT_EQ(state(Tool::BloodRemover), 2);
    markTime();
    // Kept apart from markTime() because the mark is set anew when the blood is gone, while the
    // length of the removal counts from here.
    const double applied = clock_.now();
    expectAt(toolPicture(Tool::BloodRemover), kBloodRemoverSpot);
    EXPECT_FALSE(outline(Tool::BloodRemover)->isVisible());
    EXPECT_EQ(effectsSince(mark), Strings{"Blood Vaccume.m4a"});
    EXPECT_EQ(fase2->bloodoverlay->percentage(), 100) << "until the first step";
    release();
    EXPECT_EQ(state(Tool::BloodRemover), 2) << "lifting the finger does not stop the removal";
    EXPECT_TRUE(frameHidden());
    // Both overlays follow bloodlevel step by step; the first step shows 100, each further one
    // 0.9 less, the 112th about 0.1, and the 113th ends the removal without showing 0.
    int changes = 0;
    // Starts at 100 so that the first step, which also shows 100, is not seen as a change. The
    // loop therefore counts 111 changes for 112 steps shown, hence the `changes + 1` below.
    float shown = 100;
    // The limit of 200 changes ends the loop if the level kept falling without the state ever
    // moving on.
    while (state(Tool::BloodRemover) == 2 && changes < 200) {
      frames(1);
      const float now = fase2->bloodoverlay->percentage();
      // An exact match on every frame: the two overlays have to be set in the same step, not one
      // after the other.
      ASSERT_EQ(fase2->creamoverlay->percentage(), now);
      if (now != shown) {
        EXPECT_NEAR(shown - now, 0.9f, 1e-3f);
        ++changes;
        shown = now;
      }
    }
    EXPECT_EQ(state(Tool::BloodRemover), 3);
    // 113 steps of 0.05 s make 5.65 s, and the tolerance is one step.
    EXPECT_NEAR(clock_.now() - applied, 113 * 0.05, 0.05) << "a step every 0.05 s";
    EXPECT_EQ(changes + 1, 112) << "steps shown";
    EXPECT_GT(shown, 0);
    EXPECT_NEAR(shown, 0.1f, 0.01f);
    // The level is lowered after it has been shown: 112 steps of 0.9 take it from 100 to -0.8,
    // while the last value shown was 100 - 111 * 0.9 = 0.1.
    EXPECT_NEAR(fase2->bloodlevel, -0.8f, 0.01f);
    // From here on times count from the end of the removal, as the cream filler's arrival does.
    markTime();
  }
  {
    SCOPED_TRACE("blood gone");
    EXPECT_TRUE(frameBack()) << "the frame comes back with the last of the blood";
    EXPECT_GT(toolPicture(Tool::BloodRemover)->numberOfRunningActions(), 0u) << "spins away";
    untilTime(1.1);
    expectAt(toolPicture(Tool::BloodRemover), {384, 350}, 0.05f);
    EXPECT_EQ(toolPicture(Tool::BloodRemover)->scaleX(), 0);
    EXPECT_EQ(caption(Tool::BloodRemover)->opacity(), 0);
    untilTime(1.9);
    // The burst is timed from the application. The removal took about 5.65 s of those 7, so it
    // falls about 1.35 s after the new mark and is there by 1.9.
    EXPECT_EQ(bursts(), 1) << "the burst 7 s after the blood remover went on";
    expectAt(button(Tool::CreamFiller), kWaiting);
    untilTime(3.1);
    expectAt(button(Tool::CreamFiller), kSlot);  // 2 s after the blood, then a 1-s slide
    EXPECT_EQ(fase2->bloodoverlay->percentage(), fase2->creamoverlay->percentage());
  }
  {
    SCOPED_TRACE("cream filler");
    mark = effectFiles().size();
    // Bursts from earlier tools may still be on the layer, so each block checks for one more than
    // it started with instead of a fixed number.
    const int burstsBefore = bursts();
    down(kSlot);
    EXPECT_EQ(state(Tool::CreamFiller), 1);
    expectAt(button(Tool::CreamFiller), {1200, 60});
    EXPECT_TRUE(frameHidden());
    slide(kSlot, kCreamFillerSpot, 20, Tool::CreamFiller);
    ASSERT_EQ(state(Tool::CreamFiller), 2);
    markTime();
    expectAt(toolPicture(Tool::CreamFiller), kCreamFillerSpot);
    EXPECT_FALSE(outline(Tool::CreamFiller)->isVisible());
    expectAt(fase2->dentanim, kAnimationSpot);
    expectAt(fase2->fillanim, kAnimationSpot);
    // The count was taken before the pick, so the list holds the pick's sound as well and its
    // order matters. Unlike the blood remover, this tool also sounds "Sheet Filling.m4a" ahead of
    // its own effect.
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a", "Cream Fill.m4a"}));
    EXPECT_TRUE(effectPlaying("Cream Fill.m4a"));
    release();
    EXPECT_EQ(state(Tool::CreamFiller), 2);
    untilTime(1.0);
    // At 0.1 s a frame, 1.0 s is ten frames; one frame of slack covers a switch that falls right
    // on the sampled time.
    EXPECT_NEAR(frameNumber(fase2->dentanim), 10, 1) << "the cream squeezed in, a frame each 0.1 s";
    EXPECT_EQ(frameNumber(fase2->fillanim), 1) << "the smoothing waits 2 s";
    untilTime(3.0);
    EXPECT_EQ(frameNumber(fase2->dentanim), 21);
    // The smoothing starts 2 s in, so at 3.0 it has run for 1 s and is near frame 10. The 21 cream
    // frames needed only 2.1 s and now rest on the last one.
    EXPECT_NEAR(frameNumber(fase2->fillanim), 10, 1);
    untilTime(4.0);
    EXPECT_TRUE(fase2->dentanim->isVisible());
    // Fifteen frames from 2 s on end at about 3.5 s, so at 4.0 the last one is standing.
    EXPECT_EQ(frameNumber(fase2->fillanim), 15);
    EXPECT_TRUE(effectPlaying("Cream Fill.m4a"));
    untilTime(4.3);
    EXPECT_FALSE(fase2->dentanim->isVisible());
    EXPECT_FALSE(effectPlaying("Cream Fill.m4a")) << "stopped 4.2 s in";
    // The burst is caught between two samples: not there at 4.9, there at 5.1.
    untilTime(4.9);
    EXPECT_EQ(bursts(), burstsBefore);
    untilTime(5.1);
    EXPECT_EQ(bursts(), burstsBefore + 1);
    untilTime(5.45);
    // The caption is still fully opaque here and gone by 6.6, so its fade starts only after the
    // burst, while the tool picture has already left by 5.6.
    EXPECT_EQ(caption(Tool::CreamFiller)->opacity(), 255);
    untilTime(5.6);
    expectAt(toolPicture(Tool::CreamFiller), {384, 350}, 0.05f);
    untilTime(6.6);
    EXPECT_EQ(caption(Tool::CreamFiller)->opacity(), 0);
    untilTime(6.95);
    EXPECT_TRUE(frameHidden()) << "tool-hold mode lasts 7 s";
    // The next button must not have moved while the tool still holds the screen; it has to be in
    // its slot by 8.1.
    expectAt(button(Tool::CreamRemover), kCreamRemoverWaiting);
    untilTime(7.3);
    EXPECT_TRUE(frameBack());
    // The cream animation is only parked here, not finished with: the cream remover brings it back
    // to play it in reverse.
    expectAt(fase2->dentanim, kLayerGone);
    untilTime(8.1);
    expectAt(button(Tool::CreamRemover), kCreamRemoverSlot);
  }
  {
    SCOPED_TRACE("cream remover");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down(kCreamRemoverSlot);
    EXPECT_EQ(state(Tool::CreamRemover), 1);
    // The picture takes its height from the finger but its x from the tool's own line at 429, so
    // it does not sit under the finger as the other tools do.
    EXPECT_EQ(toolPicture(Tool::CreamRemover)->position(), Vec2(layout::refX(429), fase2->touchpoint.y));
    EXPECT_EQ(toolPicture(Tool::CreamRemover)->numberOfRunningActions(), 0u) << "no pulse for this one";
    expectAt(button(Tool::CreamRemover), {1200, 50});
    // The carry starts at x 449 and not at the slot, because this tool does not follow a finger
    // that is left of its line.
    slide({449, 50}, kCreamRemoverAt, 20, Tool::CreamRemover);
    ASSERT_EQ(state(Tool::CreamRemover), 2);
    markTime();
    expectAt(toolPicture(Tool::CreamRemover), kCreamRemoverAt);
    EXPECT_TRUE(fase2->dentanim->isVisible());
    expectAt(fase2->dentanim, kAnimationSpot);
    // The cream animation comes back on its last frame, the full filling, because the script now
    // runs it down to frame 1.
    EXPECT_EQ(frameNumber(fase2->dentanim), 21);
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a", "Vaccume.m4a"}));
    release();
    untilTime(1.8);
    EXPECT_NEAR(frameNumber(fase2->fillanim), 8, 1) << "the smoothing played backwards";
    untilTime(2.4);
    // Still close to the 0.1 at which the blood removal left both overlays. Between this check and
    // the next it is set back to 100, and from then on the two overlays no longer agree.
    EXPECT_LT(fase2->creamoverlay->percentage(), 1);
    untilTime(2.6);
    EXPECT_EQ(fase2->creamoverlay->percentage(), 100) << "the finished filling shows again";
    EXPECT_LT(fase2->bloodoverlay->percentage(), 1) << "the blood stays gone";
    EXPECT_FALSE(fase2->fillanim->isVisible());
    untilTime(3.9);
    // From frame 21 to 16 are five frames, 0.75 s at this pace, so the backward run starts about 3
    // s after the application.
    EXPECT_NEAR(frameNumber(fase2->dentanim), 16, 1) << "the cream shrinks back, 0.15 s a frame";
    untilTime(6.3);
    EXPECT_FALSE(fase2->dentanim->isVisible());
    EXPECT_EQ(frameNumber(fase2->dentanim), 1);
    EXPECT_TRUE(effectPlaying("Vaccume.m4a"));
    untilTime(6.6);
    EXPECT_FALSE(effectPlaying("Vaccume.m4a"));
    untilTime(6.95);
    EXPECT_TRUE(frameHidden());
    EXPECT_EQ(bursts(), burstsBefore);
    untilTime(7.3);
    EXPECT_TRUE(frameBack());
    // Here the burst comes together with the frame's return, unlike the cream filler, whose burst
    // came about 2 s before it.
    EXPECT_EQ(bursts(), burstsBefore + 1);
    expectAt(button(Tool::Dropper), kWaiting);
    untilTime(8.6);
    expectAt(button(Tool::Dropper), kSlot);
    expectAt(toolPicture(Tool::CreamRemover), {384, 350}, 0.05f);
  }
  {
    SCOPED_TRACE("dropper");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down(kSlot);
    EXPECT_EQ(state(Tool::Dropper), 1);
    // The piece is held 170 reference units to the left of the touch, at the same height.
    EXPECT_EQ(fase2->droppedpiece->position(), fase2->touchpoint - pt(170, 0));
    slide(kSlot, kDropperSpot, 20, Tool::Dropper);
    ASSERT_EQ(state(Tool::Dropper), 2);
    markTime();
    expectAt(toolPicture(Tool::Dropper), kDropperSpot);
    expectAt(fase2->droppedpiece, kPieceDropped);
    // The melted piece is already moved into place here but stays hidden, so that the melter's
    // script has only to show it.
    expectAt(fase2->meltedpiece, kMeltedSpot);
    EXPECT_FALSE(fase2->meltedpiece->isVisible());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a", "Tool.m4a"}));
    release();
    untilTime(2.4);
    // The piece waits where it was released until at least 2.4 s and has to lie on the tooth by
    // 3.6.
    expectAt(fase2->droppedpiece, kPieceDropped);
    untilTime(3.6);
    expectAt(fase2->droppedpiece, kPieceOnTooth);
    untilTime(3.9);
    EXPECT_TRUE(effectPlaying("Tool.m4a"));
    EXPECT_EQ(bursts(), burstsBefore);
    untilTime(4.1);
    EXPECT_FALSE(effectPlaying("Tool.m4a"));
    EXPECT_EQ(bursts(), burstsBefore + 1);
    untilTime(4.95);
    EXPECT_TRUE(frameHidden());
    // Checked just before the frame comes back, so an arrival that started during tool-hold mode
    // would fail.
    expectAt(button(Tool::Melter), kWaiting);
    untilTime(5.3);
    EXPECT_TRUE(frameBack());
    untilTime(6.1);
    expectAt(button(Tool::Melter), kSlot);
    expectAt(toolPicture(Tool::Dropper), {384, 350}, 0.05f);
  }
  {
    SCOPED_TRACE("melter");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down(kSlot);
    EXPECT_EQ(state(Tool::Melter), 1);
    EXPECT_GT(toolPicture(Tool::Melter)->numberOfRunningActions(), 0u) << "the picture pulse";
    slide(kSlot, kMelterSpot, 20, Tool::Melter);
    ASSERT_EQ(state(Tool::Melter), 2);
    markTime();
    expectAt(toolPicture(Tool::Melter), kMelterSpot);
    EXPECT_FALSE(outline(Tool::Melter)->isVisible());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a", "TOol Melter.m4a"}));
    release();
    untilTime(0.1);
    // The tool changes from its first picture to its second between 0.1 and 0.3 s, and the smoke
    // follows only after that, by 0.6.
    EXPECT_EQ(toolPicture(Tool::Melter)->textureName(), "tool_melter1.png");
    untilTime(0.3);
    EXPECT_EQ(toolPicture(Tool::Melter)->textureName(), "tool_melter2.png");
    EXPECT_FALSE(fase2->melterparticles->isVisible());
    untilTime(0.6);
    EXPECT_TRUE(fase2->melterparticles->isVisible());
    untilTime(3.5);
    // A sample in the middle of the melt: the piece has to be growing wider and sinking already,
    // not jump to its final shape at the end.
    EXPECT_GT(fase2->droppedpiece->scaleX(), layout::refScale(1)) << "spreads as it melts";
    EXPECT_LT(fase2->droppedpiece->position().y, pt(kPieceOnTooth).y);
    untilTime(6.8);
    EXPECT_TRUE(effectPlaying("TOol Melter.m4a"));
    // Up to 6.8 s the shrinking piece is shown and the melted one hidden; by 7.3 they have changed
    // places, so exactly one of them is visible at each of these two samples.
    EXPECT_TRUE(fase2->droppedpiece->isVisible());
    EXPECT_FALSE(fase2->meltedpiece->isVisible());
    EXPECT_TRUE(frameHidden());
    untilTime(7.0);
    EXPECT_FALSE(effectPlaying("TOol Melter.m4a")) << "stopped 6.9 s in";
    untilTime(7.3);
    EXPECT_FALSE(fase2->droppedpiece->isVisible());
    expectAt(fase2->droppedpiece, kPieceMelted);
    // At the end the piece is 1.7 times as wide and 0.7 times as high, which is why each axis is
    // compared on its own.
    EXPECT_FLOAT_EQ(fase2->droppedpiece->scaleX(), layout::refScaleX(1.7f));
    EXPECT_FLOAT_EQ(fase2->droppedpiece->scaleY(), layout::refScaleY(0.7f));
    EXPECT_TRUE(fase2->meltedpiece->isVisible());
    EXPECT_FALSE(fase2->melterparticles->isVisible());
    EXPECT_EQ(bursts(), burstsBefore + 1);
    EXPECT_TRUE(frameBack());
    untilTime(8.5);
    expectAt(toolPicture(Tool::Melter), {384, 350}, 0.05f);
    EXPECT_EQ(caption(Tool::Melter)->opacity(), 0);
  }
  // Nothing more comes: every button is off the page and no tool sound plays.
  wait(10);
  const engine::Rect window(0, 0, 320, 480);
  for (Tool tool : {Tool::BloodRemover, Tool::CreamFiller, Tool::CreamRemover, Tool::Dropper, Tool::Melter}) {
    EXPECT_FALSE(window.intersectsRect(button(tool)->boundingBox()));
    // The blood remover ends at 3, so any state from 2 up counts as applied.
    EXPECT_GE(state(tool), 2);
  }
  for (const char* sound : {"Blood Vaccume.m4a", "Cream Fill.m4a", "Vaccume.m4a", "Tool.m4a", "TOol Melter.m4a"}) {
    EXPECT_FALSE(effectPlaying(sound)) << sound;
  }
}

// --- leaving ------------------------------------------------------------------------------------

TEST_F(Fase2Test, TheNextButtonLeadsToTheThirdScene) {
  start();
  // Taps the next button at its resting place with no tool applied, so moving on does not depend
  // on having played the chain. The wait leaves time for the change of scene.
  tap(pt(640, 860));
  wait(1.2);
  EXPECT_EQ(sceneName(), "Fase3");
}

}  // namespace
