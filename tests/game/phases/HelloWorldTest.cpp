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

class HelloWorldTest : public HelloWorldFixture {
 protected:
  void expectAt(const engine::Node* node, Vec2 reference) {
    const Vec2 expected = pt(reference);
    EXPECT_NEAR(node->position().x, expected.x, 0.01f) << "x for reference " << reference.x;
    EXPECT_NEAR(node->position().y, expected.y, 0.01f) << "y for reference " << reference.y;
  }
  // Completion bursts: every particle system on the layer but the dryer's air stream.
  int bursts() const {
    int count = 0;
    for (engine::Node* child : hello->children()) {
      if (dynamic_cast<engine::ParticleSystem*>(child) && child != hello->toolparticles) ++count;
    }
    return count;
  }
  bool frameBack() const { return hello->nextmenu->position() == pt(640, 860) && hello->settingimage->position() == pt(135, 907); }
};

// --- the scene at start -------------------------------------------------------------------------

TEST_F(HelloWorldTest, StartsWithEveryToolPictureInItsPlace) {
  start();
  struct Row {
    const char* name;
    VynImage* HelloWorld::*member;
    const char* picture;
    Vec2 position;
    int z;
    bool visible;
  };
  const Row rows[] = {
      {"lightbtn", &HelloWorld::lightbtn, "LIght_btn.png", {384, 60}, 12, true},
      {"lighttool", &HelloWorld::lighttool, "light_off.png", {-200, -200}, 30, true},
      {"lightcaption", &HelloWorld::lightcaption, "Lighthint.png", {150, 300}, 16, false},
      {"skinwrapperbtn", &HelloWorld::skinwrapperbtn, "Skin_Wrapper_btn.png", {900, 60}, 12, true},
      {"skinwrappertool", &HelloWorld::skinwrappertool, "Tongue_Wrapper.png", {-200, -200}, 20, true},
      {"skinwrappercaption", &HelloWorld::skinwrappercaption, "Skin-Wrapperhint.png", {150, 300}, 16, false},
      {"tonguepressbtn", &HelloWorld::tonguepressbtn, "Tongue_btn.png", {900, 60}, 15, true},
      {"tonguepresstool", &HelloWorld::tonguepresstool, "Tongue_Press.png", {-200, -200}, 30, true},
      {"tonguepresscaption", &HelloWorld::tonguepresscaption, "Tongue-Presser.png", {150, 300}, 16, false},
      {"injectionbtn", &HelloWorld::injectionbtn, "Injection_btn.png", {900, 60}, 15, true},
      {"injectioncaption", &HelloWorld::injectioncaption, "Injection.png", {150, 300}, 16, false},
      {"scannerbtn", &HelloWorld::scannerbtn, "Scanner_btn.png", {900, 90}, 15, true},
      {"dryerbtn", &HelloWorld::dryerbtn, "Dryer_btn.png", {900, 60}, 12, true},
      {"dryertool", &HelloWorld::dryertool, "Dryer.png", {-200, -200}, 30, true},
      {"dryercaption", &HelloWorld::dryercaption, "Dryerhint.png", {150, 300}, 16, false},
      {"scanner1", &HelloWorld::scanner1, "1_scanner.png", {-1000, -1000}, 15, true},
      {"scanner2", &HelloWorld::scanner2, "2_scanner.png", {-1000, -1000}, 14, true},
      {"scanner3", &HelloWorld::scanner3, "3_scanner.png", {-1000, -1000}, 13, true},
      {"scannercaption", &HelloWorld::scannercaption, "Scanner.png", {150, 300}, 16, false},
      {"bracescaption", &HelloWorld::bracescaption, "Braces_on_Dent.png", {150, 300}, 16, false},
      {"bracesback", &HelloWorld::bracesback, "3_Braces_backside.png", {363, 295}, 15, false},
      {"scandent", &HelloWorld::scandent, "2_Dent.png", {362, 295}, 15, false},
      {"bracesfront", &HelloWorld::bracesfront, "1_Braces_Frontside.png", {362, 295}, 15, false},
      {"bracesbtn", &HelloWorld::bracesbtn, "Braces_Fitter_btn.png", {900, 60}, 16, true},
      {"drillbtn", &HelloWorld::drillbtn, "Drill_btn.png", {900, 60}, 15, true},
      {"drilltool", &HelloWorld::drilltool, "Drill.png", {-200, -200}, 30, true},
      {"drillcaption", &HelloWorld::drillcaption, "Drillhint.png", {150, 300}, 16, false},
      {"drilledmark", &HelloWorld::drilledmark, "Drilled-effect-on-Dent.png", {371, 311}, 16, true},
      {"lightoutline", &HelloWorld::lightoutline, "light_offblack.png", {530, 350}, 16, false},
      {"skinwrapperoutline", &HelloWorld::skinwrapperoutline, "skin_Wrapperblack.png", {210, 225}, 13, false},
      {"tonguepressoutline", &HelloWorld::tonguepressoutline, "Tongue_Pressblack.png", {268, 235}, 16, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const VynImage* image = hello->*row.member;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->parent(), hello);
    EXPECT_EQ(image->textureName(), row.picture);
    expectAt(image, row.position);
    EXPECT_EQ(image->zOrder(), row.z);
    EXPECT_EQ(image->isVisible(), row.visible);
    if (image != hello->drilledmark) {
      EXPECT_FLOAT_EQ(image->scale(), layout::refScale(1));
    }
  }
  EXPECT_EQ(hello->dryertool->anchorPoint(), Vec2(0.2f, 0.5f));
  EXPECT_EQ(hello->drilledmark->scale(), 0);
  ASSERT_NE(hello->drillframes, nullptr);
  EXPECT_EQ(hello->drillframes->count(), 2u);
  for (int state : {hello->lightstate, hello->skinwrapperstate, hello->tonguepressstate, hello->injectionstate,
                    hello->scannerstate, hello->bracesstate, hello->dryerstate, hello->drillstate}) {
    EXPECT_EQ(state, 0);
  }
  EXPECT_EQ(hello->dryerprogress, 0);
  EXPECT_EQ(hello->drillprogress, 0);
  EXPECT_EQ(hello->normalface, 1);
  EXPECT_EQ(hello->injectionplunger, nullptr) << "the syringe is made only when the injection goes in";
}

