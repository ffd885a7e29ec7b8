// Checks the generated pack in $PELLIWIG_ASSETS against the name list and the table.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstring>
#include <map>
#include <set>
#include <sys/stat.h>

#include "AssetTable.h"
#include "PackFiles.h"

using namespace assetgen;
using namespace packfiles;

namespace {

std::string packPath(const std::string& name) { return assetsDir() + "/" + name; }

// A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to build paths
// from an empty directory name, where packPath would give "/name".
class AssetPack : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(assetsDir().empty()) << "PELLIWIG_ASSETS is not set";
    ASSERT_FALSE(sourceDir().empty()) << "PELLIWIG_SOURCE is not set";
  }
};

}  // namespace

TEST_F(AssetPack, ListHasEveryFileTheGameLoads) {
  std::vector<std::string> names = listedNames();
  // The exact count has to change together with the name list, so a name dropped or added by
  // accident shows up here.
  EXPECT_EQ(names.size(), 408u);
  // The set keeps one copy of each name, so its size falls below the list's as soon as a name
  // repeats.
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size()) << "a name is listed twice";
}

TEST_F(AssetPack, EveryListedNameHasATableEntryAndAFile) {
  for (const std::string& name : listedNames()) {
    EXPECT_NE(findAsset(name), nullptr) << name << " has no table entry";
    struct stat st;
    bool exists = stat(packPath(name).c_str(), &st) == 0;
    // st is filled only when stat succeeds; the && keeps st_size from being read otherwise.
    EXPECT_TRUE(exists && st.st_size > 0) << name << " is missing or empty in " << assetsDir();
  }
}

TEST_F(AssetPack, TableKindsFollowTheFileExtensions) {
  const std::map<std::string, AssetKind> byExtension = {
      {".png", AssetKind::Png}, {".jpg", AssetKind::Jpeg}, {".m4a", AssetKind::M4a},
      {".mp3", AssetKind::Mp3}, {".plist", AssetKind::Plist}};
  for (const Asset& asset : assetTable()) {
    // The extension starts at the last dot, dot included, so "face5_BG.png" gives ".png". A name
    // without a dot makes substr throw, which also fails the test.
    std::string ext = asset.name.substr(asset.name.rfind('.'));
    // An unknown extension has to stop here, because at() on the next line would throw for it.
    ASSERT_TRUE(byExtension.count(ext)) << asset.name;
    EXPECT_EQ(byExtension.at(ext), asset.kind) << asset.name;
  }
}

TEST_F(AssetPack, PicturesDecodeAtTheirTableSize) {
  // Counts the pictures that were really decoded, so the test cannot pass on a table that holds
  // few or none.
  int checked = 0;
  for (const Asset& asset : assetTable()) {
    if (!asset.isPicture()) continue;
    Picture picture;
    std::string error;
    ASSERT_TRUE(decodePicture(packPath(asset.name), picture, error)) << asset.name << ": " << error;
    EXPECT_EQ(picture.width, asset.width) << asset.name;
    EXPECT_EQ(picture.height, asset.height) << asset.name;
    if (asset.kind == AssetKind::Png) {
      EXPECT_TRUE(picture.hasAlpha) << asset.name << " has no alpha channel";
      bool drawn = false;
      // Alpha is the fourth byte of each RGBA pixel, hence the start at 3 and the step of 4. The
      // scan ends at the first pixel that is not fully transparent.
      for (size_t i = 3; i < picture.rgba.size() && !drawn; i += 4) drawn = picture.rgba[i] > 0;
      EXPECT_TRUE(drawn) << asset.name << " is fully transparent";
    }
    ++checked;
  }
  EXPECT_GT(checked, 300);
}

TEST_F(AssetPack, FullPagePicturesCoverTheReferencePage) {
  for (const char* name : {"home_bg_ipad.jpg", "char_sel_bg_ipad.jpg", "fase1_bg_ipad.jpg", "fase2bg_ipad.jpg",
                           "face5_BG.png"}) {
    // Only the table entry is compared with 768 x 1024 here; PicturesDecodeAtTheirTableSize ties
    // the table's sizes to the files themselves.
    const Asset* asset = findAsset(name);
    ASSERT_NE(asset, nullptr) << name;
    EXPECT_EQ(asset->width, 768) << name;
    EXPECT_EQ(asset->height, 1024) << name;
  }
}

