/*
 * Runs the game headless on an asset pack with one file damaged and checks that it logs the damage
 * once and still reaches the treatment scene. The table in badAssetCases pairs a file with a
 * function that damages it and the words expected in the log. For each entry damagedPack builds a
 * separate pack, the walk script is played on it, and then the run's output and the scene dump are
 * examined.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/support/FuzzFinding.h"
#include "support/ProcessRunner.h"

namespace {

namespace fs = std::filesystem;

// From the title through the patient choice into the first treatment scene, then its next
// button: every damaged file below is loaded on this way.
const char* const kWalk =
    "units ref\n"
    "wait 3.2\n"
    "tap 500 440\n"
    "wait 4.5\n"
    "down 545 528\n"
    "up 545 528\n"
    "wait 3.0\n"
    "dump treatment.json\n";

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are written out
  // before the game starts.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Damage done to one file of a copy of the pack (given its path there, and the original's bytes).
using Damage = std::function<void(const fs::path& file, const std::string& original)>;

struct BadAssetCase {
  const char* name;
  const char* file;  // relative to the asset root
  Damage damage;
  const char* logged;  // the log line names the file and says this
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const BadAssetCase& c, std::ostream* out) { *out << c.name; }

// Breaks the checksum of a PNG's first picture-data chunk.
void breakPngChecksum(const fs::path& file, const std::string& original) {
  std::string bytes = original;
  // A PNG chunk is a four-byte length, the type, the data and a four-byte checksum, so the length
  // lies just before the type found here.
  const std::size_t data = bytes.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  // Big-endian: 00 00 20 00 gives 8192. The casts to unsigned char keep bytes of 0x80 and above
  // from sign-extending into the higher bits.
  const auto length = static_cast<std::size_t>(static_cast<unsigned char>(bytes[data - 4]) << 24 |
                                               static_cast<unsigned char>(bytes[data - 3]) << 16 |
                                               static_cast<unsigned char>(bytes[data - 2]) << 8 |
                                               static_cast<unsigned char>(bytes[data - 1]));
  // Skips the type's 4 bytes and the data to reach the first checksum byte; XOR with a non-zero
  // value is certain to change it.
  bytes[data + 4 + length] = static_cast<char>(bytes[data + 4 + length] ^ 0x5a);
  writeBytes(file, bytes);
}

// Not well-formed: real is still open when dict closes, and plist is never closed.
const char* const kBrokenXml = "<?xml version=\"1.0\"?><plist><dict><key>maxParticles</key><real>5</dict>";
// Well-formed, so only the values can be at fault: a word for maxParticles and a dictionary for
// particleLifespan.
const char* const kWrongTypes =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
    "<key>maxParticles</key><string>lots</string><key>particleLifespan</key><dict/>"
    "<key>textureFileName</key><string>Parttical_complete.png</string></dict></plist>";

std::vector<BadAssetCase> badAssetCases() {
  const auto remove = [](const fs::path& file, const std::string&) { fs::remove(file); };
  const auto empty = [](const fs::path& file, const std::string&) { writeBytes(file, ""); };
  const auto garbage = [](const fs::path& file, const std::string&) {
    std::string bytes;
    // A fixed formula gives the same bytes on every run: i = 1 gives 7919 >> 3 = 989, stored as
    // its low byte 0xDD.
    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7919) >> 3));
    writeBytes(file, bytes);
  };
  const auto truncated = [](const fs::path& file, const std::string& original) {
    writeBytes(file, original.substr(0, original.size() / 2));
  };
  const auto text = [](const char* content) {
    // Captures the pointer, not the text, so the content must outlive the case; string constants
    // do.
    return [content](const fs::path& file, const std::string&) { writeBytes(file, content); };
  };
  // An input the fuzzer found, from its corpus in the sources.
  const auto fuzzFinding = [](const char* name) {
    return [name](const fs::path& file, const std::string&) {
      const std::vector<uint8_t> bytes = testsupport::fuzzFinding(name);
      ASSERT_FALSE(bytes.empty()) << name << ": PELLIWIG_SOURCE must name the sources";
      writeBytes(file, std::string(bytes.begin(), bytes.end()));
    };
  };
  return {
      {"MissingPicture", "Play_btn.png", remove, "cannot load picture"},
      {"TruncatedPng", "Title.png", truncated, "cannot load picture"},
      {"PngWithABadChecksum", "Setting_Closed.png", breakPngChecksum, "cannot load picture"},
      {"ZeroByteJpeg", "home_bg_ipad.jpg", empty, "cannot load picture"},
      {"JpegClaimingAHugeSize", "home_bg_ipad.jpg", fuzzFinding("jpeg/found-jpeg-header-12552x9514.jpg"),
       "over the limit of 4096 pixels a side"},
      {"PlistWithBrokenXml", "Parttical_complete.plist", text(kBrokenXml), "cannot load particle file"},
      {"PlistWithWrongValueTypes", "Parttical_complete.plist", text(kWrongTypes), "unusable values"},
      {"ZeroByteMusic", "BG.m4a", empty, "sound"},
      {"GarbageSound", "Object Select.m4a", garbage, "sound"},
      {"SoundClaimingAnAbsurdRate", "Object Select.m4a", fuzzFinding("audio/found-m4a-sample-rate-541-megahertz.m4a"),
       "sample rate 541138976 Hz is outside"},
      {"MissingFont", "fonts/Arial.ttf", remove, "is not among the assets"},
      {"GarbageFont", "fonts/Arial.ttf", garbage, "cannot be opened"},
  };
}

class BadAssetsTest : public ::testing::TestWithParam<BadAssetCase> {
 protected:
  // A pack of links to the generated files, with the one file of the case made real and damaged.
  fs::path damagedPack(const BadAssetCase& c) {
    const fs::path pack = fs::path(dir_.path()) / "assets";
    const fs::path source = assetsDirectory();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
      const fs::path target = pack / fs::relative(entry.path(), source);
      if (entry.is_directory()) {
        fs::create_directories(target);
      } else {
        fs::create_directories(target.parent_path());
        fs::create_symlink(entry.path(), target);
      }
    }
    const fs::path damaged = pack / c.file;
    const std::string original = fs::exists(source / c.file) ? readBytes(source / c.file) : std::string();
    fs::create_directories(damaged.parent_path());
    // The link must go first: writing through it would damage the generated pack itself, which the
    // other cases link to.
    fs::remove(damaged);
    writeBytes(damaged, original);
    c.damage(damaged, original);
    return pack;
  }

  TemporaryDirectory dir_;
};

TEST_P(BadAssetsTest, OneLineNamesTheFileAndTheGameGoesOn) {
  const BadAssetCase& c = GetParam();
  const fs::path pack = damagedPack(c);
  writeTextFile(dir_.file("walk.script"), kWalk);
  const ProcessResult run = runProcess({gameBinary(), "--headless", "--script", dir_.file("walk.script"),
                                        "--assets", pack.string(), "--data-dir", dir_.file("data")},
                                       {}, dir_.path());
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);

  const std::string name = fs::path(c.file).filename().string();
  std::vector<std::string> naming;
  std::size_t start = 0;
  while (start < run.output.size()) {
    // A last line without a newline ends at the output's size; start then passes that size and the
    // loop stops.
    const std::size_t end = std::min(run.output.find('\n', start), run.output.size());
    const std::string line = run.output.substr(start, end - start);
    if (line.find(name) != std::string::npos && line.find(c.logged) != std::string::npos) naming.push_back(line);
    start = end + 1;
  }
  // Exactly one: silence fails the test, and so does repeating the message at each use of the
  // file.
  EXPECT_EQ(naming.size(), 1u) << "lines naming " << name << ":\n" << testing::PrintToString(naming);

  // The walk's last command writes this dump, so it also shows that the script was played to its
  // end.
  const nlohmann::json dump = nlohmann::json::parse(readTextFile(dir_.file("treatment.json")));
  EXPECT_EQ(dump.at("scene"), "HelloWorld") << "the damaged file must not keep the child from playing";
}

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Damage, BadAssetsTest, ::testing::ValuesIn(badAssetCases()),
                         [](const ::testing::TestParamInfo<BadAssetCase>& param) { return param.param.name; });

}  // namespace
