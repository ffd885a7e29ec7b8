// The patient rig as each face scene lays it out: the character parts of both patients, the
// mouth and scene parts, what each scene does differently, and where the parts rest.
#include <optional>

#include "engine/base/Log.h"
#include "patient/FaceSceneLayout.h"

using engine::Vec2;

namespace {

// Every character part uses this anchor, so its table position is the middle of its picture.
constexpr Vec2 kCentre(0.5f, 0.5f);

// A character part of each patient; an empty picture means the patient has no such part.
struct CharacterPartRow {
  RigPart part;
  const char* picture3;
  const char* picture4;
  Vec2 position3;
  Vec2 position4;
  int z3;
  int z4;
};

// Fase3's character parts; the other scenes differ only where kSceneDifferences says.
const CharacterPartRow kCharacterParts[] = {
    {RigPart::Body, "char3BodyImage.png", "char4BodyImage.png", {375, 216}, {390, 216}, 3, 3},
    {RigPart::Face, "Char3_Face.png", "Char4_Face.png", {380, 600}, {384, 600}, 1, 1},
    {RigPart::LeftEar, "Char3_Left_Ear.png", "", {120, 475}, {0, 0}, 0, 0},
    {RigPart::RightEar, "Char3_Right_Ear.png", "Char4_Right_Ear.png", {645, 475}, {640, 475}, 0, 0},
    {RigPart::LeftEyeWhite, "Char3_Eye_White_Part_L.png", "Char4_Eye_White_Part_L.png", {240, 600}, {220, 602}, 2, 2},
    {RigPart::RightEyeWhite, "Char3_Eye_White_Part_R.png", "Char4_Eye_White_Part_R.png", {530, 600}, {525, 602}, 2, 2},
    {RigPart::LeftEyebrow, "Char3_Eyebrow6_L.png", "Char4_Eyebrow6_L.png", {255, 700}, {225, 700}, 5, 5},
    {RigPart::RightEyebrow, "Char3_Eyebrow6_R.png", "Char4_Eyebrow6_R.png", {530, 700}, {535, 700}, 5, 5},
    {RigPart::Lips, "Char3_Lips14.png", "Char3_Lips14.png", {384, 370}, {384, 370}, 2, 2},
    {RigPart::Hair, "Char3_Hair.png", "Char4_Hair.png", {375, 795}, {381, 573}, 5, 11},
    {RigPart::LeftEyeball, "Char3_Eyeball.png", "Char4_Eyeball.png", {241, 603}, {228, 608}, 3, 3},
    {RigPart::RightEyeball, "Char3_Eyeball.png", "Char4_Eyeball.png", {538, 610}, {530, 608}, 3, 3},
    {RigPart::Nose, "Char3_Nose.png", "Char4_Nose.png", {384, 470}, {384, 470}, 5, 10},
    {RigPart::LeftEyelid, "Char3_EyeClose1_L.png", "Char4_EyeClose1_L.png", {240, 585}, {210, 602}, 4, 4},
    {RigPart::RightEyelid, "Char3_EyeClose1_R.png", "Char4_EyeClose1_R.png", {531, 583}, {532, 602}, 4, 4},
};

// A change to one character part in one scene; `character` 0 applies to both patients.
struct SceneDifference {
  FaceSceneKind kind;
  int character;
  RigPart part;
  // An empty optional keeps the value from kCharacterParts, so a row can change one coordinate
  // alone. HelloWorld's Face sets only y to 615 and keeps x at 380 for patient 3 and 384 for
  // patient 4.
  std::optional<float> x;
  std::optional<float> y;
  std::optional<int> z;
  // Null keeps the patient's usual picture.
  const char* picture;
};

// No two rows match the same part for the same scene and patient, so their order does not matter
// now. If two did, the later one would win for each value it sets.
const SceneDifference kSceneDifferences[] = {
    {FaceSceneKind::HelloWorld, 0, RigPart::Face, std::nullopt, 615.0f, std::nullopt, nullptr},
    {FaceSceneKind::HelloWorld, 3, RigPart::RightEyebrow, 510.0f, 700.0f, std::nullopt, nullptr},
    {FaceSceneKind::HelloWorld, 3, RigPart::RightEyeball, 538.0f, 605.0f, std::nullopt, nullptr},
    {FaceSceneKind::HelloWorld, 4, RigPart::Nose, std::nullopt, std::nullopt, 5, nullptr},
    {FaceSceneKind::Fase4, 4, RigPart::LeftEyebrow, std::nullopt, std::nullopt, std::nullopt, "Char4_Eyebrow5_L.png"},
    {FaceSceneKind::Fase4, 4, RigPart::RightEyebrow, std::nullopt, std::nullopt, std::nullopt, "Char4_Eyebrow5_R.png"},
};

// One bit per scene, so a row can name several: kHello | kFase3 is 3, and a test against kFase4
// (4) gives 0. A further scene needs its own bit, and kAll has to grow with it.
enum SceneMask : unsigned { kHello = 1, kFase3 = 2, kFase4 = 4, kAll = 7 };

// A kind outside the enum gives 0, which matches no row, so such a scene would get no mouth parts.
unsigned maskOf(FaceSceneKind kind) {
  switch (kind) {
    case FaceSceneKind::HelloWorld: return kHello;
    case FaceSceneKind::Fase3: return kFase3;
    case FaceSceneKind::Fase4: return kFase4;
  }
  return 0;
}

// These rows hold for both patients; only the scene decides whether one is used. A part may have
// several rows, as MouthWater and InjectMark do, provided their scene masks do not overlap. With
// an overlap the part would be listed twice, and the rig's pointer and rest position would both
// come from the later row.
struct MouthPartRow {
  RigPart part;
  const char* picture;
  Vec2 position;
  Vec2 anchor;
  float scale;
  int z;
  unsigned scenes;
};

// The mouth and scene parts, built after the character parts in this order.
const MouthPartRow kMouthParts[] = {
    {RigPart::TopSkin, "Top_Skin_Default.png", {378, 393}, kCentre, 1, 10, kAll},
    {RigPart::Dent, "Dent.png", {385, 392}, kCentre, 1, 9, kAll},
    {RigPart::MouthWater, "Water.png", {382, 275}, {0.5f, 0}, 0, 8, kFase3 | kFase4},
    {RigPart::MouthWater, "Water.png", {385, 305}, kCentre, 1, 8, kHello},
    {RigPart::Tongue, "Tongue.png", {385, 350}, kCentre, 1, 6, kAll},
    {RigPart::TongueDirt, "Tongue_Dirt.png", {385, 350}, kCentre, 1, 7, kAll},
    {RigPart::Dirt1, "Dirt_1.png", {230, 450}, kCentre, 1, 6, kHello | kFase3},
    {RigPart::Dirt2, "Dirt_2.png", {230, 415}, kCentre, 1, 6, kHello | kFase3},
    {RigPart::Dirt3, "Dirt_3.png", {424, 453}, kCentre, 1, 6, kHello | kFase3},
    {RigPart::Dirt4, "Dirt_4.png", {490, 464}, kCentre, 1, 6, kHello | kFase3},
    {RigPart::Dirt5, "Dirt_5.png", {523, 457}, kCentre, 1, 6, kHello | kFase3},
    {RigPart::Dirt6, "Dirt_6.png", {514, 405}, kCentre, 1, 6, kHello | kFase3},
    {RigPart::LeftSwelling, "Swelling_1.png", {290, 430}, kCentre, 1, 6, kHello | kFase3},
    {RigPart::MiddleSwelling, "Swelling_2.png", {382, 480}, {0.5f, 1}, 1, 6, kAll},
    {RigPart::RightSwelling, "Swelling_3.png", {468, 435}, kCentre, 1, 6, kHello | kFase3},
    {RigPart::MouthInside, "Mouth_Inside.png", {378, 395}, kCentre, 1, 5, kAll},
    {RigPart::SkinArea, "Skin_Area.png", {378, 390}, kCentre, 1, 4, kAll},
    {RigPart::DustbinTop, "Dustbin_Up.png", {110, 170}, kCentre, 1, 13, kFase3},
    {RigPart::DustbinBottom, "Dustbin_down.png", {110, 170}, kCentre, 1, 12, kFase3},
    {RigPart::InjectMark, "injection_indicate.png", {-351, -265}, kCentre, 0.5f, 10, kHello},
    {RigPart::InjectMark, "injection_indicate.png", {1200, 390}, kCentre, 0.9f, 4, kFase4},
};

// The values are positional, so they must stay in the field order of FaceSceneLayout. Fase3 must
// remain the second entry because FaceSceneLayout::of() falls back to index 1. A rig keeps a
// reference to its entry for its whole life, which works because the table has static storage.
const FaceSceneLayout kLayouts[] = {
    {FaceSceneKind::HelloWorld,
     "HelloWorld",
     /*shutMouthAfterBuild=*/true,
     /*mouthWaterShownWithMouth=*/false,
     /*openMouthNose=*/{{380, 555}, {377, 560}},
     /*noseRestFollowsMouth=*/true,
     /*hasDirtSwitch=*/true,
     /*dirtFadesIn=*/true,
     /*waterAndLipsFollow=*/true,
     {"VaccumeClener_Particals.plist", {-1000, -1000}, true, 1, 0.3f, 20},
     {/*armedOnceAtStart=*/false, /*rearmRepeats=*/true}},
    {FaceSceneKind::Fase3,
     "Fase3",
     /*shutMouthAfterBuild=*/false,
     /*mouthWaterShownWithMouth=*/false,
     /*openMouthNose=*/{{380, 555}, {380, 555}},
     /*noseRestFollowsMouth=*/false,
     /*hasDirtSwitch=*/true,
     /*dirtFadesIn=*/false,
     /*waterAndLipsFollow=*/false,
     {"waterparticals.plist", {-1000, -1000}, true, 1, 1, 20},
     {/*armedOnceAtStart=*/true, /*rearmRepeats=*/true}},
    {FaceSceneKind::Fase4,
     "Fase4",
     /*shutMouthAfterBuild=*/false,
     /*mouthWaterShownWithMouth=*/true,
     /*openMouthNose=*/{{380, 555}, {380, 555}},
     /*noseRestFollowsMouth=*/false,
     /*hasDirtSwitch=*/false,
     /*dirtFadesIn=*/false,
     /*waterAndLipsFollow=*/false,
     {"waterparticals.plist", {-90000, -900000}, false, 1, 1, 20},
     {/*armedOnceAtStart=*/false, /*rearmRepeats=*/false}},
};

// Takes the patient's column of the row, then lays the matching scene differences over it. For
// HelloWorld and patient 3 the right eyebrow starts at (530, 700) and ends at (510, 700); patient
// 4 matches no eyebrow row there and keeps (535, 700).
RigPartLayout characterPart(const CharacterPartRow& row, FaceSceneKind kind, int character) {
  const bool boy = character == 3;
  RigPartLayout piece{row.part, boy ? row.picture3 : row.picture4, boy ? row.position3 : row.position4, kCentre, 1,
                   boy ? row.z3 : row.z4};
  for (const SceneDifference& d : kSceneDifferences) {
    // A row counts when scene and part agree and its character is either 0 or this patient.
    if (d.kind != kind || d.part != row.part || (d.character != 0 && d.character != character)) continue;
    if (d.x) piece.position.x = *d.x;
    if (d.y) piece.position.y = *d.y;
    if (d.z) piece.z = *d.z;
    if (d.picture) piece.picture = d.picture;
  }
  return piece;
}

}  // namespace