TEST_F(AssetPack, SoundsAreRealAacInMp4AndRealMp3) {
  for (const Asset& asset : assetTable()) {
    if (asset.kind != AssetKind::M4a && asset.kind != AssetKind::Mp3) continue;
    SoundInfo info;
    std::string error;
    ASSERT_TRUE(probeSound(packPath(asset.name), info, error)) << asset.name << ": " << error;
    if (asset.kind == AssetKind::M4a) {
      // libavformat names this demuxer with a comma-separated list of formats, so the test
      // searches for "mp4" inside it instead of comparing the whole string.
      EXPECT_NE(info.container.find("mp4"), std::string::npos) << asset.name << " container " << info.container;
      EXPECT_EQ(info.codec, "aac") << asset.name;
    } else {
      EXPECT_EQ(info.container, "mp3") << asset.name;
      EXPECT_EQ(info.codec, "mp3") << asset.name;
    }
    EXPECT_GT(info.seconds, 0.1) << asset.name;
    EXPECT_LT(info.seconds, 12.0) << asset.name;
    EXPECT_EQ(info.sampleRate, 44100) << asset.name;
    EXPECT_GE(info.channels, 1) << asset.name;
    EXPECT_LE(info.channels, 2) << asset.name;
    EXPECT_GT(info.decodedFrames, 0) << asset.name << " decodes to nothing";
    // The peak starts at 0 and rises only with decoded float samples, so a silent sound fails
    // here. The upper limit of 1.0 is full scale for float audio.
    EXPECT_GT(info.peak, 0.3f) << asset.name << " is (nearly) silent";
    EXPECT_LE(info.peak, 1.0f) << asset.name << " clips at " << info.peak;
  }
}

TEST_F(AssetPack, EffectsAreShortAndTheMusicIsLonger) {
  for (const Asset& asset : assetTable()) {
    if (asset.kind != AssetKind::M4a && asset.kind != AssetKind::Mp3) continue;
    SoundInfo info;
    std::string error;
    ASSERT_TRUE(probeSound(packPath(asset.name), info, error)) << asset.name;
    // The music is picked out by its file name. With the limit in the test above, it must last
    // more than 3 and less than 12 seconds, while every other sound ends within 2.2.
    if (asset.name == "BG.m4a") {
      EXPECT_GT(info.seconds, 3.0);
    } else {
      EXPECT_LE(info.seconds, 2.2) << asset.name;
    }
  }
}

TEST_F(AssetPack, ParticleFilesHaveTheKeysTheLoaderReads) {
  const char* required[] = {"emitterType", "maxParticles", "duration", "particleLifespan", "particleLifespanVariance",
                            "angle", "angleVariance", "speed", "speedVariance", "gravityx", "gravityy",
                            "radialAcceleration", "tangentialAcceleration", "sourcePositionVariancex",
                            "sourcePositionVariancey", "startParticleSize", "startParticleSizeVariance",
                            "finishParticleSize", "finishParticleSizeVariance", "startColorRed", "startColorGreen",
                            "startColorBlue", "startColorAlpha", "finishColorRed", "finishColorGreen",
                            "finishColorBlue", "finishColorAlpha", "rotationStart", "rotationEnd", "maxRadius",
                            "minRadius", "rotatePerSecond", "blendFuncSource", "blendFuncDestination",
                            "textureFileName"};
  int embedded = 0;
  std::set<int> emitterTypes;
  for (const Asset& asset : assetTable()) {
    if (asset.kind != AssetKind::Plist) continue;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(packPath(asset.name).c_str())) << asset.name << " is not XML";
    pugi::xml_node dict = doc.child("plist").child("dict");
    ASSERT_TRUE(dict) << asset.name << " has no plist dict";
    std::map<std::string, std::string> values;
    // A plist dictionary is a flat run of siblings, key then value, so the value is whatever
    // element follows the key. For <key>speed</key><real>2.5</real> this stores "2.5" under
    // "speed", and next_sibling("key") then steps over the value. If a key occurs twice, the later
    // value wins.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
      values[key.text().get()] = key.next_sibling().text().get();
    }
    // Missing keys are reported without ending the loop, so one run lists all that a file lacks.
    // The lookups below then read such a key as an empty string, which atoi and atof turn into 0.
    for (const char* key : required) EXPECT_TRUE(values.count(key)) << asset.name << " lacks " << key;
    emitterTypes.insert(std::atoi(values["emitterType"].c_str()));
    double duration = std::atof(values["duration"].c_str());
    // Comparing with -1.0 exactly is sound because -1 has an exact double form; any other duration
    // must lie between 0.3 and 1.0.
    EXPECT_TRUE(duration == -1.0 || (duration >= 0.3 && duration <= 1.0)) << asset.name << " lasts " << duration;
    EXPECT_GT(std::atoi(values["maxParticles"].c_str()), 0) << asset.name;
    // A texture comes in one of two ways: packed inside the plist, or as a picture of the pack
    // named by textureFileName. The second must decode as a file of its own.
    if (values.count("textureImageData")) {
      std::string png;
      ASSERT_TRUE(unpackEmbedded(values["textureImageData"], png)) << asset.name << ": embedded data is not gzip";
      // Guarantees that memcmp below has its four bytes to read.
      ASSERT_GT(png.size(), 8u);
      EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0) << asset.name << ": embedded data is not a PNG";
      ++embedded;
    } else {
      Picture texture;
      std::string error;
      EXPECT_TRUE(decodePicture(packPath(values["textureFileName"]), texture, error))
          << asset.name << " names the texture " << values["textureFileName"] << ": " << error;
    }
  }
  EXPECT_GE(embedded, 1) << "no particle file embeds its texture";
  // The types are gathered over all particle files, so 0 and 1 must each occur somewhere in the
  // pack, not in each file.
  EXPECT_TRUE(emitterTypes.count(0) && emitterTypes.count(1)) << "both emitter kinds should be used";
}

