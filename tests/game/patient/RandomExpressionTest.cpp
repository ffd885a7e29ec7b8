// The random face every 6 s with a seeded random source, how each scene arms and holds that
// timer, expressions armed by name, and the double-tap face.
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/support/LogCapture.h"
#include "game/patient/FaceSceneFixture.h"

namespace {

using engine::Vec2;

class RandomExpressionTest : public FaceSceneFixture {
 protected:
  // Two rigs of the same patient side by side on one scene, both on stage.
  std::pair<RigScene*, RigScene*> showTwo(int character) {
    RigScene* first = RigScene::create(FaceSceneKind::Fase3, character);
    RigScene* second = RigScene::create(FaceSceneKind::Fase3, character);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(first, 0);
    scene->addChild(second, 1);
    engine::Director::shared().replaceScene(scene);
    frames(1);
    return {first, second};
  }
  static uint32_t seedDrawing(uint32_t modulus, uint32_t value) {
    for (uint32_t seed = 1;; ++seed) {
      engine::seedRandom(seed);
      if (engine::random() % modulus == value) return seed;
    }
  }
  static void expectSameFace(const FaceScene* a, const FaceScene* b) {
    for (int i = 0; i < kRigPartCount; ++i) {
      const VynImage* x = a->part(static_cast<RigPart>(i));
      const VynImage* y = b->part(static_cast<RigPart>(i));
      if (!x || !y) continue;
      SCOPED_TRACE(partName(static_cast<RigPart>(i)));
      EXPECT_EQ(x->position(), y->position());
      EXPECT_EQ(x->scaleX(), y->scaleX());
      EXPECT_EQ(x->scaleY(), y->scaleY());
      EXPECT_EQ(x->textureName(), y->textureName());
    }
    EXPECT_EQ(a->leftglance, b->leftglance);
    EXPECT_EQ(a->rightglance, b->rightglance);
  }
  // How many random faces the timer pulls in the next `seconds`.
  int facesIn(RigScene* rig, double seconds) {
    int faces = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      rig->randomexpressionno = 0;
      frames(1);
      if (rig->randomexpressionno != 0) ++faces;
    }
    return faces;
  }
  // Advances the clock to `seconds` after the scene came on stage.
  void until(double seconds) {
    frames(static_cast<int>((seconds - now_) * 60 + 0.5));
    now_ = seconds;
  }
  double now_ = 0;
};

// The expression of each random number 1 … 10; the sad face is never drawn.
const FaceExpression kNumbered[] = {
    FaceExpression::Happy,        FaceExpression::Tired,         FaceExpression::Hit,
    FaceExpression::LeftEye,      FaceExpression::RightEye,      FaceExpression::LeftEyeClose,
    FaceExpression::RightEyeClose, FaceExpression::BlinkingEye,  FaceExpression::Confused,
    FaceExpression::Weired,
};

TEST_F(RandomExpressionTest, EachDrawnNumberPlaysItsExpressionAndTheNormalPoseOneAndAHalfSecondsLater) {
  for (int character : {3, 4}) {
    for (uint32_t n = 1; n <= 10; ++n) {
      SCOPED_TRACE("number " + std::to_string(n) + " patient " + std::to_string(character));
      auto [random, direct] = showTwo(character);
      const uint32_t seed = seedDrawing(10, n - 1);
      engine::seedRandom(seed);
      engine::testing::LogCapture log;
      random->randomexpression(0);
      EXPECT_EQ(random->randomexpressionno, static_cast<int>(n));
      EXPECT_EQ(log.lines(), (std::vector<std::string>{"Random called:", std::to_string(n)}));
      engine::seedRandom(seed);
      engine::random();
      direct->playExpression(kNumbered[n - 1]);
      frames(60);
      expectSameFace(random, direct);
      EXPECT_EQ(random->normalface, 0);
      frames(30);
      EXPECT_EQ(random->normalface, 0) << "the timer's first frame counts as elapsed 0";
      frames(1);  // 1.5 s: the random face gives way to the normal pose
      EXPECT_EQ(random->normalface, 1);
      EXPECT_EQ(random->lefteyebrow->textureName(), "Char" + std::to_string(character) + "_Eyebrow6_L.png");
    }
  }
}

TEST_F(RandomExpressionTest, RepeatingTimerPullsASeededFaceEverySixSeconds) {
  RigScene* rig = show(FaceSceneKind::HelloWorld, 3);
  rig->toolparticles->stopSystem();  // its emitter draws from the same source
  // The numbers the timer must draw: glances draw once more for their variant.
  engine::seedRandom(2024);
  std::vector<int> expected;
  for (int i = 0; i < 8; ++i) {
    const int n = static_cast<int>(engine::random() % 10 + 1);
    if (n == 4 || n == 5) engine::random();
    expected.push_back(n);
  }
  engine::seedRandom(2024);
  rig->scheduleRandomExpressions();
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("face " + std::to_string(i + 1));
    const double at = 6.0 * (i + 1);
    until(at - 0.1);
    EXPECT_EQ(rig->normalface, 1);
    until(at + 0.1);
    EXPECT_EQ(rig->randomexpressionno, expected[static_cast<size_t>(i)]);
    EXPECT_EQ(rig->normalface, 0);
    until(at + 1.4);
    EXPECT_EQ(rig->normalface, 0);
    until(at + 1.6);
    EXPECT_EQ(rig->normalface, 1);
  }
}

