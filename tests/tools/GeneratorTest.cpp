// The generator itself: it refuses an incomplete table and makes the same bytes every run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "AssetTable.h"
#include "Generator.h"
#include "PackFiles.h"

using namespace assetgen;

namespace {

std::string makeTempDir() {
  // mkdtemp overwrites the X characters in place, so the pattern must be a writable array. Failure
  // gives an empty string.
  char pattern[] = "/tmp/assetgen-test-XXXXXX";
  const char* dir = mkdtemp(pattern);
  return dir ? dir : "";
}

std::string generatorPath() { return packfiles::binaryDir() + "/tools/assetgen/assetgen"; }

int runGenerator(const std::string& names, const std::string& out, std::string& output) {
  // The single quotes keep spaces in paths together, so the paths themselves must not contain one.
  // popen captures standard output only; 2>&1 adds the error messages to it.
  std::string cmd = "'" + generatorPath() + "' --names '" + names + "' --out '" + out + "' 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return -1;
  char buf[512];
  while (fgets(buf, sizeof buf, pipe)) output += buf;
  int status = pclose(pipe);
  // An end by signal gives -1, which is also non-zero, so the refusal tests check the message as
  // well as the code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Generator, RefusesANameWithoutATableEntry) {
  std::string dir = makeTempDir();
  ASSERT_FALSE(dir.empty());
  std::string names = dir + "/names.txt";
  // The unnamed stream is closed at the end of this statement, so the list is on disk before the
  // generator starts. The valid name comes first, to show that the whole list is checked before
  // anything is made.
  std::ofstream(names) << "Title.png\nNot_In_The_Table.png\n";
  std::string output;
  int code = runGenerator(names, dir + "/out", output);
  EXPECT_NE(code, 0);
  EXPECT_NE(output.find("Not_In_The_Table.png"), std::string::npos) << output;
  struct stat st;
  EXPECT_NE(stat((dir + "/out/Title.png").c_str(), &st), 0) << "nothing should be generated";
}

TEST(Generator, RefusesAMissingNameList) {
  std::string dir = makeTempDir();
  std::string output;
  EXPECT_NE(runGenerator(dir + "/no-such-list.txt", dir + "/out", output), 0);
  EXPECT_NE(output.find("no-such-list.txt"), std::string::npos) << output;
}

class Deterministic : public ::testing::TestWithParam<const char*> {};

TEST_P(Deterministic, SameBytesEveryRun) {
  const Asset* asset = findAsset(GetParam());
  ASSERT_NE(asset, nullptr);
  // Two separate directories keep the second run from finding or reusing the first one's file.
  std::string a = makeTempDir(), b = makeTempDir(), error;
  ASSERT_TRUE(generateAsset(*asset, a, error)) << error;
  ASSERT_TRUE(generateAsset(*asset, b, error)) << error;
  std::string first, second;
  ASSERT_TRUE(packfiles::readFile(a + "/" + asset->name, first));
  ASSERT_TRUE(packfiles::readFile(b + "/" + asset->name, second));
  EXPECT_FALSE(first.empty());
  // Comparing inside EXPECT_TRUE keeps the raw bytes of both files out of the failure message.
  EXPECT_TRUE(first == second) << asset->name << " differs between two runs";
  std::string packed;
  // The comparison with the pack is skipped when the file cannot be read there.
  if (packfiles::readFile(packfiles::assetsDir() + "/" + asset->name, packed)) {
    EXPECT_TRUE(first == packed) << asset->name << " differs from the pack built earlier";
  }
}

INSTANTIATE_TEST_SUITE_P(OneOfEachKind, Deterministic,
                         ::testing::Values("Title.png", "home_bg_ipad.jpg", "BG.m4a", "Boy_2.mp3",
                                           "Parttical_complete.plist", "Char4_EyeClose7_R.png"));

TEST(Generator, WritesNoHalfFileWhenTheFolderIsMissing) {
  const Asset* asset = findAsset("Play_btn.png");
  ASSERT_NE(asset, nullptr);
  std::string error;
  // A folder that cannot be written to must come back as false with a message.
  EXPECT_FALSE(generateAsset(*asset, "/nonexistent-folder-for-assetgen", error));
  EXPECT_FALSE(error.empty());
}
