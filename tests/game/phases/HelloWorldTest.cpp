/*
 * Plays the scene through real touches and checks what a player would notice: pictures and their
 * places, faces, sounds, bursts and the frame around the page. The first tests pin the state at
 * the start, one long test then carries a single scene through all eight tools, and the rest cover
 * the patient's tooth, double taps, random faces and the two ways out. Timing is checked by
 * sampling shortly before and after an expected moment, so the waits add up within a test and
 * changing one shifts the checks behind it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "game/phases/HelloWorldFixture.h"
#include "kit/VynButton.h"

using engine::Vec2;

namespace {

using Strings = std::vector<std::string>;

// Adds two probes to the fixture. Both read the scene pointer directly, so a scene must have been
// started before either is called.
class HelloWorldTest : public HelloWorldFixture {
 protected:
  // Completion bursts: every particle system on the layer but the dryer's air stream.
  int bursts() const {
    int count = 0;
    for (engine::Node* child : hello->children()) {
      // The cast picks out particle systems among all the children. The total may include systems
      // that were there earlier, so callers compare it with a count taken before the tool was
      // used.
      if (dynamic_cast<engine::ParticleSystem*>(child) && child != hello->toolparticles) ++count;
    }
    return count;
  }
  // These are the places the frame takes when it returns after a tool, not the ones it starts
  // with: the next menu begins at y 840 and comes back to 860. On a fresh scene this is therefore
  // false.
  bool frameBack() const { return hello->nextmenu->position() == pt(640, 860) && hello->settingimage->position() == pt(135, 907); }
};

// --- the scene at start -------------------------------------------------------------------------

TEST_F(HelloWorldTest, StartsWithEveryToolPictureInItsPlace) {
  // Runs after the 0.6 s wait in start, so the lamp's button has already landed while the other
  // buttons still stand off to the right.
  start();
  struct Row {
    const char* name;
    const VynImage* image;
    const char* picture;
    Vec2 position;
    int z;
    bool visible;
  };
  // Positions are in reference units. Pictures that follow the finger wait at {-200, -200} and
  // count as visible, since being off the page is what keeps them out of sight; captions and
  // outlines have their final place and are hidden instead.
  const Row rows[] = {
      {"lightbtn", hello->lamp.lightbtn, "LIght_btn.png", {384, 60}, 12, true},
      {"lighttool", hello->lamp.lighttool, "light_off.png", {-200, -200}, 30, true},
      {"lightcaption", hello->lamp.lightcaption, "Lighthint.png", {150, 300}, 16, false},
      {"skinwrapperbtn", hello->skinWrapper.skinwrapperbtn, "Skin_Wrapper_btn.png", {900, 60}, 12, true},
      {"skinwrappertool", hello->skinWrapper.skinwrappertool, "Tongue_Wrapper.png", {-200, -200}, 20, true},
      {"skinwrappercaption", hello->skinWrapper.skinwrappercaption, "Skin-Wrapperhint.png", {150, 300}, 16, false},
      {"tonguepressbtn", hello->tonguePresser.tonguepressbtn, "Tongue_btn.png", {900, 60}, 15, true},
      {"tonguepresstool", hello->tonguePresser.tonguepresstool, "Tongue_Press.png", {-200, -200}, 30, true},
      {"tonguepresscaption", hello->tonguePresser.tonguepresscaption, "Tongue-Presser.png", {150, 300}, 16, false},
      {"injectionbtn", hello->injection.injectionbtn, "Injection_btn.png", {900, 60}, 15, true},
      {"injectioncaption", hello->injection.injectioncaption, "Injection.png", {150, 300}, 16, false},
      {"scannerbtn", hello->scanner.scannerbtn, "Scanner_btn.png", {900, 90}, 15, true},
      {"dryerbtn", hello->dryer.dryerbtn, "Dryer_btn.png", {900, 60}, 12, true},
      {"dryertool", hello->dryer.dryertool, "Dryer.png", {-200, -200}, 30, true},
      {"dryercaption", hello->dryer.dryercaption, "Dryerhint.png", {150, 300}, 16, false},
      {"scanner1", hello->scanner.scanner1, "1_scanner.png", {-1000, -1000}, 15, true},
      {"scanner2", hello->scanner.scanner2, "2_scanner.png", {-1000, -1000}, 14, true},
      {"scanner3", hello->scanner.scanner3, "3_scanner.png", {-1000, -1000}, 13, true},
      {"scannercaption", hello->scanner.scannercaption, "Scanner.png", {150, 300}, 16, false},
      {"bracescaption", hello->braces.bracescaption, "Braces_on_Dent.png", {150, 300}, 16, false},
      {"bracesback", hello->braces.bracesback, "3_Braces_backside.png", {363, 295}, 15, false},
      {"scandent", hello->scanner.scandent, "2_Dent.png", {362, 295}, 15, false},
      {"bracesfront", hello->braces.bracesfront, "1_Braces_Frontside.png", {362, 295}, 15, false},
      {"bracesbtn", hello->braces.bracesbtn, "Braces_Fitter_btn.png", {900, 60}, 16, true},
      {"drillbtn", hello->drill.drillbtn, "Drill_btn.png", {900, 60}, 15, true},
      {"drilltool", hello->drill.drilltool, "Drill.png", {-200, -200}, 30, true},
      {"drillcaption", hello->drill.drillcaption, "Drillhint.png", {150, 300}, 16, false},
      {"drilledmark", hello->drill.drilledmark, "Drilled-effect-on-Dent.png", {371, 311}, 16, true},
      {"lightoutline", hello->lamp.lightoutline, "light_offblack.png", {530, 350}, 16, false},
      {"skinwrapperoutline", hello->skinWrapper.skinwrapperoutline, "skin_Wrapperblack.png", {210, 225}, 13, false},
      {"tonguepressoutline", hello->tonguePresser.tonguepressoutline, "Tongue_Pressblack.png", {268, 235}, 16, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const VynImage* image = row.image;
    // Ends the test on a missing picture, because the lines below go through the pointer.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->parent(), hello);
    EXPECT_EQ(image->textureName(), row.picture);
    expectAt(image, row.position);
    EXPECT_EQ(image->zOrder(), row.z);
    EXPECT_EQ(image->isVisible(), row.visible);
    // The drilled mark is the one picture that does not start at normal size; it starts at scale 0
    // and is checked separately below.
    if (image != hello->drill.drilledmark) {
      EXPECT_FLOAT_EQ(image->scale(), layout::refScale(1));
    }
  }
  EXPECT_EQ(hello->dryer.dryertool->anchorPoint(), Vec2(0.2f, 0.5f));
  EXPECT_EQ(hello->drill.drilledmark->scale(), 0);
  ASSERT_NE(hello->drill.drillframes, nullptr);
  EXPECT_EQ(hello->drill.drillframes->count(), 2u);
  // State 0 means that the tool has not had its turn. Even the lamp, whose button is already in
  // the panel, stays at 0 until it is pressed.
  for (int state : {hello->lamp.lightstate, hello->skinWrapper.skinwrapperstate, hello->tonguePresser.tonguepressstate, hello->injection.injectionstate,
                    hello->scanner.scannerstate, hello->braces.bracesstate, hello->dryer.dryerstate, hello->drill.drillstate}) {
    EXPECT_EQ(state, 0);
  }
  EXPECT_EQ(hello->dryer.dryerprogress, 0);
  EXPECT_EQ(hello->drill.drillprogress, 0);
  EXPECT_EQ(hello->normalface, 1);
  EXPECT_EQ(hello->injection.injectionplunger, nullptr) << "the syringe is made only when the injection goes in";
}

TEST_F(HelloWorldTest, StartsWithTheMouthShutTheDirtHiddenAndTheLampArriving) {
  // Sets the patient and swaps the scene by hand instead of calling start, whose 0.6 s wait would
  // skip the slide that is observed here.
  char_selected = 3;
  engine::Director::shared().replaceScene(HelloWorld::scene());
  frames(1);
  hello = layerAs<HelloWorld>();
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(effectFiles(), Strings{"Sheet Filling.m4a"});
  // The two samples bracket the landing: at 0.25 s the button is still to the right of its slot,
  // and at about 0.55 s it is there.
  wait(0.25);
  EXPECT_GT(hello->lamp.lightbtn->position().x, pt(384, 60).x) << "still sliding in";
  wait(0.3);
  expectAt(hello->lamp.lightbtn, {384, 60});
  EXPECT_FALSE(hello->topskin->isVisible());
  EXPECT_FALSE(hello->dent->isVisible());
  EXPECT_FALSE(hello->dirt1->isVisible());
  EXPECT_FALSE(hello->tonguedirt->isVisible());
  EXPECT_GT(hello->tongue->numberOfRunningActions(), 0u) << "the tongue bobs";
  EXPECT_EQ(hello->nextmenu->position(), pt(640, 840));
  EXPECT_EQ(hello->settingimage->position(), pt(135, 907));
  // The background shows the clinic a little faded, across the whole page.
  const VynImage* background = nullptr;
  // The background is found by its texture name. Children of other types give a null cast and are
  // passed over.
  for (engine::Node* child : hello->children()) {
    auto* image = dynamic_cast<VynImage*>(child);
    if (image && image->textureName() == "fase1_bg_ipad.jpg") background = image;
  }
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->opacity(), 190);
  EXPECT_FLOAT_EQ(background->scaleX(), layout::refScaleX(1));
  EXPECT_FLOAT_EQ(background->scaleY(), layout::refScaleY(1));
  // The arrow over the lamp's spot bobs, hidden, from the start.
  EXPECT_FALSE(hello->lamp.downarrow->isVisible());
  // The extremes start far outside the page on the wrong sides, so the first sampled frame
  // replaces both.
  float low = 1e9f, high = -1e9f;
  // The 48 frames have to cover both ends of the bob, or one of the extremes would fall short of
  // 350 or 360. The x is checked in each frame because the arrow moves only up and down.
  for (int frame = 0; frame < 48; ++frame) {
    frames(1);
    low = std::min(low, hello->lamp.downarrow->position().y);
    high = std::max(high, hello->lamp.downarrow->position().y);
    EXPECT_FLOAT_EQ(hello->lamp.downarrow->position().x, layout::refX(610));
  }
  EXPECT_NEAR(low, layout::refY(350), 0.05f);
  EXPECT_NEAR(high, layout::refY(360), 0.05f);
}

TEST_F(HelloWorldTest, AtStartOnlyTheLampCanBePicked) {
  start();
  // All wait at x 900. The check on the left edge of the box makes sure that no part of a button
  // shows, which its position alone would not prove.
  for (VynImage* button : {hello->skinWrapper.skinwrapperbtn, hello->tonguePresser.tonguepressbtn, hello->injection.injectionbtn, hello->braces.bracesbtn,
                           hello->dryer.dryerbtn, hello->drill.drillbtn}) {
    expectAt(button, {900, 60});
    EXPECT_GT(button->boundingBox().minX(), 320) << "off the right edge of the window";
  }
  expectAt(hello->scanner.scannerbtn, {900, 90});
  // Pressing the slot must reach the lamp alone: its state goes to 1 and the seven others stay at
  // 0.
  down({384, 60});
  EXPECT_EQ(hello->lamp.lightstate, 1);
  for (int state : {hello->skinWrapper.skinwrapperstate, hello->tonguePresser.tonguepressstate, hello->injection.injectionstate, hello->scanner.scannerstate,
                    hello->braces.bracesstate, hello->dryer.dryerstate, hello->drill.drillstate}) {
    EXPECT_EQ(state, 0);
  }
}

// --- the whole chain ----------------------------------------------------------------------------

TEST_F(HelloWorldTest, PlaysTheEightToolsOneAfterAnother) {
  // One scene is carried through all the blocks, each starting from what the one before left
  // behind. The blocks cannot be reordered or run alone.
  start();
  // Remembers how many effects have been started so far, so that a block can compare just the
  // sounds that came after this point. It is taken again at the start of later blocks.
  size_t mark = effectFiles().size();

  {
    SCOPED_TRACE("lamp picked");
    // The press swaps two pictures: the button is parked off the page and the tool appears under
    // the finger. The finger then stays down into the next block.
    down({384, 60});
    EXPECT_EQ(hello->lamp.lightstate, 1);
    expectAt(hello->lamp.lightbtn, {-200, -200});
    expectAt(hello->lamp.lighttool, {384, 60});
    EXPECT_TRUE(hello->lamp.lightoutline->isVisible());
    EXPECT_TRUE(hello->lamp.lightcaption->isVisible());
    EXPECT_TRUE(hello->topskin->isVisible()) << "the mouth opens";
    EXPECT_TRUE(frameHidden());
    EXPECT_EQ(effectsSince(mark), Strings{"Object Select.m4a"});
  }
  {
    SCOPED_TRACE("lamp carried over its spot, the finger going on");
    // Stops at the first move after which the lamp has snapped, since it jumps to its spot before
    // the finger has to reach the end of the path.
    slideUntil({384, 60}, {600, 445}, 20, [&] { return hello->lamp.lightstate == 2; });
    EXPECT_EQ(hello->lamp.lightstate, 2);
    expectAt(hello->lamp.lighttool, {530, 350});
    expectAt(hello->lamp.lightoutline, {-1000, -1000});
    EXPECT_TRUE(hello->lamp.downarrow->isVisible());
    EXPECT_EQ(face(), "blinkingEye");
    // The finger goes on by itself for five moves. The lamp must stay at {530, 350}, which shows
    // that it no longer follows the touch.
    slide({600, 445}, {650, 500}, 5);
    expectAt(hello->lamp.lighttool, {530, 350});
    frames(1);
    up({650, 500});
    EXPECT_EQ(hello->lamp.lightstate, 2) << "a release leaves the lamp on its spot";
    wait(0.25);
    EXPECT_EQ(face(), "normal");
    EXPECT_TRUE(frameHidden()) << "tool-hold mode lasts until the lamp is switched on";
  }
  {
    SCOPED_TRACE("lamp switched on");
    mark = effectFiles().size();
    wait(0.5);
    // The switch is a new press on the lamp where it snapped. That single press lights it, shows
    // the dirt, brings the frame back and hands the turn to the skin wrapper, whose state becomes
    // 1 before its button has landed.
    down({530, 350});
    EXPECT_EQ(hello->lamp.lightstate, 3);
    EXPECT_EQ(hello->lamp.lighttool->textureName(), "light_on.png");
    EXPECT_FALSE(hello->lamp.downarrow->isVisible());
    EXPECT_TRUE(hello->dirt3->isVisible());
    EXPECT_EQ(hello->skinWrapper.skinwrapperstate, 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Light Switch.m4a", "Sheet Filling.m4a"}));
    frames(1);
    up({530, 350});
    wait(0.5);
    expectAt(hello->skinWrapper.skinwrapperbtn, {384, 60});
    EXPECT_EQ(face(), "happy");
    // Together with the half second above this makes about 2 s, by which time the happy face must
    // have given way to the normal one.
    wait(1.5);
    EXPECT_EQ(face(), "normal");
  }
  {
    SCOPED_TRACE("skin wrapper");
    mark = effectFiles().size();
    down({384, 60});
    EXPECT_EQ(hello->skinWrapper.skinwrapperstate, 2);
    expectAt(hello->skinWrapper.skinwrappertool, {384, 60});
    EXPECT_TRUE(hello->skinWrapper.skinwrapperoutline->isVisible());
    EXPECT_TRUE(frameHidden());
    // The finger aims at {255, 330} while the wrapper snaps to {210, 225}: the picture is placed
    // on its own spot, not left under the finger.
    slideUntil({384, 60}, {255, 330}, 20, [&] { return hello->skinWrapper.skinwrapperstate == 3; });
    EXPECT_EQ(hello->skinWrapper.skinwrapperstate, 3);
    expectAt(hello->skinWrapper.skinwrappertool, {210, 225});
    // Its z drops from 20 while held to 11, which puts it below the pictures that are drawn at 12
    // and higher.
    EXPECT_EQ(hello->skinWrapper.skinwrappertool->zOrder(), 11);
    EXPECT_EQ(hello->tonguePresser.tonguepressstate, 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a"}));
    frames(1);
    // The slide may stop short of its target, so the release uses the scene's last touch.
    // Releasing at the planned end would make the finger jump.
    upAt(hello->touchpoint);
    // A face is not in place at the instant of the touch, so the check waits a moment. By about
    // 1.05 s the face is normal again and the wrapper has moved on from {210, 225} to {195, 195}.
    wait(0.15);
    EXPECT_EQ(face(), "confused");
    wait(0.9);
    EXPECT_EQ(face(), "normal");
    expectAt(hello->skinWrapper.skinwrappertool, {195, 195});
    expectAt(hello->tonguePresser.tonguepressbtn, {384, 60});
    // The wrapping of the top skin runs longer than the face: its seventh picture is expected
    // about 2.15 s after the release.
    wait(1.1);
    EXPECT_EQ(hello->topskin->textureName(), "Top_Skin_Wrappin_7.png");
  }
  {
    SCOPED_TRACE("tongue presser");
    mark = effectFiles().size();
    // Only the difference matters, as bursts from earlier tools may still be on the layer.
    const int burstsBefore = bursts();
    down({384, 60});
    EXPECT_EQ(hello->tonguePresser.tonguepressstate, 2);
    EXPECT_TRUE(hello->tonguePresser.tonguepressoutline->isVisible());
    slideUntil({384, 60}, {255, 315}, 20, [&] { return hello->tonguePresser.tonguepressstate == 3; });
    EXPECT_EQ(hello->tonguePresser.tonguepressstate, 3);
    expectAt(hello->tonguePresser.tonguepresstool, {268, 235});
    frames(1);
    upAt(hello->touchpoint);
    wait(0.15);
    EXPECT_EQ(face(), "weired");
    EXPECT_TRUE(frameHidden()) << "the frame waits for the presser to leave";
    wait(1.0);
    expectAt(hello->tongue, {385, 340});
    expectAt(hello->tonguePresser.tonguepresstool, {275, 300});
    // The waits since the release now total 0.15 + 1.0 + 0.75 = 1.9 s, just before the presser
    // leaves. Nothing may have been handed on yet: no burst, no injection button and no frame.
    wait(0.75);
    EXPECT_EQ(face(), "weired");
    EXPECT_EQ(bursts(), burstsBefore);
    EXPECT_EQ(hello->injection.injectionstate, 0);
    expectAt(hello->injection.injectionbtn, {900, 60});
    EXPECT_TRUE(frameHidden());
    // At 2.05 s the presser's time is up, so the normal face and exactly one new burst must be
    // there. Shortening either wait would loosen the bracket around 2 s.
    wait(0.15);
    EXPECT_EQ(face(), "normal");
    EXPECT_EQ(bursts(), burstsBefore + 1);
    wait(0.5);
    expectAt(hello->injection.injectionbtn, {384, 60});
    expectAt(hello->tonguePresser.tonguepresstool, {-200, -200});
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a"}));
  }
  {
    SCOPED_TRACE("injection");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    // Here the button itself is the held tool. It turns to -60 degrees on the press, and the mark
    // to aim at moves into place.
    down({384, 60});
    EXPECT_EQ(hello->injection.injectionstate, 1);
    EXPECT_EQ(hello->injection.injectionbtn->rotation(), -60);
    expectAt(hello->injectmark, {351, 265});
    slideUntil({384, 60}, {535, 505}, 20, [&] { return hello->injection.injectionstate == 2; });
    EXPECT_EQ(hello->injection.injectionstate, 2);
    // The plunger exists only from this point on, and both the loop below and onPlunger go through
    // it.
    ASSERT_NE(hello->injection.injectionplunger, nullptr);
    for (VynImage* part : {hello->injection.injectionplunger, hello->injection.injectionfluid, hello->injection.injectionpart3, hello->injection.injectionpart4}) {
      EXPECT_EQ(part->rotation(), 40);
    }
    // The base place is in reference units but the extra {5, -2} is added in window points, so it
    // does not scale with the window.
    EXPECT_EQ(hello->injection.injectionplunger->position(), pt(518, 460) + Vec2(5, -2));
    expectAt(hello->injection.injectionbtn, {-351, -265});
    expectAt(hello->injectmark, {-351, -265});
    frames(1);
    upAt(hello->touchpoint);
    EXPECT_EQ(hello->injection.injectionstate, 2);
    EXPECT_TRUE(frameHidden());
    // The syringe reaches its spot after a short drag, which counts as a tap: let the double-tap
    // wait pass so the quick presses on the plunger do not make a double tap with it.
    wait(0.3);
    downAt(onPlunger());
    // Makes one push fewer than the full count, which drains the syringe but leaves the state at
    // 2. The next push is the one that finds it empty and finishes the tool. If the count were 7,
    // six pushes would run here.
    for (int push = 1; push < pushesToEmpty(); ++push) pushPlunger();
    EXPECT_EQ(hello->injection.injectionstate, 2);
    pushPlunger();
    EXPECT_EQ(hello->injection.injectionstate, 3);
    EXPECT_EQ(hello->scanner.scannerstate, 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(bursts(), burstsBefore + 1);
    // No button sound is expected here, although the scanner's turn has begun; it shows up in the
    // scanner's own list below.
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "ouch_soundspeed.mp3", "injection.m4a"}));
    frames(1);
    upAt(hello->touchpoint);
    wait(0.15);
    EXPECT_EQ(face(), "leftEyeClose");
    wait(0.9);
    EXPECT_EQ(face(), "normal");
    expectAt(hello->scanner.scannerbtn, {384, 90});
    EXPECT_EQ(hello->injection.injectionplunger->opacity(), 0);
    // The lamp and the skin wrapper are cleared away only now, about 2 s after the injection was
    // finished, so this wait cannot be dropped.
    wait(1.0);
    expectAt(hello->lamp.lighttool, {-300, -300});
    expectAt(hello->skinWrapper.skinwrappertool, {-300, -300});
  }
  {
    SCOPED_TRACE("scanner");
    mark = effectFiles().size();
    // The scanner's slot lies 30 units higher than the lamp's, at y 90.
    down({384, 90});
    EXPECT_EQ(hello->scanner.scannerstate, 2);
    expectAt(hello->scanner.scannerbtn, {-200, -200});
    EXPECT_EQ(hello->scanner.scanner2->position(), hello->touchpoint);
    slideUntil({384, 90}, {384, 600}, 30, [&] { return hello->scanner.scannerstate == 3; });
    EXPECT_EQ(hello->scanner.scannerstate, 3);
    // The scanner is made of three pictures which have to end on the same point at normal size,
    // wherever the finger stopped.
    for (VynImage* part : {hello->scanner.scanner1, hello->scanner.scanner2, hello->scanner.scanner3}) {
      expectAt(part, {384, 390});
      EXPECT_FLOAT_EQ(part->scale(), layout::refScale(1));
    }
    // The picture follows the patient, and start was called with its default of 3.
    EXPECT_EQ(hello->scanner.scanner2->textureName(), "c3.png");
    EXPECT_TRUE(hello->scanner.scandent->isVisible());
    expectAt(hello->scanner.scandent, {361.5f, 301});
    EXPECT_EQ(hello->braces.bracesstate, 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a", "Scanner.m4a"}));
    frames(1);
    upAt(hello->touchpoint);
    wait(0.15);
    EXPECT_EQ(face(), "sad");
    wait(0.9);
    EXPECT_EQ(face(), "normal");
    expectAt(hello->braces.bracesbtn, {384, 60});
  }
  {
    SCOPED_TRACE("braces");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down({384, 60});
    EXPECT_EQ(hello->braces.bracesstate, 2);
    EXPECT_TRUE(frameHidden());
    slideUntil({384, 60}, {384, 325}, 20, [&] { return hello->braces.bracesstate == 3; });
    EXPECT_EQ(hello->braces.bracesstate, 3);
    // As with the injection, the button is the tool, so it is the button that snaps to the teeth
    // while the front and back pictures appear.
    expectAt(hello->braces.bracesbtn, {380, 320});
    EXPECT_TRUE(hello->braces.bracesfront->isVisible());
    EXPECT_TRUE(hello->braces.bracesback->isVisible());
    EXPECT_EQ(hello->dryer.dryerstate, 1);
    EXPECT_EQ(bursts(), burstsBefore + 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a"}));
    frames(1);
    upAt(hello->touchpoint);
    wait(0.15);
    EXPECT_EQ(face(), "sad");
    wait(0.9);
    EXPECT_EQ(face(), "normal");
    expectAt(hello->dryer.dryerbtn, {400, 60});
    // The button is hidden first and parked off the page later: after about 1 s it is invisible,
    // and 0.6 s more must pass before its position is checked.
    EXPECT_FALSE(hello->braces.bracesbtn->isVisible());
    wait(0.6);
    expectAt(hello->braces.bracesbtn, {-300, -300});
  }
  {
    SCOPED_TRACE("dryer");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down({400, 60});
    EXPECT_EQ(hello->dryer.dryerstate, 2);
    // On the press the tool's x is 401, one unit to the right of the finger. The next move puts it
    // exactly on the touch.
    EXPECT_NEAR(hello->dryer.dryertool->position().x, layout::refX(401), 1e-3f);
    EXPECT_NEAR(hello->dryer.dryertool->position().y, hello->touchpoint.y, 1e-3f);
    EXPECT_TRUE(effectPlaying("Dryer.mp3"));
    wait(0.15);
    EXPECT_EQ(face(), "tired");
    move({470, 380});
    EXPECT_EQ(hello->dryer.dryertool->position(), hello->touchpoint);
    EXPECT_EQ(hello->toolparticles->position(), hello->touchpoint - pt(75, 10));
    const int needed = movesToPass(0.005f, 0.5f);
    // The move to {470, 380} above already counted as the first, so the loop adds needed - 1 more.
    // With a step of 0.005 and a mark of 0.5 that is about a hundred in all.
    for (int counted = 1; counted < needed; ++counted) {
      frames(1);
      move({470.0f + counted % 2, 380});
    }
    // Progress is past the mark and yet the tool is still working: passing it does not finish the
    // dryer, the following move does.
    EXPECT_EQ(hello->dryer.dryerstate, 2);
    EXPECT_GT(hello->dryer.dryerprogress, 0.5f);
    frames(1);
    move({471, 380});
    EXPECT_EQ(hello->dryer.dryerstate, 3);
    // The air stream is off the layer and the face is normal at once, with no wait in between,
    // unlike the faces that follow the earlier tools.
    EXPECT_EQ(hello->toolparticles->parent(), nullptr);
    EXPECT_FALSE(effectPlaying("Dryer.mp3"));
    EXPECT_EQ(face(), "normal");
    EXPECT_EQ(hello->drill.drillstate, 1);
    EXPECT_EQ(bursts(), burstsBefore + 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Dryer.mp3", "Sheet Filling.m4a"}));
    frames(1);
    up({471, 380});
    wait(0.6);
    expectAt(hello->drill.drillbtn, {384, 60});
  }
  {
    SCOPED_TRACE("drill");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down({384, 60});
    EXPECT_EQ(hello->drill.drillstate, 2);
    EXPECT_EQ(hello->drill.drilltool->position(), hello->touchpoint);
    // Asserted because the next line reads the last started effect. Its id can only be matched
    // with the drill's sound if that sound was the last to start.
    ASSERT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Drill.m4a"}));
    EXPECT_EQ(drillsound, engine::AudioEngine::shared().startedEffects().back().id);
    EXPECT_TRUE(engine::AudioEngine::shared().isEffectPlaying(drillsound));
    frames(1);
    move({371, 311});
    EXPECT_GT(hello->drill.drillprogress, 0);
    // The finger rests on the tooth: the 2-s pain wait and the face's 0.1-s moves each count
    // their first frame as elapsed 0.
    wait(2.1);
    // The pair of checks pins the pain face to a single frame: absent after 2.1 s, present one
    // frame later. A different frame count in the wait would break one of them.
    EXPECT_NE(face(), "weired");
    frames(1);
    EXPECT_EQ(face(), "weired");
    const int needed = movesToPass(0.01f, 1.0f);
    // The move onto the tooth was the first, so this loop again makes needed - 1. Resting there
    // for 2 s added no progress, otherwise the drill would finish before the state check below.
    for (int counted = 1; counted < needed; ++counted) {
      frames(1);
      move({371.0f + counted % 2, 311});
    }
    EXPECT_EQ(hello->drill.drillstate, 2);
    // The mark has grown from scale 0 to full size during the drilling.
    EXPECT_NEAR(hello->drill.drilledmark->scale(), layout::refScale(1), 1e-3f);
    frames(1);
    move({372, 311});
    EXPECT_EQ(hello->drill.drillstate, 3);
    EXPECT_FALSE(engine::AudioEngine::shared().isEffectPlaying(drillsound));
    EXPECT_EQ(face(), "normal");
    EXPECT_EQ(bursts(), burstsBefore + 1);
    EXPECT_TRUE(frameBack());
    // The tooth, the braces and the mark are taken off the page in the finishing move itself,
    // while the scanner goes back to its plain picture and needs the 8.1 s below to leave.
    for (VynImage* part : {hello->braces.bracesback, hello->braces.bracesfront, hello->scanner.scandent, hello->drill.drilledmark}) {
      expectAt(part, {5000, 5000});
    }
    EXPECT_EQ(hello->scanner.scanner2->textureName(), "2_scanner.png");
    frames(1);
    up({372, 311});
    wait(8.1);
    for (VynImage* part : {hello->scanner.scanner1, hello->scanner.scanner2, hello->scanner.scanner3}) expectAt(part, {384, -1000});
    expectAt(hello->drill.drilltool, {-300, -300});
  }
  // Nothing more happens: no random face, no more tools.
  hello->randomexpressionno = 0;
  // Random faces come about 6 s apart when they are running, so 20 s leaves room for three and an
  // untouched 0 shows that they have stopped.
  wait(20);
  EXPECT_EQ(hello->randomexpressionno, 0);
  EXPECT_EQ(face(), "normal");
}

TEST_F(HelloWorldTest, TheScannerShowsTheToothOfThePatientChosen) {
  // Each pass starts a new scene, which also replaces the pointer used by the helpers, so nothing
  // carries over from the first patient.
  for (int patient : {3, 4}) {
    SCOPED_TRACE(patient);
    start(patient);
    playUntil(Tool::Scanner);
    finishScanner();
    EXPECT_EQ(hello->scanner.scanner2->textureName(), patient == 4 ? "c4.png" : "c3.png");
  }
}

// --- double tap and random faces ----------------------------------------------------------------

TEST_F(HelloWorldTest, ADoubleTapPullsAFaceOnlyOnceTheLampIsOnItsSpot) {
  start();
  // The taps land at y 700, well away from the panel and the lamp's spot, so they cannot pick up
  // or switch on a tool.
  doubleTap({384, 700});
  EXPECT_EQ(face(), "normal");
  placeLamp();
  ASSERT_EQ(hello->lamp.lightstate, 2);
  // State 2 is enough: the lamp is on its spot but not lit, and the face is already pulled.
  doubleTap({384, 700});
  EXPECT_EQ(face(), "weired");
  wait(1.0);
  EXPECT_EQ(face(), "normal");
  tap(pt(530, 350));
  // Lets the happy face run out, so that the face seen after the next double tap comes from that
  // tap.
  wait(2.1);
  ASSERT_EQ(hello->lamp.lightstate, 3);
  doubleTap({384, 700});
  EXPECT_EQ(face(), "weired");
}

TEST_F(HelloWorldTest, RandomFacesStartWithTheLampAndPauseWhileAToolIsHeld) {
  start();
  wait(20);
  EXPECT_EQ(hello->randomexpressionno, 0) << "no random face before the lamp is on";
  finishLamp();  // 2.1 s after the lamp went on
  // This makes 2.1 + 3.8 = 5.9 s since the lamp went on, just too early. The 0.2 s below brings it
  // to 6.1 s and the first random face has to be there.
  wait(3.8);
  EXPECT_EQ(hello->randomexpressionno, 0);
  wait(0.2);
  EXPECT_NE(hello->randomexpressionno, 0) << "6 s after the lamp went on";
  EXPECT_NE(face(), "normal");
  wait(1.6);
  EXPECT_EQ(face(), "normal");
  // Held, the skin wrapper keeps random faces away; given back, they come again within 6 s.
  down({384, 60});
  ASSERT_EQ(hello->skinWrapper.skinwrapperstate, 2);
  // Clears the number left by the earlier face, so that anything other than 0 must come from a new
  // pick. The 13 s that follow would span two turns of 6 s.
  hello->randomexpressionno = 0;
  wait(13);
  EXPECT_EQ(hello->randomexpressionno, 0);
  frames(1);
  // The finger never left the slot, so the release gives the wrapper back instead of applying it,
  // and the state returns to 1.
  up({384, 60});
  ASSERT_EQ(hello->skinWrapper.skinwrapperstate, 1);
  wait(6.1);
  EXPECT_NE(hello->randomexpressionno, 0);
}

// --- leaving ------------------------------------------------------------------------------------

TEST_F(HelloWorldTest, TheNextButtonLeadsToTheSecondScene) {
  start();
  // This is where the next menu stands on a fresh scene; after a tool it would be at y 860. The
  // wait gives the change of scene time to finish.
  tap(pt(640, 840));
  wait(1.2);
  EXPECT_EQ(sceneName(), "Fase2");
}

TEST_F(HelloWorldTest, TheBackKeyLeadsHome) {
  start();
  engine::Director::shared().handleBackKey();
  // One frame is enough here, while the next button needs more than a second to be checked.
  frames(1);
  EXPECT_EQ(sceneName(), "HomeScreen");
}

}  // namespace