TEST_F(HelloWorldTest, StartsWithTheMouthShutTheDirtHiddenAndTheLampArriving) {
  char_selected = 3;
  engine::Director::shared().replaceScene(HelloWorld::scene());
  frames(1);
  hello = layerAs<HelloWorld>();
  ASSERT_NE(hello, nullptr);
  EXPECT_EQ(effectFiles(), Strings{"Sheet Filling.m4a"});
  wait(0.25);
  EXPECT_GT(hello->lightbtn->position().x, pt(384, 60).x) << "still sliding in";
  wait(0.3);
  expectAt(hello->lightbtn, {384, 60});
  EXPECT_FALSE(hello->topskin->isVisible());
  EXPECT_FALSE(hello->dent->isVisible());
  EXPECT_FALSE(hello->dirt1->isVisible());
  EXPECT_FALSE(hello->tonguedirt->isVisible());
  EXPECT_GT(hello->tongue->numberOfRunningActions(), 0u) << "the tongue bobs";
  EXPECT_EQ(hello->nextmenu->position(), pt(640, 840));
  EXPECT_EQ(hello->settingimage->position(), pt(135, 907));
  // The background shows the clinic a little faded, across the whole page.
  const VynImage* background = nullptr;
  for (engine::Node* child : hello->children()) {
    auto* image = dynamic_cast<VynImage*>(child);
    if (image && image->textureName() == "fase1_bg_ipad.jpg") background = image;
  }
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->opacity(), 190);
  EXPECT_FLOAT_EQ(background->scaleX(), layout::refScaleX(1));
  EXPECT_FLOAT_EQ(background->scaleY(), layout::refScaleY(1));
  // The arrow over the lamp's spot bobs, hidden, from the start.
  EXPECT_FALSE(hello->downarrow->isVisible());
  float low = 1e9f, high = -1e9f;
  for (int frame = 0; frame < 48; ++frame) {
    frames(1);
    low = std::min(low, hello->downarrow->position().y);
    high = std::max(high, hello->downarrow->position().y);
    EXPECT_FLOAT_EQ(hello->downarrow->position().x, layout::refX(610));
  }
  EXPECT_NEAR(low, layout::refY(350), 0.05f);
  EXPECT_NEAR(high, layout::refY(360), 0.05f);
}