// Finds the entry by its kind field, not by its place in the table. The reference returned is to
// the shared table entry, not a copy.
const FaceSceneLayout& FaceSceneLayout::of(FaceSceneKind kind) {
  for (const FaceSceneLayout& layout : kLayouts) {
    if (layout.kind == kind) return layout;
  }
  engine::log("FaceSceneLayout: unknown face scene %d; using Fase3's", static_cast<int>(kind));
  return kLayouts[1];
}

// Both table readers below pass their argument through here, so they agree on which patient an
// unexpected number means. Valid numbers come back unchanged, so resolving twice does no harm.
int rigPatient(int character) {
  if (character == 3 || character == 4) return character;
  engine::log("patient rig: no patient %d; showing patient 4", character);
  return 4;
}

// Lists the character parts first and the mouth parts after them. Fase3 with patient 3 gives 15
// character parts and 18 mouth parts, 33 in all; patient 4 gets 32, having no left ear.
std::vector<RigPartLayout> rigParts(FaceSceneKind kind, int character) {
  // Has to come before the tables are read. An unresolved 7 would take patient 4's column in
  // characterPart() but miss the differences marked for patient 4, such as the Fase4 eyebrows.
  character = rigPatient(character);
  std::vector<RigPartLayout> parts;
  for (const CharacterPartRow& row : kCharacterParts) {
    RigPartLayout piece = characterPart(row, kind, character);
    // The test comes after the scene differences, so a difference could also give a picture to a
    // part that has none in the main table.
    if (!piece.picture.empty()) parts.push_back(piece);
  }
  for (const MouthPartRow& row : kMouthParts) {
    // Any shared bit selects the row: for Fase4 the mask is 4, so kFase3 | kFase4 (6) passes and
    // kHello | kFase3 (3) does not.
    if (row.scenes & maskOf(kind)) parts.push_back({row.part, row.picture, row.position, row.anchor, row.scale, row.z});
  }
  return parts;
}