struct TimerRuleCase {
  const char* name;
  FaceSceneKind kind;
  int facesAtStart;  // in the first 20 s after startRandomExpressions
  int facesAfterResume;  // in the 13 s after resumeRandomExpressions (at 6 s, and at 12 s if it repeats)
};

TEST_F(RandomExpressionTest, EachSceneArmsTheTimerItsOwnWay) {
  const TimerRuleCase cases[] = {
      {"HelloWorld: not at start, repeating after a tool", FaceSceneKind::HelloWorld, 0, 2},
      {"Fase3: once at start, repeating after a tool", FaceSceneKind::Fase3, 1, 2},
      {"Fase4: not at start, once after a tool", FaceSceneKind::Fase4, 0, 1},
  };
  for (const TimerRuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    RigScene* rig = show(c.kind, 4);
    rig->startRandomExpressions();
    if (c.facesAtStart) {
      EXPECT_EQ(facesIn(rig, 5.9), 0);
      EXPECT_EQ(facesIn(rig, 0.2), 1);
      EXPECT_EQ(facesIn(rig, 13.9), 0);
    } else {
      EXPECT_EQ(facesIn(rig, 20), 0);
    }
    rig->resumeRandomExpressions();
    EXPECT_EQ(facesIn(rig, 5.9), 0);
    EXPECT_EQ(facesIn(rig, 0.2), 1);
    const int later = facesIn(rig, 6.9);
    EXPECT_EQ(1 + later, c.facesAfterResume);
  }
}

TEST_F(RandomExpressionTest, HoldingStopsTheTimerAndResumingStartsTheSixSecondsOver) {
  RigScene* rig = show(FaceSceneKind::Fase3, 3);
  rig->scheduleRandomExpressions();
  EXPECT_EQ(facesIn(rig, 4), 0);
  rig->resumeRandomExpressions();  // 6 s from now, not 2
  EXPECT_EQ(facesIn(rig, 5.9), 0);
  EXPECT_EQ(facesIn(rig, 0.2), 1);
  EXPECT_EQ(facesIn(rig, 3), 0);
  rig->scheduleRandomExpressions();  // already running: the grid stays
  EXPECT_EQ(facesIn(rig, 2.8), 0);
  EXPECT_EQ(facesIn(rig, 0.2), 1);
  rig->holdRandomExpressions();
  EXPECT_EQ(facesIn(rig, 20), 0);
  rig->holdRandomExpressions();  // holding what is not armed is harmless
  rig->scheduleRandomExpressionOnce();
  EXPECT_EQ(facesIn(rig, 20), 1);
}

TEST_F(RandomExpressionTest, ExpressionsArmedByNameCanBeCancelledOneByOne) {
  RigScene* rig = show(FaceSceneKind::Fase4, 3);
  rig->scheduleExpression(FaceExpression::BlinkingEye, 0.5f);
  rig->scheduleExpression(FaceExpression::Confused, 1.0f);
  rig->unscheduleExpression(FaceExpression::Confused);
  wait(0.45);
  EXPECT_EQ(rig->normalface, 1);
  wait(0.1);
  EXPECT_EQ(rig->normalface, 0);
  EXPECT_EQ(rig->righteyebrow->textureName(), "Char3_Eyebrow5_R.png");
  rig->scheduleExpression(FaceExpression::Normal, 1.0f);
  wait(1.0);
  EXPECT_EQ(rig->normalface, 0) << "the timer's first frame counts as elapsed 0";
  frames(1);
  EXPECT_EQ(rig->normalface, 1);
  EXPECT_EQ(rig->righteyebrow->textureName(), "Char3_Eyebrow6_R.png");  // the confused face never came
}

TEST_F(RandomExpressionTest, ADoubleTapStopsTheFaceAndPullsTheWeirdFaceForOneSecond) {
  RigScene* rig = show(FaceSceneKind::Fase3, 4);
  rig->functiontounganimation(true);
  tap(Vec2(160, 240));
  frames(3);
  tap(Vec2(160, 240));
  wait(0.3);  // the double-tap wait is over
  EXPECT_EQ(rig->normalface, 0);
  EXPECT_EQ(rig->lefteyebrow->textureName(), "Char4_Eyebrow3_L.png");
  EXPECT_EQ(rig->tongue->numberOfRunningActions(), 0u);
  wait(0.8);
  EXPECT_EQ(rig->normalface, 0);
  wait(0.2);
  EXPECT_EQ(rig->normalface, 1);
}

}  // namespace
