/*
 * Writes small particle plists and PNG files into a temporary asset folder and checks what
 * ParticleSystem::create makes of them. The tests pin the order of texture lookup: a file beside
 * the plist, then one under the asset root, then the picture embedded in the plist. A broken file
 * must still give a usable node that never emits, and one log line that says why. Textures pass
 * through the shared TextureCache, so the fixture empties it around each test. The last test
 * instead loads a generated asset pack, if the environment names one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/particles/ParticleFixtures.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TemporaryAssets.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/support/CaseName.h"
#include "engine/support/LogCapture.h"
#include "engine/support/StageFixture.h"

namespace engine {
namespace {

using particle_fixtures::base64;
using particle_fixtures::compress;
using particle_fixtures::pngOfColour;
using particle_fixtures::PlistText;
using particle_fixtures::Wrapper;
using testing_support::pixelAt;
using testing_support::Rgba;
using testing_support::TemporaryAssets;

// A small working emitter; the texture keys are the caller's.
PlistText emitter() {
  // The values give simple numbers: 12 particles living 2 s make a rate of 6 per second, and the
  // duration of -1 puts no end to the emission. No texture key is set, so a caller that adds none
  // gets the "no texture named" failure.
  PlistText p;
  p.integer("emitterType", 0)
      .integer("maxParticles", 12)
      .real("duration", -1)
      .real("particleLifespan", 2)
      .real("startParticleSize", 8)
      .real("finishParticleSize", 4)
      .real("speed", 30)
      .real("angle", 90)
      .integer("blendFuncSource", 770)
      .integer("blendFuncDestination", 1);
  return p;
}

class ParticleLoadingTest : public testing::StageFixture {
 protected:
  // The cache outlives a test, and the tests reuse names such as dot.png with different colours. A
  // texture left under that key would be handed out instead of the file just written, and the
  // colour checks would then look at the wrong picture.
  void SetUp() override {
    StageFixture::SetUp();
    TextureCache::shared().removeAllTextures();
  }
  void TearDown() override {
    TextureCache::shared().removeAllTextures();
    StageFixture::TearDown();
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the folder exists for
  // the whole of a test.
  TemporaryAssets assets{"particles"};
};

TEST_F(ParticleLoadingTest, LoadsAFileAndItsTextureByName) {
  assets.write("dot.png", pngOfColour(4, 4, 0, 255, 0));
  assets.write("fx.plist", emitter().text("textureFileName", "dot.png").bytes());
  // Capture starts after the files are written, so only lines logged by the load and what follows
  // it are counted.
  testing::LogCapture log;
  ParticleSystem* system = addNode(ParticleSystem::create("fx.plist"));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(system->plistFile(), "fx.plist");
  EXPECT_EQ(system->totalParticles(), 12);
  EXPECT_FLOAT_EQ(system->emissionRate(), 6);  // 12 particles over a 2 s life
  EXPECT_FLOAT_EQ(system->config().startSize, 8);
  EXPECT_EQ(system->blendFunc(), BlendFunc::additive());
  ASSERT_NE(system->texture(), nullptr);
  // The cache key is the name as written in the plist, which is what lets sprites and particles
  // share one texture.
  EXPECT_EQ(system->texture(), TextureCache::shared().textureForKey("dot.png"));
  EXPECT_EQ(pixelAt(system->texture()->image(), 3, 3), (Rgba{0, 255, 0, 255}));
  EXPECT_TRUE(system->isActive());
  // Sixty frames are one second of game time, so the rate of 6 per second gives 6 particles, and
  // none has reached its 2 s life.
  tick(60);
  EXPECT_EQ(system->particleCount(), 6u);
}

// Both folders hold a dot.png, red under the root and blue beside the plist, so the colour of one
// pixel tells which file was chosen.
TEST_F(ParticleLoadingTest, ATextureBesideTheFileComesFirst) {
  assets.write("dot.png", pngOfColour(2, 2, 255, 0, 0));
  assets.write("effects/dot.png", pngOfColour(2, 2, 0, 0, 255));
  assets.write("effects/fx.plist", emitter().text("textureFileName", "dot.png").bytes());
  ParticleSystem* system = ParticleSystem::create(assets.path("effects/fx.plist"));
  ASSERT_NE(system->texture(), nullptr);
  EXPECT_EQ(pixelAt(system->texture()->image(), 0, 0), (Rgba{0, 0, 255, 255}));
}

TEST_F(ParticleLoadingTest, ATextureOnlyByBareNameIsFoundUnderTheAssetRoot) {
  assets.write("dot.png", pngOfColour(2, 2, 255, 0, 0));
  // There is no effects/dot.png here, so the search beside the plist fails and has to go on to the
  // asset root.
  assets.write("effects/fx.plist", emitter().text("textureFileName", "dot.png").bytes());
  ParticleSystem* system = ParticleSystem::create("effects/fx.plist");
  ASSERT_NE(system->texture(), nullptr);
  EXPECT_EQ(pixelAt(system->texture()->image(), 0, 0), (Rgba{255, 0, 0, 255}));
}

TEST_F(ParticleLoadingTest, ACachedTextureIsSharedWithSprites) {
  assets.write("dot.png", pngOfColour(2, 2, 255, 0, 0));
  assets.write("fx.plist", emitter().text("textureFileName", "dot.png").bytes());
  // The texture is cached first by the call that sprites use. Comparing pointers then proves that
  // the particle system took that very object and did not load a second copy.
  Texture2D* fromCache = TextureCache::shared().addImage("dot.png");
  EXPECT_EQ(ParticleSystem::create("fx.plist")->texture(), fromCache);
}

struct EmbeddedCase {
  std::string name;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  std::vector<uint8_t> (*pack)(const std::vector<uint8_t>& png);
};

// GoogleTest finds this overload by argument type and uses it to print the parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const EmbeddedCase& c, std::ostream* os) { *os << c.name; }

// The base is already a fixture, so the parameter comes from WithParamInterface. TestWithParam
// would bring in a second testing::Test base.
class ParticleEmbeddedTextureTest : public ParticleLoadingTest,
                                    public ::testing::WithParamInterface<EmbeddedCase> {};

TEST_P(ParticleEmbeddedTextureTest, DecodesTheEmbeddedPictureAndCachesIt) {
  const std::vector<uint8_t> png = pngOfColour(3, 2, 255, 128, 0, 255);
  // The file name names no file: the data is the texture.
  assets.write("burst.plist", emitter()
                                  .text("textureFileName", "burst_spark.png")
                                  .text("textureImageData", base64(GetParam().pack(png)))
                                  .bytes());
  testing::LogCapture log;
  ParticleSystem* system = ParticleSystem::create("burst.plist");
  // The message after << is evaluated only if the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  ASSERT_NE(system->texture(), nullptr);
  EXPECT_EQ(system->texture()->pixelsWide(), 3);
  EXPECT_EQ(system->texture()->pixelsHigh(), 2);
  EXPECT_EQ(pixelAt(system->texture()->image(), 2, 1), (Rgba{255, 128, 0, 255}));
  // An embedded picture is cached under a key made from the plist's name. The name in
  // textureFileName stays free, so it can't be mistaken for a real file of that name.
  EXPECT_EQ(TextureCache::shared().textureForKey(embeddedTextureKey("burst.plist")), system->texture());
  EXPECT_EQ(TextureCache::shared().textureForKey("burst_spark.png"), nullptr);
  // A second system of the same file shares the texture.
  EXPECT_EQ(ParticleSystem::create("burst.plist")->texture(), system->texture());
}

// The plist says nothing of the packing, so the loader has to tell gzip, zlib and a bare PNG apart
// from the decoded bytes.
INSTANTIATE_TEST_SUITE_P(
    Packings, ParticleEmbeddedTextureTest,
    ::testing::Values(EmbeddedCase{"Gzip", [](const std::vector<uint8_t>& png) { return compress(png, Wrapper::Gzip); }},
                      EmbeddedCase{"Zlib", [](const std::vector<uint8_t>& png) { return compress(png, Wrapper::Zlib); }},
                      EmbeddedCase{"Plain", [](const std::vector<uint8_t>& png) { return png; }}),
    testing::caseName<EmbeddedCase>);

// The file is blue and the embedded picture red, so the pixel shows which source won.
TEST_F(ParticleLoadingTest, AnExistingTextureFileWinsOverEmbeddedData) {
  assets.write("dot.png", pngOfColour(2, 2, 0, 0, 255));
  const std::vector<uint8_t> red = pngOfColour(2, 2, 255, 0, 0);
  assets.write("fx.plist", emitter()
                               .text("textureFileName", "dot.png")
                               .text("textureImageData", base64(compress(red, Wrapper::Gzip)))
                               .bytes());
  ParticleSystem* system = ParticleSystem::create("fx.plist");
  ASSERT_NE(system->texture(), nullptr);
  EXPECT_EQ(pixelAt(system->texture()->image(), 0, 0), (Rgba{0, 0, 255, 255}));
}

// Refusing the name is not fatal when there is embedded data: the system gets the red picture, and
// the refusal is still logged. The blue file really exists, so a loader that followed the name
// would show blue.
TEST_F(ParticleLoadingTest, ATextureNameLeadingOutsideIsRefusedAndTheEmbeddedPictureUsed) {
  // A picture just outside the asset root that the name would reach.
  const std::string name = "../pelliwig-outside-" + std::to_string(::getpid()) + ".png";
  assets.write(name, pngOfColour(2, 2, 0, 0, 255));
  const std::vector<uint8_t> red = pngOfColour(2, 2, 255, 0, 0);
  assets.write("fx.plist", emitter()
                               .text("textureFileName", name)
                               .text("textureImageData", base64(compress(red, Wrapper::Gzip)))
                               .bytes());
  testing::LogCapture log;
  ParticleSystem* system = ParticleSystem::create("fx.plist");
  // Removed before the first ASSERT, which returns from the test on failure and would leave the
  // file behind outside the folder.
  std::filesystem::remove(assets.path(name));
  ASSERT_NE(system->texture(), nullptr);
  EXPECT_EQ(pixelAt(system->texture()->image(), 0, 0), (Rgba{255, 0, 0, 255}));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("\"" + name + "\" leads outside the asset folder"), std::string::npos) << log.lines()[0];
}

// Only names that leave the asset folder are refused. Subfolders and "." segments stay legal, so a
// check that rejected every slash or dot would fail here.
TEST_F(ParticleLoadingTest, ANameInAFolderBesideTheFileStillLoads) {
  assets.write("effects/sparks/dot.png", pngOfColour(2, 2, 0, 0, 255));
  assets.write("effects/fx.plist", emitter().text("textureFileName", "sparks/./dot.png").bytes());
  ParticleSystem* system = ParticleSystem::create("effects/fx.plist");
  ASSERT_NE(system->texture(), nullptr);
  EXPECT_EQ(pixelAt(system->texture()->image(), 0, 0), (Rgba{0, 0, 255, 255}));
}

// --- broken files ------------------------------------------------------------------------------

struct BrokenCase {
  std::string name;
  // Because empty means that no file is written, the "Empty" case holds a single space instead.
  std::vector<uint8_t> plist;  // empty: no file
  const char* reason;          // part of the logged line
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> bytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Runs while GoogleTest registers the tests, before any SetUp, so it may only build bytes in
// memory and must not touch the asset folder.
std::vector<BrokenCase> brokenCases() {
  const std::vector<uint8_t> png = pngOfColour(2, 2, 1, 2, 3);
  std::vector<uint8_t> gzip = compress(png, Wrapper::Gzip);
  // Half of the stream keeps a valid gzip header, so the failure comes in the middle of unpacking
  // and not at recognising the format.
  gzip.resize(gzip.size() / 2);
  // Each reason is a fragment that must occur in the logged line, so a change of wording in the
  // loader has to be matched here. The cases run from the file itself through XML, root type and
  // values to the texture. "effects/../../garbage.png" starts inside the folder, returns to the
  // root and then climbs one above it, so checking only the first segment would miss it.
  return {
      {"Missing", {}, "not found"},
      {"Empty", bytesOf(" "), "bad XML"},
      {"NotXml", bytesOf("emitterType = 1"), "bad XML"},
      {"CutShort", bytesOf(emitter().xml().substr(0, 200)), "bad XML"},
      {"RootIsNotADict", bytesOf("<plist><array><integer>1</integer></array></plist>"), "no dictionary"},
      {"BadNumber", bytesOf("<plist><dict><key>speed</key><real>fast</real></dict></plist>"), "not a number"},
      {"NoTexture", emitter().bytes(), "no texture named"},
      {"TextureFileMissing", emitter().text("textureFileName", "nowhere.png").bytes(), "\"nowhere.png\" not found"},
      {"TextureFileCorrupt", emitter().text("textureFileName", "garbage.png").bytes(), "garbage.png"},
      {"TextureNameClimbsOut", emitter().text("textureFileName", "../../../../../../etc/passwd").bytes(),
       "leads outside the asset folder"},
      {"TextureNameAbsolute", emitter().text("textureFileName", "/etc/passwd").bytes(), "leads outside the asset folder"},
      {"TextureNameClimbsOutHalfWay", emitter().text("textureFileName", "effects/../../garbage.png").bytes(),
       "leads outside the asset folder"},
      {"EmbeddedNotBase64", emitter().text("textureImageData", "!!not base64!!").bytes(), "not base64"},
      {"EmbeddedGzipCutShort", emitter().text("textureImageData", base64(gzip)).bytes(), "cut short"},
      {"EmbeddedNotAPicture",
       emitter().text("textureImageData", base64(compress(bytesOf("hello"), Wrapper::Gzip))).bytes(),
       "embedded texture"},
  };
}

class ParticleBrokenFileTest : public ParticleLoadingTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ParticleBrokenFileTest, LogsOneLineAndGivesAnInertSystem) {
  const BrokenCase& c = GetParam();
  if (!c.plist.empty()) assets.write("broken.plist", c.plist);
  // Starts with the first four bytes of the PNG signature and then departs from it. The P ends the
  // hex escape, since it is no hex digit.
  assets.write("garbage.png", bytesOf("\x89PNG but not really a picture"));
  testing::LogCapture log;
  ParticleSystem* system = ParticleSystem::create("broken.plist");
  ASSERT_NE(system, nullptr);
  // Exactly one line, so a failure deep in the load must not be reported again by its callers.
  // ASSERT also guards the index below.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("\"broken.plist\""), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
  EXPECT_FALSE(system->isActive());
  // Still a node like any other.
  addNode(system);
  system->setPosition(30, 40);
  system->setScale(2);
  tick(30);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_EQ(system->position(), Vec2(30, 40));
  EXPECT_EQ(system->parent(), scene());
  // A reset must not bring a failed system to life: it still emits nothing and logs nothing
  // further.
  system->resetSystem();
  tick(30);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, ParticleBrokenFileTest, ::testing::ValuesIn(brokenCases()),
                         testing::caseName<BrokenCase>);

TEST_F(ParticleLoadingTest, AnEmptyNameLogsOnce) {
  testing::LogCapture log;
  ParticleSystem* system = ParticleSystem::create("");
  ASSERT_NE(system, nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no file name given"), std::string::npos);
}

// --- the generated asset pack --------------------------------------------------------------------

TEST(ParticlePackTest, EveryParticleFileOfThePackLoadsAndEmits) {
  const char* root = std::getenv("PELLIWIG_ASSETS");
  // Skips before any shared state is touched, so there is nothing to restore on this path.
  if (root == nullptr || !std::filesystem::is_directory(root)) GTEST_SKIP() << "no generated asset pack";
  // This test has no stage fixture, so it sets up the scene and the asset root itself and has to
  // put both back at the end.
  Director::shared().reset();
  Director::shared().runWithScene(Scene::create());
  const std::string previousRoot = FileUtils::shared().assetRoot();
  FileUtils::shared().setAssetRoot(root);
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    // The iterator does not descend, so only plists directly in the root are loaded.
    if (entry.path().extension() != ".plist") continue;
    const std::string name = entry.path().filename().string();
    testing::LogCapture log;
    ParticleSystem* system = ParticleSystem::create(name);
    EXPECT_TRUE(log.lines().empty()) << name << ": " << log.lines().front();
    EXPECT_NE(system->texture(), nullptr) << name;
    // EXPECT goes on after a failure, so the pointer needs its own check. An ASSERT would leave
    // the test with the asset root still changed.
    if (system->texture()) {
      EXPECT_FALSE(system->texture()->isPlaceholder()) << name;
    }
    Director::shared().runningScene()->addChild(system);
    // Six frames must bring at least one particle, so a pack file with a slower start would fail.
    for (int i = 0; i < 6; ++i) Director::shared().tick(testing::kFrame);
    EXPECT_GT(system->particleCount(), 0u) << name;
    ++loaded;
  }
  FileUtils::shared().setAssetRoot(previousRoot);
  Director::shared().reset();
  TextureCache::shared().removeAllTextures();
  // Stands after the clean-up because GTEST_SKIP returns. A pack without plists then shows as
  // skipped and not as passed.
  if (loaded == 0) GTEST_SKIP() << "the asset pack has no particle files";
}

}  // namespace
}  // namespace engine