TEST_F(HelloWorldTest, AtStartOnlyTheLampCanBePicked) {
  start();
  for (VynImage* button : {hello->skinwrapperbtn, hello->tonguepressbtn, hello->injectionbtn, hello->bracesbtn,
                           hello->dryerbtn, hello->drillbtn}) {
    expectAt(button, {900, 60});
    EXPECT_GT(button->boundingBox().minX(), 320) << "off the right edge of the window";
  }
  expectAt(hello->scannerbtn, {900, 90});
  down({384, 60});
  EXPECT_EQ(hello->lightstate, 1);
  for (int state : {hello->skinwrapperstate, hello->tonguepressstate, hello->injectionstate, hello->scannerstate,
                    hello->bracesstate, hello->dryerstate, hello->drillstate}) {
    EXPECT_EQ(state, 0);
  }
}

// --- the whole chain ----------------------------------------------------------------------------

TEST_F(HelloWorldTest, PlaysTheEightToolsOneAfterAnother) {
  start();
  size_t mark = effectFiles().size();

  {
    SCOPED_TRACE("lamp picked");
    down({384, 60});
    EXPECT_EQ(hello->lightstate, 1);
    expectAt(hello->lightbtn, {-200, -200});
    expectAt(hello->lighttool, {384, 60});
    EXPECT_TRUE(hello->lightoutline->isVisible());
    EXPECT_TRUE(hello->lightcaption->isVisible());
    EXPECT_TRUE(hello->topskin->isVisible()) << "the mouth opens";
    EXPECT_TRUE(frameHidden());
    EXPECT_EQ(effectsSince(mark), Strings{"Object Select.m4a"});
  }
  {
    SCOPED_TRACE("lamp carried over its spot, the finger going on");
    slideUntil({384, 60}, {600, 445}, 20, [&] { return hello->lightstate == 2; });
    EXPECT_EQ(hello->lightstate, 2);
    expectAt(hello->lighttool, {530, 350});
    expectAt(hello->lightoutline, {-1000, -1000});
    EXPECT_TRUE(hello->downarrow->isVisible());
    EXPECT_EQ(face(), "blinkingEye");
    slide({600, 445}, {650, 500}, 5);
    expectAt(hello->lighttool, {530, 350});
    frames(1);
    up({650, 500});
    EXPECT_EQ(hello->lightstate, 2) << "a release leaves the lamp on its spot";
    wait(0.25);
    EXPECT_EQ(face(), "normal");
    EXPECT_TRUE(frameHidden()) << "tool-hold mode lasts until the lamp is switched on";
  }
  {
    SCOPED_TRACE("lamp switched on");
    mark = effectFiles().size();
    wait(0.5);
    down({530, 350});
    EXPECT_EQ(hello->lightstate, 3);
    EXPECT_EQ(hello->lighttool->textureName(), "light_on.png");
    EXPECT_FALSE(hello->downarrow->isVisible());
    EXPECT_TRUE(hello->dirt3->isVisible());
    EXPECT_EQ(hello->skinwrapperstate, 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Light Switch.m4a", "Sheet Filling.m4a"}));
    frames(1);
    up({530, 350});
    wait(0.5);
    expectAt(hello->skinwrapperbtn, {384, 60});
    EXPECT_EQ(face(), "happy");
    wait(1.5);
    EXPECT_EQ(face(), "normal");
  }
  {
    SCOPED_TRACE("skin wrapper");
    mark = effectFiles().size();
    down({384, 60});
    EXPECT_EQ(hello->skinwrapperstate, 2);
    expectAt(hello->skinwrappertool, {384, 60});
    EXPECT_TRUE(hello->skinwrapperoutline->isVisible());
    EXPECT_TRUE(frameHidden());
    slideUntil({384, 60}, {255, 330}, 20, [&] { return hello->skinwrapperstate == 3; });
    EXPECT_EQ(hello->skinwrapperstate, 3);
    expectAt(hello->skinwrappertool, {210, 225});
    EXPECT_EQ(hello->skinwrappertool->zOrder(), 11);
    EXPECT_EQ(hello->tonguepressstate, 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a"}));
    frames(1);
    upAt(hello->touchpoint);
    wait(0.15);
    EXPECT_EQ(face(), "confused");
    wait(0.9);
    EXPECT_EQ(face(), "normal");
    expectAt(hello->skinwrappertool, {195, 195});
    expectAt(hello->tonguepressbtn, {384, 60});
    wait(1.1);
    EXPECT_EQ(hello->topskin->textureName(), "Top_Skin_Wrappin_7.png");
  }
  {
    SCOPED_TRACE("tongue presser");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down({384, 60});
    EXPECT_EQ(hello->tonguepressstate, 2);
    EXPECT_TRUE(hello->tonguepressoutline->isVisible());
    slideUntil({384, 60}, {255, 315}, 20, [&] { return hello->tonguepressstate == 3; });
    EXPECT_EQ(hello->tonguepressstate, 3);
    expectAt(hello->tonguepresstool, {268, 235});
    frames(1);
    upAt(hello->touchpoint);
    wait(0.15);
    EXPECT_EQ(face(), "weired");
    EXPECT_TRUE(frameHidden()) << "the frame waits for the presser to leave";
    wait(1.0);
    expectAt(hello->tongue, {385, 340});
    expectAt(hello->tonguepresstool, {275, 300});
    wait(0.75);
    EXPECT_EQ(face(), "weired");
    EXPECT_EQ(bursts(), burstsBefore);
    EXPECT_EQ(hello->injectionstate, 0);
    expectAt(hello->injectionbtn, {900, 60});
    EXPECT_TRUE(frameHidden());
    wait(0.15);
    EXPECT_EQ(face(), "normal");
    EXPECT_EQ(bursts(), burstsBefore + 1);
    wait(0.5);
    expectAt(hello->injectionbtn, {384, 60});
    expectAt(hello->tonguepresstool, {-200, -200});
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a"}));
  }
  {
    SCOPED_TRACE("injection");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down({384, 60});
    EXPECT_EQ(hello->injectionstate, 1);
    EXPECT_EQ(hello->injectionbtn->rotation(), -60);
    expectAt(hello->injectmark, {351, 265});
    slideUntil({384, 60}, {535, 505}, 20, [&] { return hello->injectionstate == 2; });
    EXPECT_EQ(hello->injectionstate, 2);
    ASSERT_NE(hello->injectionplunger, nullptr);
    for (VynImage* part : {hello->injectionplunger, hello->injectionfluid, hello->injectionpart3, hello->injectionpart4}) {
      EXPECT_EQ(part->rotation(), 40);
    }
    EXPECT_EQ(hello->injectionplunger->position(), pt(518, 460) + Vec2(5, -2));
    expectAt(hello->injectionbtn, {-351, -265});
    expectAt(hello->injectmark, {-351, -265});
    frames(1);
    upAt(hello->touchpoint);
    EXPECT_EQ(hello->injectionstate, 2);
    EXPECT_TRUE(frameHidden());
    // The syringe reaches its spot after a short drag, which counts as a tap: let the double-tap
    // wait pass so the quick presses on the plunger do not make a double tap with it.
    wait(0.3);
    downAt(onPlunger());
    for (int push = 1; push < pushesToEmpty(); ++push) pushPlunger();
    EXPECT_EQ(hello->injectionstate, 2);
    pushPlunger();
    EXPECT_EQ(hello->injectionstate, 3);
    EXPECT_EQ(hello->scannerstate, 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(bursts(), burstsBefore + 1);
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "ouch_soundspeed.mp3", "injection.m4a"}));
    frames(1);
    upAt(hello->touchpoint);
    wait(0.15);
    EXPECT_EQ(face(), "leftEyeClose");
    wait(0.9);
    EXPECT_EQ(face(), "normal");
    expectAt(hello->scannerbtn, {384, 90});
    EXPECT_EQ(hello->injectionplunger->opacity(), 0);
    wait(1.0);
    expectAt(hello->lighttool, {-300, -300});
    expectAt(hello->skinwrappertool, {-300, -300});
  }
  {
    SCOPED_TRACE("scanner");
    mark = effectFiles().size();
    down({384, 90});
    EXPECT_EQ(hello->scannerstate, 2);
    expectAt(hello->scannerbtn, {-200, -200});
    EXPECT_EQ(hello->scanner2->position(), hello->touchpoint);
    slideUntil({384, 90}, {384, 600}, 30, [&] { return hello->scannerstate == 3; });
    EXPECT_EQ(hello->scannerstate, 3);
    for (VynImage* part : {hello->scanner1, hello->scanner2, hello->scanner3}) {
      expectAt(part, {384, 390});
      EXPECT_FLOAT_EQ(part->scale(), layout::refScale(1));
    }
    EXPECT_EQ(hello->scanner2->textureName(), "c3.png");
    EXPECT_TRUE(hello->scandent->isVisible());
    expectAt(hello->scandent, {361.5f, 301});
    EXPECT_EQ(hello->bracesstate, 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a", "Scanner.m4a"}));
    frames(1);
    upAt(hello->touchpoint);
    wait(0.15);
    EXPECT_EQ(face(), "sad");
    wait(0.9);
    EXPECT_EQ(face(), "normal");
    expectAt(hello->bracesbtn, {384, 60});
  }
  {
    SCOPED_TRACE("braces");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down({384, 60});
    EXPECT_EQ(hello->bracesstate, 2);
    EXPECT_TRUE(frameHidden());
    slideUntil({384, 60}, {384, 325}, 20, [&] { return hello->bracesstate == 3; });
    EXPECT_EQ(hello->bracesstate, 3);
    expectAt(hello->bracesbtn, {380, 320});
    EXPECT_TRUE(hello->bracesfront->isVisible());
    EXPECT_TRUE(hello->bracesback->isVisible());
    EXPECT_EQ(hello->dryerstate, 1);
    EXPECT_EQ(bursts(), burstsBefore + 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Sheet Filling.m4a"}));
    frames(1);
    upAt(hello->touchpoint);
    wait(0.15);
    EXPECT_EQ(face(), "sad");
    wait(0.9);
    EXPECT_EQ(face(), "normal");
    expectAt(hello->dryerbtn, {400, 60});
    EXPECT_FALSE(hello->bracesbtn->isVisible());
    wait(0.6);
    expectAt(hello->bracesbtn, {-300, -300});
  }
  {
    SCOPED_TRACE("dryer");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down({400, 60});
    EXPECT_EQ(hello->dryerstate, 2);
    EXPECT_NEAR(hello->dryertool->position().x, layout::refX(401), 1e-3f);
    EXPECT_NEAR(hello->dryertool->position().y, hello->touchpoint.y, 1e-3f);
    EXPECT_TRUE(effectPlaying("Dryer.mp3"));
    wait(0.15);
    EXPECT_EQ(face(), "tired");
    move({470, 380});
    EXPECT_EQ(hello->dryertool->position(), hello->touchpoint);
    EXPECT_EQ(hello->toolparticles->position(), hello->touchpoint - pt(75, 10));
    const int needed = movesToPass(0.005f, 0.5f);
    for (int counted = 1; counted < needed; ++counted) {
      frames(1);
      move({470.0f + counted % 2, 380});
    }
    EXPECT_EQ(hello->dryerstate, 2);
    EXPECT_GT(hello->dryerprogress, 0.5f);
    frames(1);
    move({471, 380});
    EXPECT_EQ(hello->dryerstate, 3);
    EXPECT_EQ(hello->toolparticles->parent(), nullptr);
    EXPECT_FALSE(effectPlaying("Dryer.mp3"));
    EXPECT_EQ(face(), "normal");
    EXPECT_EQ(hello->drillstate, 1);
    EXPECT_EQ(bursts(), burstsBefore + 1);
    EXPECT_TRUE(frameBack());
    EXPECT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Dryer.mp3", "Sheet Filling.m4a"}));
    frames(1);
    up({471, 380});
    wait(0.6);
    expectAt(hello->drillbtn, {384, 60});
  }
  {
    SCOPED_TRACE("drill");
    mark = effectFiles().size();
    const int burstsBefore = bursts();
    down({384, 60});
    EXPECT_EQ(hello->drillstate, 2);
    EXPECT_EQ(hello->drilltool->position(), hello->touchpoint);
    ASSERT_EQ(effectsSince(mark), (Strings{"Object Select.m4a", "Drill.m4a"}));
    EXPECT_EQ(drillsound, engine::AudioEngine::shared().startedEffects().back().id);
    EXPECT_TRUE(engine::AudioEngine::shared().isEffectPlaying(drillsound));
    frames(1);
    move({371, 311});
    EXPECT_GT(hello->drillprogress, 0);
    // The finger rests on the tooth: the 2-s pain wait and the face's 0.1-s moves each count
    // their first frame as elapsed 0.
    wait(2.1);
    EXPECT_NE(face(), "weired");
    frames(1);
    EXPECT_EQ(face(), "weired");
    const int needed = movesToPass(0.01f, 1.0f);
    for (int counted = 1; counted < needed; ++counted) {
      frames(1);
      move({371.0f + counted % 2, 311});
    }
    EXPECT_EQ(hello->drillstate, 2);
    EXPECT_NEAR(hello->drilledmark->scale(), layout::refScale(1), 1e-3f);
    frames(1);
    move({372, 311});
    EXPECT_EQ(hello->drillstate, 3);
    EXPECT_FALSE(engine::AudioEngine::shared().isEffectPlaying(drillsound));
    EXPECT_EQ(face(), "normal");
    EXPECT_EQ(bursts(), burstsBefore + 1);
    EXPECT_TRUE(frameBack());
    for (VynImage* part : {hello->bracesback, hello->bracesfront, hello->scandent, hello->drilledmark}) {
      expectAt(part, {5000, 5000});
    }
    EXPECT_EQ(hello->scanner2->textureName(), "2_scanner.png");
    frames(1);
    up({372, 311});
    wait(8.1);
    for (VynImage* part : {hello->scanner1, hello->scanner2, hello->scanner3}) expectAt(part, {384, -1000});
    expectAt(hello->drilltool, {-300, -300});
  }
  // Nothing more happens: no random face, no more tools.
  hello->randomexpressionno = 0;
  wait(20);
  EXPECT_EQ(hello->randomexpressionno, 0);
  EXPECT_EQ(face(), "normal");
}

TEST_F(HelloWorldTest, TheScannerShowsTheToothOfThePatientChosen) {
  for (int patient : {3, 4}) {
    SCOPED_TRACE(patient);
    start(patient);
    playUntil(Tool::Scanner);
    finishScanner();
    EXPECT_EQ(hello->scanner2->textureName(), patient == 4 ? "c4.png" : "c3.png");
  }
}

// --- double tap and random faces ----------------------------------------------------------------

TEST_F(HelloWorldTest, ADoubleTapPullsAFaceOnlyOnceTheLampIsOnItsSpot) {
  start();
  doubleTap({384, 700});
  EXPECT_EQ(face(), "normal");
  placeLamp();
  ASSERT_EQ(hello->lightstate, 2);
  doubleTap({384, 700});
  EXPECT_EQ(face(), "weired");
  wait(1.0);
  EXPECT_EQ(face(), "normal");
  tap(pt(530, 350));
  wait(2.1);
  ASSERT_EQ(hello->lightstate, 3);
  doubleTap({384, 700});
  EXPECT_EQ(face(), "weired");
}

TEST_F(HelloWorldTest, RandomFacesStartWithTheLampAndPauseWhileAToolIsHeld) {
  start();
  wait(20);
  EXPECT_EQ(hello->randomexpressionno, 0) << "no random face before the lamp is on";
  finishLamp();  // 2.1 s after the lamp went on
  wait(3.8);
  EXPECT_EQ(hello->randomexpressionno, 0);
  wait(0.2);
  EXPECT_NE(hello->randomexpressionno, 0) << "6 s after the lamp went on";
  EXPECT_NE(face(), "normal");
  wait(1.6);
  EXPECT_EQ(face(), "normal");
  // Held, the skin wrapper keeps random faces away; given back, they come again within 6 s.
  down({384, 60});
  ASSERT_EQ(hello->skinwrapperstate, 2);
  hello->randomexpressionno = 0;
  wait(13);
  EXPECT_EQ(hello->randomexpressionno, 0);
  frames(1);
  up({384, 60});
  ASSERT_EQ(hello->skinwrapperstate, 1);
  wait(6.1);
  EXPECT_NE(hello->randomexpressionno, 0);
}

// --- leaving ------------------------------------------------------------------------------------

TEST_F(HelloWorldTest, TheNextButtonLeadsToTheSecondScene) {
  start();
  tap(pt(640, 840));
  wait(1.2);
  EXPECT_EQ(sceneName(), "Fase2");
}

TEST_F(HelloWorldTest, TheBackKeyLeadsHome) {
  start();
  engine::Director::shared().handleBackKey();
  frames(1);
  EXPECT_EQ(sceneName(), "HomeScreen");
}

}  // namespace