TEST_F(AssetPack, PicturesSwappedOnOneSpriteShareASize) {
  for (const auto& group : sameSizeGroups()) {
    // Stops on a short group before group[0] is read; a group of one would compare nothing.
    ASSERT_GE(group.size(), 2u);
    Picture first;
    std::string error;
    ASSERT_TRUE(decodePicture(packPath(group[0]), first, error)) << group[0] << ": " << error;
    // Comparing each picture with the first is enough: if all equal the first, they equal one
    // another.
    for (size_t i = 1; i < group.size(); ++i) {
      Picture other;
      ASSERT_TRUE(decodePicture(packPath(group[i]), other, error)) << group[i] << ": " << error;
      EXPECT_EQ(other.width, first.width) << group[i] << " vs " << group[0];
      EXPECT_EQ(other.height, first.height) << group[i] << " vs " << group[0];
    }
  }
}

// Frames that an animation or an expression switches between must each look different.
TEST_F(AssetPack, FramesOfOneSpriteAllLookDifferent) {
  std::vector<std::vector<std::string>> frameSets;
  for (const auto& group : sameSizeGroups()) {
    // A group is chosen by the name of its first picture alone, so the order inside a group
    // matters when names in it differ.
    if (group[0].find("EyeClose") != std::string::npos || group[0].find("Eyebrow") != std::string::npos ||
        group[0].find("cfanim") != std::string::npos || group[0].find("Top_Skin") != std::string::npos ||
        group[0].find("drillani") != std::string::npos || group[0].find("Main_Brush") != std::string::npos) {
      frameSets.push_back(group);
    }
  }
  frameSets.push_back({"Char3_Lips14.png", "Mouth_Inside.png"});
  // Guards the name search above: after a renaming, groups would drop out silently and leave fewer
  // sets to compare.
  ASSERT_GE(frameSets.size(), 8u);
  for (const auto& set : frameSets) {
    std::vector<Picture> pictures(set.size());
    std::string error;
    for (size_t i = 0; i < set.size(); ++i) {
      ASSERT_TRUE(decodePicture(packPath(set[i]), pictures[i], error)) << set[i];
    }
    for (size_t i = 0; i < set.size(); ++i) {
      // Starting at i + 1 visits each pair once: three frames give (0,1), (0,2) and (1,2). One
      // differing byte is enough for two frames to pass.
      for (size_t j = i + 1; j < set.size(); ++j) {
        EXPECT_NE(pictures[i].rgba, pictures[j].rgba) << set[i] << " looks exactly like " << set[j];
      }
    }
  }
}
