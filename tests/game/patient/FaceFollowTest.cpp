// The face leans toward the finger (eyeballs 7 %, the other followers 3 %) while it shows its
// normal pose, and settles at rest when the finger lifts; real touches through the dispatcher.
#include <map>
#include <set>
#include <string>

#include "engine/scene/Sprite.h"
#include "game/patient/FaceSceneFixture.h"

namespace {

using engine::Vec2;

class FaceFollowTest : public FaceSceneFixture {
 protected:
  // Leaves out a part the rig does not have, so comparing two of these maps also catches a part
  // that appears or disappears. Looking up a part with at() throws when it was missing from the
  // earlier map.
  static std::map<RigPart, Vec2> positions(const FaceScene* rig) {
    std::map<RigPart, Vec2> at;
    for (int i = 0; i < kRigPartCount; ++i) {
      if (const VynImage* sprite = rig->part(static_cast<RigPart>(i))) at[static_cast<RigPart>(i)] = sprite->position();
    }
    return at;
  }
};

// The parts that lean with the face in every scene, and their share of the way to the finger.
const std::map<RigPart, float> kFollowers = {
    {RigPart::LeftEyeball, 0.07f},  {RigPart::RightEyeball, 0.07f},   {RigPart::LeftEyeWhite, 0.03f},
    {RigPart::RightEyeWhite, 0.03f}, {RigPart::LeftEyebrow, 0.03f},   {RigPart::RightEyebrow, 0.03f},
    {RigPart::Hair, 0.03f},          {RigPart::Face, 0.03f},           {RigPart::LeftEar, 0.03f},
    {RigPart::RightEar, 0.03f},      {RigPart::LeftEyelid, 0.03f},     {RigPart::RightEyelid, 0.03f},
    {RigPart::Nose, 0.03f},          {RigPart::MouthInside, 0.03f},    {RigPart::SkinArea, 0.03f},
    {RigPart::TopSkin, 0.03f},       {RigPart::Dent, 0.03f},           {RigPart::LeftSwelling, 0.03f},
    {RigPart::MiddleSwelling, 0.03f}, {RigPart::RightSwelling, 0.03f}, {RigPart::Tongue, 0.03f},
    {RigPart::TongueDirt, 0.03f},    {RigPart::Dirt1, 0.03f},          {RigPart::Dirt2, 0.03f},
    {RigPart::Dirt3, 0.03f},         {RigPart::Dirt4, 0.03f},          {RigPart::Dirt5, 0.03f},
    {RigPart::Dirt6, 0.03f},
};

// A share of 0 marks a part that must not move at all, such as the body; the tests then compare it
// with its built position instead of its rest.
float shareOf(FaceSceneKind kind, RigPart part) {
  auto found = kFollowers.find(part);
  if (found != kFollowers.end()) return found->second;
  // HelloWorld's water and lips lean with the face too.
  if (kind == FaceSceneKind::HelloWorld && (part == RigPart::MouthWater || part == RigPart::Lips)) return 0.03f;
  return 0;
}

struct SceneCase {
  const char* name;
  FaceSceneKind kind;
};
const SceneCase kScenes[] = {
    {"HelloWorld", FaceSceneKind::HelloWorld}, {"Fase3", FaceSceneKind::Fase3}, {"Fase4", FaceSceneKind::Fase4}};

TEST_F(FaceFollowTest, EveryFollowerLeansItsShareTowardTheFingerAndSettlesAtRest) {
  for (const SceneCase& scene : kScenes) {
    for (int character : {3, 4}) {
      SCOPED_TRACE(std::string(scene.name) + " patient " + std::to_string(character));
      RigScene* rig = show(scene.kind, character);
      // Taken before the first touch, because parts that do not follow are held to these positions
      // for the whole gesture.
      const std::map<RigPart, Vec2> built = positions(rig);
      for (Vec2 finger : {Vec2(40, 420), Vec2(300, 30)}) {
        // The first point puts the finger down and the second drags the same finger, so both the
        // began and the moved handler are exercised.
        finger == Vec2(40, 420) ? touchDown(finger) : touchMove(finger);
        EXPECT_EQ(rig->touchpoint, finger);
        for (const auto& [part, at] : positions(rig)) {
          SCOPED_TRACE(partName(part));
          const float k = shareOf(scene.kind, part);
          if (k == 0) {
            EXPECT_EQ(at, built.at(part)) << "does not follow";
            continue;
          }
          // restpos holds reference units while the finger is in window points, so the rest is
          // converted before the two are mixed. With a rest x of 100, a finger x of 300 and a
          // share of 0.07, the part belongs at 114. The lean is measured from the rest, so a
          // second point does not add to the first.
          const Vec2 rest = ref(rig->restpos[part]);
          EXPECT_NEAR(at.x, rest.x + (finger.x - rest.x) * k, 1e-3);
          EXPECT_NEAR(at.y, rest.y + (finger.y - rest.y) * k, 1e-3);
        }
      }
      touchUp(Vec2(300, 30));
      for (const auto& [part, at] : positions(rig)) {
        SCOPED_TRACE(partName(part));
        // The return has to be exact, with no tolerance. Followers end at their rest, which need
        // not be where they were built; the others must not have moved since the snapshot.
        EXPECT_EQ(at, shareOf(scene.kind, part) ? ref(rig->restpos[part]) : built.at(part));
      }
      // positions() skips a null part, so the loops above would pass unnoticed if this patient had
      // gained a left ear; its absence needs its own check.
      if (character == 4) {
        EXPECT_EQ(rig->leftear, nullptr);
      }
    }
  }
}

TEST_F(FaceFollowTest, HelloWorldsFaceSettlesAtItsRestBelowWhereItWasBuilt) {
  RigScene* rig = show(FaceSceneKind::HelloWorld, 3);
  EXPECT_EQ(rig->face->position(), ref({380, 615}));
  // Where the finger lands does not matter here: lifting it puts the face on its rest, 15
  // reference units lower in y than the built 615.
  tap(Vec2(100, 100));
  EXPECT_EQ(rig->face->position(), ref({380, 600}));
  // Its shut mouth keeps the nose at rest low; opened, the rest rises with it.
  EXPECT_EQ(rig->nose->position(), ref({384, 470}));
  rig->functionopenmouth(false);
  // A second tap is made before checking because lifting the finger places the nose on the rest in
  // force at that moment, now 555 instead of 470.
  tap(Vec2(100, 100));
  EXPECT_EQ(rig->nose->position(), ref({384, 555}));
}

TEST_F(FaceFollowTest, AFingerOnAPartsRestLeavesThatPartWhereItIs) {
  RigScene* rig = show(FaceSceneKind::Fase3, 3);
  const Vec2 noseRest = ref(rig->restpos[RigPart::Nose]);
  touchDown(noseRest);
  // With the finger on the rest the offset is zero whatever the share, so equality is exact. The
  // eyeball check below proves that the same touch did run the follow.
  EXPECT_EQ(rig->nose->position(), noseRest);
  EXPECT_NE(rig->lefteyeball->position(), ref(rig->restpos[RigPart::LeftEyeball]));
}

TEST_F(FaceFollowTest, NoFollowWhileAnExpressionShowsThenFollowOnceTheNormalPoseIsBack) {
  RigScene* rig = show(FaceSceneKind::Fase3, 4);
  rig->happyExpression();
  frames(30);
  // Half a second at 60 frames a second has passed, so the snapshot holds a finished pose and any
  // later difference would come from the touch.
  const std::map<RigPart, Vec2> posed = positions(rig);
  touchDown(Vec2(50, 50));
  touchMove(Vec2(60, 60));
  EXPECT_EQ(positions(rig), posed);
  rig->normalExpression();
  frames(30);
  // The finger is still down, and repeating the same point is enough to run the moved handler
  // again, now that the normal pose lets the follow act.
  touchMove(Vec2(60, 60));
  const Vec2 rest = ref(rig->restpos[RigPart::LeftEyeball]);
  EXPECT_NEAR(rig->lefteyeball->position().x, rest.x + (60 - rest.x) * 0.07f, 1e-3);
  // A pose shown when the finger lifts keeps its own placements.
  rig->hitExpression();
  frames(30);
  const std::map<RigPart, Vec2> hit = positions(rig);
  // Lifting runs functionfacerest, which must not pull the parts to their rests while the hit pose
  // shows.
  touchUp(Vec2(60, 60));
  EXPECT_EQ(positions(rig), hit);
}

TEST_F(FaceFollowTest, NodesAddedToTheFollowLeanWithTheFace) {
  RigScene* rig = show(FaceSceneKind::Fase4, 3);
  engine::Sprite* germ = engine::Sprite::create("g1.png");
  rig->addChild(germ, 12);
  germ->setPosition(ref({355, 415}));
  // The rest is passed in reference units, unlike setPosition just above, which needs the
  // converted point.
  rig->addFollower(germ, {355, 415});
  rig->addFollower(nullptr, {0, 0});  // logged and ignored
  touchDown(Vec2(0, 0));
  const Vec2 rest = ref({355, 415});
  // With the finger at the origin, rest + (0 - rest) * 0.03 is rest * 0.97, so an added node gets
  // the 3 % share.
  EXPECT_NEAR(germ->position().x, rest.x * 0.97f, 1e-3);
  EXPECT_NEAR(germ->position().y, rest.y * 0.97f, 1e-3);
  touchUp(Vec2(0, 0));
  EXPECT_EQ(germ->position(), rest);
  // The rig keeps its own reference: a germ taken off the layer still follows harmlessly.
  germ->removeFromParent();
  frames(2);
  tap(Vec2(10, 10));
  // One entry shows both that the null node was not stored and that leaving the layer did not drop
  // the germ from the follow.
  EXPECT_EQ(rig->restpos.extra.size(), 1u);
}

}  // namespace
