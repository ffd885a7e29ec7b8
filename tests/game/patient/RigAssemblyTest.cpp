// The rig as each face scene builds it for each patient: members, pictures, places, anchors,
// scales, drawing order, the swelling's swing and the tool particles.
#include <algorithm>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/support/LogCapture.h"
#include "game/patient/FaceSceneFixture.h"

namespace {

using engine::Vec2;
using Member = VynImage* FaceScene::*;

// Builds the rig through show() for a scene kind and a patient, then compares its sprites with
// tables of expected values. The tables hold reference-page points and plain scales; expectSprite
// converts them with ref() and s() before comparing, so rows stay independent of the window size.
// Rows name their part by pointer to member, which lets one loop read any sprite out of the rig.
// Later tests step the scene with frames() to check motion, or build with bad input to check that
// the rig is left intact.
class RigAssemblyTest : public FaceSceneFixture {
 protected:
  static void expectSprite(const VynImage* sprite, const std::string& picture, Vec2 at, Vec2 anchor, float scale,
                           int z, bool visible = true) {
    // Must come first, since the lines below dereference the sprite. A failed ASSERT leaves only
    // this helper, so the caller's loop goes on to its next row.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->textureName(), picture);
    EXPECT_NEAR(sprite->position().x, ref(at).x, 1e-3);
    EXPECT_NEAR(sprite->position().y, ref(at).y, 1e-3);
    EXPECT_EQ(sprite->anchorPoint(), anchor);
    // Both axes are held to the same factor, so a row's scale is uniform. A row scale of 0 expects
    // a sprite with no size at all.
    EXPECT_NEAR(sprite->scaleX(), s(scale), 1e-6);
    EXPECT_NEAR(sprite->scaleY(), s(scale), 1e-6);
    EXPECT_EQ(sprite->zOrder(), z);
    EXPECT_EQ(sprite->isVisible(), visible);
    EXPECT_EQ(sprite->opacity(), 255);
  }
  // Gives a node's place in the rig's child list, which the tests read as drawing order: a smaller
  // index is painted earlier. A node that is not a child yields children.size(), one past the last
  // valid index.
  static size_t drawingIndex(const FaceScene* rig, const engine::Node* node) {
    const auto& children = rig->children();
    return static_cast<size_t>(std::find(children.begin(), children.end(), node) - children.begin());
  }
};

// One row carries the expectations for both patients. When picture4 is null, at4 and z4 are never
// read, so the zeros in the left ear's row are only fillers.
struct CharacterRow {
  const char* name;
  Member member;
  const char* picture3;
  const char* picture4;  // null: patient 4 has no such part
  Vec2 at3;
  Vec2 at4;
  // Depth is kept per patient because two parts differ: the hair is at 5 for patient 3 and 11 for
  // patient 4, the nose at 5 and 10.
  int z3;
  int z4;
};

// The character parts as Fase3 builds them.
const CharacterRow kCharacterRows[] = {
    {"body", &FaceScene::body, "char3BodyImage.png", "char4BodyImage.png", {375, 216}, {390, 216}, 3, 3},
    {"face", &FaceScene::face, "Char3_Face.png", "Char4_Face.png", {380, 600}, {384, 600}, 1, 1},
    {"leftear", &FaceScene::leftear, "Char3_Left_Ear.png", nullptr, {120, 475}, {0, 0}, 0, 0},
    {"rightear", &FaceScene::rightear, "Char3_Right_Ear.png", "Char4_Right_Ear.png", {645, 475}, {640, 475}, 0, 0},
    {"lefteyewhite", &FaceScene::lefteyewhite, "Char3_Eye_White_Part_L.png", "Char4_Eye_White_Part_L.png", {240, 600}, {220, 602}, 2, 2},
    {"righteyewhite", &FaceScene::righteyewhite, "Char3_Eye_White_Part_R.png", "Char4_Eye_White_Part_R.png", {530, 600}, {525, 602}, 2, 2},
    {"lefteyebrow", &FaceScene::lefteyebrow, "Char3_Eyebrow6_L.png", "Char4_Eyebrow6_L.png", {255, 700}, {225, 700}, 5, 5},
    {"righteyebrow", &FaceScene::righteyebrow, "Char3_Eyebrow6_R.png", "Char4_Eyebrow6_R.png", {530, 700}, {535, 700}, 5, 5},
    {"lips", &FaceScene::lips, "Char3_Lips14.png", "Char3_Lips14.png", {384, 370}, {384, 370}, 2, 2},
    {"hair", &FaceScene::hair, "Char3_Hair.png", "Char4_Hair.png", {375, 795}, {381, 573}, 5, 11},
    {"lefteyeball", &FaceScene::lefteyeball, "Char3_Eyeball.png", "Char4_Eyeball.png", {241, 603}, {228, 608}, 3, 3},
    {"righteyeball", &FaceScene::righteyeball, "Char3_Eyeball.png", "Char4_Eyeball.png", {538, 610}, {530, 608}, 3, 3},
    {"nose", &FaceScene::nose, "Char3_Nose.png", "Char4_Nose.png", {384, 470}, {384, 470}, 5, 10},
    {"lefteyelid", &FaceScene::lefteyelid, "Char3_EyeClose1_L.png", "Char4_EyeClose1_L.png", {240, 585}, {210, 602}, 4, 4},
    {"righteyelid", &FaceScene::righteyelid, "Char3_EyeClose1_R.png", "Char4_EyeClose1_R.png", {531, 583}, {532, 602}, 4, 4},
};

// Walks the whole table once per patient in Fase3, the scene whose values the table holds. Parts
// that other scenes build differently have their own table in the next test.
TEST_F(RigAssemblyTest, CharacterPartsOfBothPatients) {
  for (int character : {3, 4}) {
    RigScene* rig = show(FaceSceneKind::Fase3, character);
    EXPECT_EQ(rig->patient(), character);
    for (const CharacterRow& row : kCharacterRows) {
      SCOPED_TRACE(std::string(row.name) + " of patient " + std::to_string(character));
      const VynImage* sprite = rig->*row.member;
      const char* picture = character == 3 ? row.picture3 : row.picture4;
      // A missing part is a checked result, not a skipped one: the member has to be null. The
      // continue then keeps expectSprite from failing on that null.
      if (!picture) {
        EXPECT_EQ(sprite, nullptr);
        continue;
      }
      // Every character part is expected centred on its anchor and at scale 1, so these are
      // constants here and not columns of the table.
      expectSprite(sprite, picture, character == 3 ? row.at3 : row.at4, {0.5f, 0.5f}, 1,
                   character == 3 ? row.z3 : row.z4);
    }
  }
}

// Expected result for one part in one scene and patient, for scenes that depart from the Fase3
// table. For example, HelloWorld places both faces at y 615 where Fase3 has 600.
struct DifferenceRow {
  const char* name;
  FaceSceneKind kind;
  int character;
  Member member;
  const char* picture;
  Vec2 at;
  int z;
};

TEST_F(RigAssemblyTest, HelloWorldAndFase4BuildSomeCharacterPartsDifferently) {
  // Some rows equal the Fase3 values on purpose of contrast: in Fase4 the girl's brows use the
  // Eyebrow5 pictures while the boy's left brow still uses Eyebrow6, so a change applied to both
  // patients would fail here.
  const DifferenceRow rows[] = {
      {"HelloWorld face of the boy", FaceSceneKind::HelloWorld, 3, &FaceScene::face, "Char3_Face.png", {380, 615}, 1},
      {"HelloWorld face of the girl", FaceSceneKind::HelloWorld, 4, &FaceScene::face, "Char4_Face.png", {384, 615}, 1},
      {"HelloWorld right brow of the boy", FaceSceneKind::HelloWorld, 3, &FaceScene::righteyebrow, "Char3_Eyebrow6_R.png", {510, 700}, 5},
      {"HelloWorld right brow of the girl", FaceSceneKind::HelloWorld, 4, &FaceScene::righteyebrow, "Char4_Eyebrow6_R.png", {535, 700}, 5},
      {"HelloWorld right eyeball of the boy", FaceSceneKind::HelloWorld, 3, &FaceScene::righteyeball, "Char3_Eyeball.png", {538, 605}, 3},
      {"HelloWorld nose of the girl", FaceSceneKind::HelloWorld, 4, &FaceScene::nose, "Char4_Nose.png", {384, 470}, 5},
      {"HelloWorld nose of the boy", FaceSceneKind::HelloWorld, 3, &FaceScene::nose, "Char3_Nose.png", {384, 470}, 5},
      {"Fase4 left brow of the girl", FaceSceneKind::Fase4, 4, &FaceScene::lefteyebrow, "Char4_Eyebrow5_L.png", {225, 700}, 5},
      {"Fase4 right brow of the girl", FaceSceneKind::Fase4, 4, &FaceScene::righteyebrow, "Char4_Eyebrow5_R.png", {535, 700}, 5},
      {"Fase4 left brow of the boy", FaceSceneKind::Fase4, 3, &FaceScene::lefteyebrow, "Char3_Eyebrow6_L.png", {255, 700}, 5},
      {"Fase4 nose of the girl", FaceSceneKind::Fase4, 4, &FaceScene::nose, "Char4_Nose.png", {380, 555}, 10},
      {"Fase4 face of the girl", FaceSceneKind::Fase4, 4, &FaceScene::face, "Char4_Face.png", {384, 600}, 1},
  };
  for (const DifferenceRow& row : rows) {
    SCOPED_TRACE(row.name);
    RigScene* rig = show(row.kind, row.character);
    // Fase4's scene opens the mouth after building; the nose row checks it where the open mouth puts it.
    if (row.kind == FaceSceneKind::Fase4) rig->functionopenmouth(false);
    // With the mouth open, the girl's nose in Fase4 is expected at (380, 555) and not at the (384,
    // 470) of the Fase3 table, while its depth stays 10.
    expectSprite(rig->*row.member, row.picture, row.at, {0.5f, 0.5f}, 1, row.z);
  }
}

// Each scene is one bit, so a row can name several at once: kHello | kFase3 is 3, and 3 & kFase4
// is 0, meaning the part is absent from Fase4. A new scene needs the next free power of two.
enum Scenes : unsigned { kHello = 1, kFase3 = 2, kFase4 = 4 };

// Expected state of a mouth or scene part, shared by both patients. A member may have several rows
// as long as their scenes do not overlap, as the water and the injectmark do.
struct MouthRow {
  const char* name;
  Member member;
  const char* picture;
  Vec2 at;
  Vec2 anchor;
  float scale;
  int z;
  unsigned scenes;
  bool insideMouth;  // hidden while the mouth is shut
};

// The water shows why a member can need two rows. The later scenes anchor it at its bottom edge
// with scale 0, so it can grow upwards from nothing; HelloWorld builds it centred, at full scale,
// and hidden with the shut mouth.
const MouthRow kMouthRows[] = {
    {"topskin", &FaceScene::topskin, "Top_Skin_Default.png", {378, 393}, {0.5f, 0.5f}, 1, 10, kHello | kFase3 | kFase4, true},
    {"dent", &FaceScene::dent, "Dent.png", {385, 392}, {0.5f, 0.5f}, 1, 9, kHello | kFase3 | kFase4, true},
    {"water in the later scenes", &FaceScene::mouthwater, "Water.png", {382, 275}, {0.5f, 0}, 0, 8, kFase3 | kFase4, false},
    {"water in HelloWorld", &FaceScene::mouthwater, "Water.png", {385, 305}, {0.5f, 0.5f}, 1, 8, kHello, true},
    {"tongue", &FaceScene::tongue, "Tongue.png", {385, 350}, {0.5f, 0.5f}, 1, 6, kHello | kFase3 | kFase4, true},
    {"tonguedirt", &FaceScene::tonguedirt, "Tongue_Dirt.png", {385, 350}, {0.5f, 0.5f}, 1, 7, kHello | kFase3 | kFase4, false},
    {"dirt1", &FaceScene::dirt1, "Dirt_1.png", {230, 450}, {0.5f, 0.5f}, 1, 6, kHello | kFase3, false},
    {"dirt2", &FaceScene::dirt2, "Dirt_2.png", {230, 415}, {0.5f, 0.5f}, 1, 6, kHello | kFase3, false},
    {"dirt3", &FaceScene::dirt3, "Dirt_3.png", {424, 453}, {0.5f, 0.5f}, 1, 6, kHello | kFase3, false},
    {"dirt4", &FaceScene::dirt4, "Dirt_4.png", {490, 464}, {0.5f, 0.5f}, 1, 6, kHello | kFase3, false},
    {"dirt5", &FaceScene::dirt5, "Dirt_5.png", {523, 457}, {0.5f, 0.5f}, 1, 6, kHello | kFase3, false},
    {"dirt6", &FaceScene::dirt6, "Dirt_6.png", {514, 405}, {0.5f, 0.5f}, 1, 6, kHello | kFase3, false},
    {"leftswelling", &FaceScene::leftswelling, "Swelling_1.png", {290, 430}, {0.5f, 0.5f}, 1, 6, kHello | kFase3, true},
    {"middleswelling", &FaceScene::middleswelling, "Swelling_2.png", {382, 480}, {0.5f, 1}, 1, 6, kHello | kFase3 | kFase4, true},
    {"rightswelling", &FaceScene::rightswelling, "Swelling_3.png", {468, 435}, {0.5f, 0.5f}, 1, 6, kHello | kFase3, true},
    {"mouthinside", &FaceScene::mouthinside, "Mouth_Inside.png", {378, 395}, {0.5f, 0.5f}, 1, 5, kHello | kFase3 | kFase4, true},
    {"skinarea", &FaceScene::skinarea, "Skin_Area.png", {378, 390}, {0.5f, 0.5f}, 1, 4, kHello | kFase3 | kFase4, true},
    {"dustbintop", &FaceScene::dustbintop, "Dustbin_Up.png", {110, 170}, {0.5f, 0.5f}, 1, 13, kFase3, false},
    {"dustbinbottom", &FaceScene::dustbinbottom, "Dustbin_down.png", {110, 170}, {0.5f, 0.5f}, 1, 12, kFase3, false},
    {"injectmark in HelloWorld", &FaceScene::injectmark, "injection_indicate.png", {-351, -265}, {0.5f, 0.5f}, 0.5f, 10, kHello, false},
    {"injectmark in Fase4", &FaceScene::injectmark, "injection_indicate.png", {1200, 390}, {0.5f, 0.5f}, 0.9f, 4, kFase4, false},
};

// Ties a scene kind to its bit in MouthRow::scenes. The two must agree, or rows would be checked
// against the wrong scene.
struct SceneCase {
  const char* name;
  FaceSceneKind kind;
  unsigned mask;
};
const SceneCase kScenes[] = {
    {"HelloWorld", FaceSceneKind::HelloWorld, kHello},
    {"Fase3", FaceSceneKind::Fase3, kFase3},
    {"Fase4", FaceSceneKind::Fase4, kFase4},
};

// Checks every row against every scene, so a part is tested both for being built where it belongs
// and for being null where it does not.
TEST_F(RigAssemblyTest, MouthAndSceneParts) {
  for (const SceneCase& scene : kScenes) {
    for (int character : {3, 4}) {
      RigScene* rig = show(scene.kind, character);
      for (const MouthRow& row : kMouthRows) {
        SCOPED_TRACE(std::string(scene.name) + " " + row.name + " of patient " + std::to_string(character));
        // For dirt1 the scenes are 1 | 2 = 3: present with HelloWorld's mask 1 and Fase3's mask 2,
        // absent with Fase4's mask 4.
        const bool present = (row.scenes & scene.mask) != 0;
        // A member filled by another row of this scene is checked by that row.
        bool filledElsewhere = false;
        // In HelloWorld the row for the later scenes' water is absent, yet mouthwater is set
        // because the HelloWorld row fills it. Without this search the null check below would fail
        // on a correctly built sprite.
        for (const MouthRow& other : kMouthRows) {
          if (&other != &row && other.member == row.member && (other.scenes & scene.mask)) {
            filledElsewhere = true;
          }
        }
        if (!present) {
          // When no row claims the member for this scene it has to be null. In Fase3 that holds
          // for injectmark, whose two rows cover only HelloWorld and Fase4.
          if (!filledElsewhere) {
            EXPECT_EQ(rig->*row.member, nullptr);
          }
          continue;
        }
        // HelloWorld's mouth starts shut.
        const bool visible = !(scene.kind == FaceSceneKind::HelloWorld && row.insideMouth);
        // Visibility is checked here as well, so a part outside the mouth, such as the lips'
        // neighbour tonguedirt, must still be visible while HelloWorld's mouth is shut.
        expectSprite(rig->*row.member, row.picture, row.at, row.anchor, row.scale, row.z, visible);
      }
    }
  }
}

TEST_F(RigAssemblyTest, PartsOfEqualDepthDrawInTheOrderTheyAreBuilt) {
  // Patient 3 is needed here: his hair and nose share depth 5 with the brows, while patient 4 has
  // them at 11 and 10 and they would not belong to the group.
  RigScene* rig = show(FaceSceneKind::Fase3, 3);
  // z 6, in build order; then z 5 of the character parts in build order.
  const std::vector<const engine::Node*> sixes = {rig->tongue, rig->dirt1, rig->dirt2, rig->dirt3, rig->dirt4,
                                                  rig->dirt5, rig->dirt6, rig->leftswelling, rig->middleswelling,
                                                  rig->rightswelling};
  const std::vector<const engine::Node*> fives = {rig->lefteyebrow, rig->righteyebrow, rig->hair, rig->nose,
                                                  rig->mouthinside};
  for (const auto* group : {&sixes, &fives}) {
    // Comparing neighbours is enough to prove the order of the whole group, since the indices must
    // rise at each step. Starting at 1 keeps i - 1 in range.
    for (size_t i = 1; i < group->size(); ++i) {
      EXPECT_LT(drawingIndex(rig, (*group)[i - 1]), drawingIndex(rig, (*group)[i])) << "item " << i;
    }
  }
  // Higher z draws later whatever the build order: the lids over the eyeballs over the whites.
  EXPECT_LT(drawingIndex(rig, rig->lefteyewhite), drawingIndex(rig, rig->lefteyeball));
  // The depths involved are 2 for the whites, 3 for the eyeballs and 4 for the lids.
  EXPECT_LT(drawingIndex(rig, rig->lefteyeball), drawingIndex(rig, rig->lefteyelid));
  EXPECT_LT(drawingIndex(rig, rig->skinarea), drawingIndex(rig, rig->mouthinside));
  EXPECT_LT(drawingIndex(rig, rig->dent), drawingIndex(rig, rig->topskin));
}

// Checks the emitter of each scene: its plist, its parking place, its scale and its place at the
// end of the child list.
TEST_F(RigAssemblyTest, ToolParticlesWaitOffThePageAndAreAddedLast) {
  struct Row {
    const char* name;
    FaceSceneKind kind;
    const char* plist;
    // Compared with position() without further conversion. HelloWorld and Fase3 therefore pass
    // their reference point through ref() in the table, while Fase4's values are already in window
    // units.
    Vec2 parked;  // window points
    // Also stored converted. Only the vertical scale varies, 0.3 in HelloWorld against 1
    // elsewhere; the horizontal one is refScaleX(1) in all three.
    float scaleY;
  };
  const Row rows[] = {
      {"HelloWorld", FaceSceneKind::HelloWorld, "VaccumeClener_Particals.plist", ref({-1000, -1000}), layout::refScaleY(0.3f)},
      {"Fase3", FaceSceneKind::Fase3, "waterparticals.plist", ref({-1000, -1000}), layout::refScaleY(1)},
      {"Fase4", FaceSceneKind::Fase4, "waterparticals.plist", {-90000, -900000}, layout::refScaleY(1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RigScene* rig = show(row.kind, 4);
    // Stops the test before the pointer is used in the checks that follow.
    ASSERT_NE(rig->toolparticles, nullptr);
    EXPECT_EQ(rig->toolparticles->plistFile(), row.plist);
    EXPECT_EQ(rig->toolparticles->position(), row.parked);
    EXPECT_NEAR(rig->toolparticles->scaleX(), layout::refScaleX(1), 1e-6);
    EXPECT_NEAR(rig->toolparticles->scaleY(), row.scaleY, 1e-6);
    EXPECT_EQ(rig->toolparticles->zOrder(), 20);
    EXPECT_EQ(rig->toolparticles->parent(), rig);
    // Added last: the last of the z-20 children, after every part.
    EXPECT_EQ(rig->children().back(), rig->toolparticles);
  }
}

// The rig has to keep its own hold on the particles. If the parent's reference were the only one,
// the pointer would dangle once the pool drained and the calls after that would touch freed
// memory.
TEST_F(RigAssemblyTest, ToolParticlesStayUsableAfterATaskRemovesThem) {
  RigScene* rig = show(FaceSceneKind::Fase3, 3);
  rig->toolparticles->removeFromParent();
  frames(2);  // the autorelease pool drains
  rig->toolparticles->setPosition(engine::Vec2(-300, -300));
  EXPECT_EQ(rig->toolparticles->parent(), nullptr);
  EXPECT_EQ(rig->toolparticles->position(), engine::Vec2(-300, -300));
}

// One full swing lasts 12 s in four legs of 3 s: +10 at 3 s, 0 at 6 s, -10 at 9 s, 0 at 12 s, and
// +10 again at 15 s, which proves that it repeats.
TEST_F(RigAssemblyTest, MiddleSwellingSwingsOnItsTopEdgeEveryTwelveSeconds) {
  RigScene* rig = show(FaceSceneKind::Fase4, 3);
  // Anchor y 1 is the top edge, so rotation turns the sprite about that edge and the lower part
  // swings.
  EXPECT_EQ(rig->middleswelling->anchorPoint(), Vec2(0.5f, 1));
  // show() has run its first step (elapsed 0); 180 frames later it is 3 s into the swing.
  const float expected[] = {10, 0, -10, 0, 10};
  for (float angle : expected) {
    // 180 frames are 3 s at 60 frames a second, one leg of the swing.
    frames(180);
    EXPECT_NEAR(rig->middleswelling->rotation(), angle, 1e-2);
  }
  // The loop ended at 15 s with the angle at +10. Another 1.5 s is half of the leg back to 0,
  // which gives 5.
  frames(90);  // half way between 0 and +10
  EXPECT_NEAR(rig->middleswelling->rotation(), 5, 1e-2);
}

TEST_F(RigAssemblyTest, HelloWorldStartsWithTheMouthShutTheOthersAsBuilt) {
  RigScene* hello = show(FaceSceneKind::HelloWorld, 3);
  // The water belongs to this list only in HelloWorld; the other scenes leave it visible and rely
  // on its zero scale.
  for (const VynImage* piece : {hello->topskin, hello->dent, hello->tongue, hello->leftswelling, hello->middleswelling,
                                hello->rightswelling, hello->mouthinside, hello->skinarea, hello->mouthwater}) {
    EXPECT_FALSE(piece->isVisible());
  }
  EXPECT_EQ(hello->nose->position(), ref({384, 470}));
  // The stored rest position is in reference points, so it is compared with 470 directly, while
  // the sprite's own position needs ref().
  EXPECT_FLOAT_EQ(hello->restpos[RigPart::Nose].y, 470);
  for (FaceSceneKind kind : {FaceSceneKind::Fase3, FaceSceneKind::Fase4}) {
    RigScene* rig = show(kind, 3);
    EXPECT_TRUE(rig->topskin->isVisible());
    // The water is there but has no size until a tool fills the mouth.
    EXPECT_TRUE(rig->mouthwater->isVisible());
    EXPECT_EQ(rig->mouthwater->scaleY(), 0);
  }
}

// Rest positions are separate data from the built places and need not match them. Fase3 builds the
// boy's right brow at x 530, but its rest is 510; his right eyeball is built at y 610 and rests at
// 603.
TEST_F(RigAssemblyTest, RestPositionsOfBothPatients) {
  struct Row {
    RigPart part;
    Vec2 boy;
    Vec2 girl;
  };
  const Row rows[] = {
      {RigPart::RightEyebrow, {510, 700}, {510, 700}}, {RigPart::RightEyeball, {538, 603}, {530, 608}},
      {RigPart::Nose, {384, 555}, {384, 555}},         {RigPart::Face, {380, 600}, {384, 600}},
      {RigPart::LeftEyeball, {241, 603}, {228, 608}},  {RigPart::LeftEyeWhite, {240, 600}, {220, 602}},
      {RigPart::RightEyeWhite, {530, 600}, {525, 602}}, {RigPart::LeftEyebrow, {255, 700}, {225, 700}},
      {RigPart::Hair, {375, 795}, {381, 573}},         {RigPart::RightEar, {645, 475}, {640, 475}},
      {RigPart::LeftEyelid, {240, 585}, {210, 602}},   {RigPart::RightEyelid, {531, 583}, {532, 602}},
      {RigPart::Tongue, {385, 350}, {385, 350}},       {RigPart::MiddleSwelling, {382, 480}, {382, 480}},
      {RigPart::Dirt6, {514, 405}, {514, 405}},        {RigPart::SkinArea, {378, 390}, {378, 390}},
  };
  for (FaceSceneKind kind : {FaceSceneKind::Fase3, FaceSceneKind::HelloWorld}) {
    for (int character : {3, 4}) {
      RigScene* rig = show(kind, character);
      // HelloWorld starts shut with the nose's rest at y 470. Opening the mouth moves that to 555,
      // which lets the same rows serve both scenes.
      if (kind == FaceSceneKind::HelloWorld) rig->functionopenmouth(false);
      for (const Row& row : rows) {
        SCOPED_TRACE(partName(row.part) + " of patient " + std::to_string(character));
        // The values are the same in both scenes, even for the face, which HelloWorld builds at y
        // 615 but which rests at 600.
        EXPECT_EQ(rig->restpos[row.part], character == 3 ? row.boy : row.girl);
      }
    }
  }
}

TEST_F(RigAssemblyTest, BuildingTwiceOrForAnUnknownPatientIsLoggedAndSafe) {
  // Has to exist before show(), because the message about the unknown patient is logged while the
  // rig is being built.
  engine::testing::LogCapture log;
  // Patient 7 falls back to 4, which shows in the missing left ear and in the girl's face picture.
  RigScene* rig = show(FaceSceneKind::Fase3, 7);
  EXPECT_EQ(rig->patient(), 4);
  EXPECT_EQ(rig->leftear, nullptr);
  EXPECT_EQ(rig->face->textureName(), "Char4_Face.png");
  ASSERT_FALSE(log.lines().empty());
  const size_t children = rig->childrenCount();
  const VynImage* face = rig->face;
  // A second build is refused even for a valid patient: the child count, the face pointer and the
  // patient all stay as the first build left them, and another log line is expected.
  rig->functioncreatebody(3);
  EXPECT_EQ(rig->childrenCount(), children);
  EXPECT_EQ(rig->face, face);
  EXPECT_EQ(rig->patient(), 4);
  EXPECT_GE(log.lines().size(), 2u);
}

}  // namespace
