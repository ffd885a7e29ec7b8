// The rig and the expression player on their own: built on a plain layer from the layout table,
// with no face scene around them.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "game/patient/FaceSceneFixture.h"
#include "patient/ExpressionPlayer.h"
#include "patient/PatientRig.h"

namespace {

using engine::Vec2;

class PatientRigTest : public FaceSceneFixture {
 protected:
  // The base SetUp launches the game first, and only then is the layer created.
  void SetUp() override {
    FaceSceneFixture::SetUp();
    layer_ = engine::Layer::create();
  }

  // The layer is never added to a scene, so this reference is what keeps it alive through the
  // test.
  engine::RefPtr<engine::Layer> layer_;
  // Constructed with the fixture, before SetUp runs; it has no sprites until a test calls buildOn.
  PatientRig rig_{FaceSceneLayout::of(FaceSceneKind::Fase3)};
};

TEST_F(PatientRigTest, BuildsEveryPartOfTheTableOnTheLayerItIsGivenOnce) {
  ASSERT_TRUE(rig_.buildOn(layer_.get(), 4));
  const std::vector<RigPartLayout> table = rigParts(FaceSceneKind::Fase3, 4);
  // Equal counts, together with the lookup of each table entry below, rule out extra children on
  // the layer.
  EXPECT_EQ(layer_->children().size(), table.size());
  for (const RigPartLayout& piece : table) {
    SCOPED_TRACE(piece.picture);
    VynImage* sprite = rig_.part(piece.part);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->parent(), layer_.get());
    EXPECT_EQ(sprite->textureName(), piece.picture);
    // Parts start at the table's position, which is separate from the rest position they settle at
    // after a lean.
    EXPECT_EQ(sprite->position(), ref(piece.position));
    EXPECT_EQ(sprite->zOrder(), piece.z);
  }
  EXPECT_EQ(rig_.leftear, nullptr) << "patient 4 has no separate left ear";
  EXPECT_EQ(rig_.patient(), 4);
  // A second build is refused even for another patient, and the unchanged child count shows that
  // it added nothing.
  EXPECT_FALSE(rig_.buildOn(layer_.get(), 3));
  EXPECT_EQ(layer_->children().size(), table.size());
}

TEST_F(PatientRigTest, LeansTowardAPointAndBackToRest) {
  ASSERT_TRUE(rig_.buildOn(layer_.get(), 3));
  const Vec2 eyeRest = ref(rig_.restpos[RigPart::LeftEyeball]);
  const Vec2 noseRest = ref(rig_.restpos[RigPart::Nose]);
  const Vec2 point(10, 20);
  rig_.leanToward(point);
  // The point is given in window points, so the rest is converted before the 7 % share is applied.
  EXPECT_NEAR(rig_.lefteyeball->position().x, eyeRest.x + (point.x - eyeRest.x) * 0.07f, 1e-3);
  EXPECT_NEAR(rig_.nose->position().y, noseRest.y + (point.y - noseRest.y) * 0.03f, 1e-3);
  // The body is the first entry of the table and has no share in the lean, so it is compared with
  // its built position.
  EXPECT_EQ(rig_.body->position(), ref(rigParts(FaceSceneKind::Fase3, 3).front().position)) << "the body stays";
  rig_.leanBack();
  EXPECT_EQ(rig_.lefteyeball->position(), eyeRest);
  EXPECT_EQ(rig_.nose->position(), noseRest);
}

TEST_F(PatientRigTest, ThePlayerSwitchesTheFollowAndTheEyebrowPicturesOfItsRig) {
  ASSERT_TRUE(rig_.buildOn(layer_.get(), 4));
  ExpressionPlayer player(rig_);
  player.happyExpression();
  // normalface is 0 while an expression shows and 1 in the normal pose. No frames run in between,
  // so the flag and the eyebrow pictures must change within the call itself.
  EXPECT_EQ(player.normalface, 0);
  EXPECT_EQ(rig_.lefteyebrow->textureName(), "Char4_Eyebrow5_L.png");
  player.normalExpression();
  EXPECT_EQ(player.normalface, 1);
  EXPECT_EQ(rig_.righteyebrow->textureName(), "Char4_Eyebrow6_R.png");
}

}  // namespace