// Starts from the built positions, then overwrites the few that differ. The result is indexed by
// RigPart, not by creation order, so left-out parts still have an entry.
std::vector<Vec2> rigRestPositions(FaceSceneKind kind, int character) {
  character = rigPatient(character);
  std::vector<Vec2> rest(kRigPartCount, Vec2(0, 0));
  for (const RigPartLayout& piece : rigParts(kind, character)) rest[static_cast<int>(piece.part)] = piece.position;
  // Returns a reference, so the assignments below write into rest itself.
  auto at = [&rest](RigPart part) -> Vec2& { return rest[static_cast<int>(part)]; };
  // The places the face settles into once it follows the finger, where they differ from the
  // places the parts are built at.
  at(RigPart::RightEyebrow) = Vec2(510, 700);
  // Patient 3's right eyeball is built at y 605 or 610, depending on the scene, and rests at 603.
  // Patient 4's stays where it is built, at (530, 608).
  if (character == 3) at(RigPart::RightEyeball) = Vec2(538, 603);
  // The nose is built at y 470 but rests at 555, where it belongs with the mouth open. In
  // HelloWorld functionopenmouth() later switches this y between the two.
  at(RigPart::Nose) = Vec2(384, 555);
  // Only y is set, since x differs between the patients. It matters in HelloWorld, where the face
  // is built at 615; the other scenes build it at 600 already.
  at(RigPart::Face).y = 600;
  return rest;
}
