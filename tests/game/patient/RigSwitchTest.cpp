// The rig's switches: the mouth opens and shuts, the dirt hides and fades in, the tongue bobs,
// the middle swelling swings again, and stopactions freezes the face parts only.
#include <string>
#include <vector>

#include "engine/actions/MoveActions.h"
#include "engine/support/LogCapture.h"
#include "game/patient/FaceSceneFixture.h"

namespace {

using engine::Vec2;

// Calls the rig's switches on a freshly shown scene and checks what they do to visibility,
// position, opacity and running actions. The sprites and restpos are the state these switches
// share, so several tests first disturb a sprite or freeze it and then check that the switch
// restores it. Timed checks first run one frame, which starts the actions at elapsed 0, and then
// count 60 frames to the second.
class RigSwitchTest : public FaceSceneFixture {};

struct MouthCase {
  const char* name;
  FaceSceneKind kind;
  int character;
  // Where the nose sprite goes when the mouth opens, in reference points. It is not the nose's
  // rest position, which keeps x 384.
  Vec2 openNose;
  bool waterShown;
  // True where the switch also rewrites the rest height: 470 when shut, 555 when open. Elsewhere
  // the rest stays at 555 in both states.
  bool noseRestMoves;
};

TEST_F(RigSwitchTest, OpeningAndShuttingTheMouth) {
  const MouthCase cases[] = {
      {"HelloWorld boy", FaceSceneKind::HelloWorld, 3, {380, 555}, false, true},
      {"HelloWorld girl", FaceSceneKind::HelloWorld, 4, {377, 560}, false, true},
      {"Fase3 boy", FaceSceneKind::Fase3, 3, {380, 555}, false, false},
      {"Fase3 girl", FaceSceneKind::Fase3, 4, {380, 555}, false, false},
      {"Fase4 boy", FaceSceneKind::Fase4, 3, {380, 555}, true, false},
      {"Fase4 girl", FaceSceneKind::Fase4, 4, {380, 555}, true, false},
  };
  for (const MouthCase& c : cases) {
    SCOPED_TRACE(c.name);
    RigScene* rig = show(c.kind, c.character);
    // Fase4 builds no left or right swelling and no dirt1 or dirt6, so both lists can hold nulls,
    // which the loops skip.
    const std::vector<VynImage*> inside = {rig->topskin, rig->dent,        rig->tongue,   rig->leftswelling,
                                           rig->middleswelling, rig->rightswelling, rig->mouthinside, rig->skinarea};
    const std::vector<VynImage*> untouched = {rig->lips, rig->tonguedirt, rig->dirt1, rig->dirt6};
    // Opens, shuts and opens again, so the return from shut is covered too, whichever state the
    // scene started in.
    for (bool shut : {false, true, false}) {
      for (VynImage* piece : untouched) {
        if (piece) piece->setVisible(!shut);  // whatever they show, the mouth leaves them so
      }
      rig->functionopenmouth(shut);
      // The untouched parts were just set to the same visibility that the inside pieces should
      // get, so one expectation serves both groups.
      for (const auto* group : {&inside, &untouched}) {
        for (VynImage* piece : *group) {
          if (!piece) continue;
          EXPECT_EQ(piece->isVisible(), !shut);
        }
      }
      // The water does not follow the switch: it is shown in Fase4 even when shut and hidden in
      // the other two even when open.
      EXPECT_EQ(rig->mouthwater->isVisible(), c.waterShown);
      EXPECT_EQ(rig->nose->position(), ref(shut ? Vec2(384, 470) : c.openNose));
      const float restY = c.noseRestMoves ? (shut ? 470.0f : 555.0f) : 555.0f;
      EXPECT_FLOAT_EQ(rig->restpos[RigPart::Nose].y, restY);
      EXPECT_FLOAT_EQ(rig->restpos[RigPart::Nose].x, 384);
    }
  }
}

TEST_F(RigSwitchTest, DirtHidesAndShowsAndFadesInOnlyInHelloWorld) {
  struct Patch {
    VynImage* FaceScene::*member;
    // Length of the patch's fade in seconds.
    float fadeIn;
  };
  const Patch patches[] = {{&FaceScene::dirt1, 1.0f}, {&FaceScene::dirt2, 0.5f}, {&FaceScene::dirt3, 2.0f},
                           {&FaceScene::dirt4, 3.0f}, {&FaceScene::dirt5, 1.5f}, {&FaceScene::dirt6, 2.5f},
                           {&FaceScene::tonguedirt, 1.0f}};
  for (FaceSceneKind kind : {FaceSceneKind::HelloWorld, FaceSceneKind::Fase3}) {
    const bool fades = kind == FaceSceneKind::HelloWorld;
    SCOPED_TRACE(fades ? "HelloWorld" : "Fase3");
    RigScene* rig = show(kind, 3);
    rig->functionhidedirt(true);
    for (const Patch& patch : patches) EXPECT_FALSE((rig->*patch.member)->isVisible());
    rig->functionhidedirt(false);
    for (const Patch& patch : patches) {
      EXPECT_TRUE((rig->*patch.member)->isVisible());
      // In HelloWorld each patch runs exactly one action, its fade; Fase3 shows the dirt at once
      // and starts none.
      EXPECT_EQ((rig->*patch.member)->numberOfRunningActions(), fades ? 1u : 0u);
    }
    if (!fades) continue;
    frames(1);
    for (const Patch& patch : patches) EXPECT_EQ((rig->*patch.member)->opacity(), 0);
    // Half way through each fade, and at its end.
    for (const Patch& patch : patches) {
      // The fades last from 0.5 s to 3 s, so each patch is timed on a newly shown rig instead of
      // sharing one clock.
      RigScene* again = show(kind, 3);
      again->functionhidedirt(false);
      VynImage* sprite = again->*patch.member;
      afterActionTime(patch.fadeIn / 2);
      EXPECT_NEAR(sprite->opacity(), 127.5, 3) << patch.fadeIn;
      // Runs the second half of the fade: half the seconds times 60 is fadeIn * 30, and 0.5 rounds
      // it. A fade of 2.5 s gives 75 frames.
      frames(static_cast<int>(patch.fadeIn * 30 + 0.5));
      EXPECT_EQ(sprite->opacity(), 255) << patch.fadeIn;
      EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    }
  }
}

TEST_F(RigSwitchTest, Fase4HasNoDirtSwitchAndKeepsItsTongueDirt) {
  RigScene* rig = show(FaceSceneKind::Fase4, 4);
  // Starts after show(), so the single line counted below comes from functionhidedirt alone.
  engine::testing::LogCapture log;
  rig->functionhidedirt(true);
  EXPECT_TRUE(rig->tonguedirt->isVisible());
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(RigSwitchTest, TheTongueBobsEveryThreeSecondsAndStopsWhereItWas) {
  for (FaceSceneKind kind : {FaceSceneKind::HelloWorld, FaceSceneKind::Fase3, FaceSceneKind::Fase4}) {
    RigScene* rig = show(kind, 3);
    // Moves the tongue away first, so the next call has to put it back before it starts bobbing.
    rig->tongue->setPosition(Vec2(1, 1));
    rig->functiontounganimation(true);
    EXPECT_EQ(rig->tongue->position(), ref({385, 350}));
    EXPECT_EQ(rig->tonguedirt->position(), ref({385, 350}));
    // The cycle: breathe in 0.5 s, rise 1 s, breathe out 0.5 s, sink 1 s.
    struct Step {
      double at;
      float tongueScale;
      float dirtScale;
      float y;
    };
    const Step steps[] = {{0.5, 0.99f, 0.95f, 350}, {1.5, 0.99f, 0.95f, 355}, {2.0, 1, 1, 355},
                          {3.0, 1, 1, 350},         {3.5, 0.99f, 0.95f, 350}, {4.5, 0.99f, 0.95f, 355}};
    frames(1);
    double now = 0;
    for (const Step& step : steps) {
      // Advances only by the gap since the previous step: from 0.5 s to 1.5 s is 60 frames. Adding
      // 0.5 rounds, so a product just under a whole number does not lose a frame.
      frames(static_cast<int>((step.at - now) * 60 + 0.5));
      now = step.at;
      SCOPED_TRACE(step.at);
      EXPECT_NEAR(rig->tongue->scaleX(), s(step.tongueScale), 1e-5);
      EXPECT_NEAR(rig->tonguedirt->scaleX(), s(step.dirtScale), 1e-5);
      EXPECT_NEAR(rig->tongue->position().y, ref({385, step.y}).y, 1e-3);
      EXPECT_NEAR(rig->tonguedirt->position().y, ref({385, step.y}).y, 1e-3);
    }
    frames(15);  // rising again
    const Vec2 stopped = rig->tongue->position();
    // Freezes the tongue where it is, without returning it to its starting place.
    rig->stopactions();
    frames(30);
    EXPECT_EQ(rig->tongue->position(), stopped);
    rig->functiontounganimation(true);
    rig->functiontounganimation(false);
    EXPECT_EQ(rig->tongue->position(), ref({385, 350}));
    EXPECT_EQ(rig->tongue->numberOfRunningActions(), 0u);
    EXPECT_EQ(rig->tonguedirt->numberOfRunningActions(), 0u);
  }
}

TEST_F(RigSwitchTest, SwellAnimationPutsTheSwellingBackAndSwingsItAgain) {
  RigScene* rig = show(FaceSceneKind::Fase3, 4);
  // Leaves the swelling tilted part of the way to +10, so the zero rotation expected below has to
  // come from swellanimation() itself.
  frames(100);
  rig->stopactions();
  rig->middleswelling->setPosition(Vec2(3, 4));
  rig->swellanimation();
  EXPECT_EQ(rig->middleswelling->position(), ref({382, 480}));
  EXPECT_EQ(rig->middleswelling->rotation(), 0);
  // One frame starts the new swing at elapsed 0 and 180 more reach +10 at 3 s. The 540 after that
  // add 9 s and complete the 12 s cycle at 0.
  frames(1 + 180);
  EXPECT_NEAR(rig->middleswelling->rotation(), 10, 1e-2);
  frames(540);
  EXPECT_NEAR(rig->middleswelling->rotation(), 0, 1e-2);
}

TEST_F(RigSwitchTest, StopActionsFreezesTheFaceButNotTheBodyLeftEarDirtOrSideSwellings) {
  // The two scenes together cover this list: Fase3 has the dustbin and HelloWorld the injectmark.
  // Patient 3 is used because patient 4 has no left ear.
  const RigPart kept[] = {RigPart::Body,         RigPart::LeftEar,       RigPart::Dirt1,      RigPart::Dirt2,
                          RigPart::Dirt3,        RigPart::Dirt4,         RigPart::Dirt5,      RigPart::Dirt6,
                          RigPart::LeftSwelling, RigPart::RightSwelling, RigPart::DustbinTop, RigPart::DustbinBottom,
                          RigPart::InjectMark};
  for (FaceSceneKind kind : {FaceSceneKind::Fase3, FaceSceneKind::HelloWorld}) {
    RigScene* rig = show(kind, 3);
    for (int i = 0; i < kRigPartCount; ++i) {
      // The 10 s move gives each existing part an action that is still running when the counts are
      // read, as no frames pass in between.
      if (VynImage* sprite = rig->part(static_cast<RigPart>(i))) sprite->runAction(engine::MoveBy::create(10, Vec2(1, 1)));
    }
    rig->stopactions();
    for (int i = 0; i < kRigPartCount; ++i) {
      const auto part = static_cast<RigPart>(i);
      if (!rig->part(part)) continue;
      bool keeps = false;
      for (RigPart k : kept) keeps = keeps || k == part;
      // Works in both directions: a listed part must still have an action, and any other part must
      // have none.
      EXPECT_EQ(rig->part(part)->numberOfRunningActions() > 0, keeps) << partName(part);
    }
  }
}

}  // namespace
