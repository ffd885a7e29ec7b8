/*
 * Tests reading assets from zip archives, both directly through ZipAssetSource and through
 * FileUtils with an archive as asset root. zipOf builds each archive in memory from names and
 * contents, using zlib for compressed entries, and the fixture writes it to a file that is deleted
 * after the test. Building the bytes here lets a test damage one at a known offset. The FileUtils
 * tests change a shared asset root and have to put it back.
 */
#include "engine/base/ZipAssetSource.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/support/LogCapture.h"

namespace engine {
namespace {

struct ZipFile {
  std::string name;
  std::string contents;
  bool deflate;
};

// Appends the low byte first, as zip requires whatever the host's byte order: 0x0102 becomes 02
// 01.
void put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
// Writes the low half first, so the signature 0x04034b50 comes out as the bytes 50 4b 03 04, which
// begin with "PK".
void put32(std::string& out, unsigned long v) {
  put16(out, static_cast<unsigned>(v & 0xFFFF));
  put16(out, static_cast<unsigned>((v >> 16) & 0xFFFF));
}

// Negative window bits make zlib leave out its own header and checksum, which zip entries do not
// carry. deflateBound sizes the buffer so that a single Z_FINISH call can complete, and total_out
// then trims it to the real length.
std::string rawDeflate(const std::string& data) {
  z_stream stream{};
  deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// A zip archive as the usual tools write it: local headers with the data, then the central
// directory and its end record.
std::string zipOf(const std::vector<ZipFile>& files) {
  std::string archive, directory;
  for (const ZipFile& f : files) {
    const std::string packed = f.deflate ? rawDeflate(f.contents) : f.contents;
    // Zip checksums cover the unpacked contents, so this is not computed from the packed data.
    const unsigned long crc = crc32(0L, reinterpret_cast<const Bytef*>(f.contents.data()),
                                    static_cast<uInt>(f.contents.size()));
    // Taken before anything is appended for this entry, so it is the position of the entry's local
    // header, which the central record must point to.
    const unsigned long offset = archive.size();
    // The local header and the central record share the same run of fields, so one pass writes
    // both. The central one adds a version field in front and five more fields before the name.
    for (std::string* out : {&archive, &directory}) {
      const bool central = out == &directory;
      put32(*out, central ? 0x02014b50 : 0x04034b50);
      if (central) put16(*out, 20);
      put16(*out, 20);
      put16(*out, 0);
      put16(*out, f.deflate ? 8 : 0);
      put32(*out, 0);
      put32(*out, crc);
      put32(*out, packed.size());
      put32(*out, f.contents.size());
      put16(*out, static_cast<unsigned>(f.name.size()));
      put16(*out, 0);
      if (central) {
        put16(*out, 0);
        put16(*out, 0);
        put16(*out, 0);
        put32(*out, 0);
        put32(*out, offset);
      }
      *out += f.name;
    }
    // Only the local header is followed by data, so the packed bytes go to the archive after both
    // headers are done.
    archive += packed;
  }
  // The end record needs the position where the directory starts, so it is noted before the
  // directory is appended.
  const unsigned long directoryAt = archive.size();
  archive += directory;
  put32(archive, 0x06054b50);
  put16(archive, 0);
  put16(archive, 0);
  // The entry count appears twice, once for this disk and once for the whole archive, which are
  // equal in a single-part zip.
  put16(archive, static_cast<unsigned>(files.size()));
  put16(archive, static_cast<unsigned>(files.size()));
  put32(archive, directory.size());
  put32(archive, directoryAt);
  put16(archive, 0);
  return archive;
}

class ZipAssetSourceTest : public ::testing::Test {
 protected:
  std::string write(const std::string& bytes) {
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before its path is returned. Writing again in the same test replaces the earlier
    // contents.
    std::ofstream(path_, std::ios::binary) << bytes;
    return path_;
  }
  void TearDown() override { std::remove(path_.c_str()); }
  // One file per test: the tests of this suite run side by side in separate processes.
  std::string path_ = ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".zip";
};

TEST_F(ZipAssetSourceTest, ReadsStoredAndDeflatedEntriesByName) {
  const std::string picture(3000, 'x');
  // The three entries cover stored data, deflated data and an empty deflated entry whose name
  // starts with "./".
  const std::string archive = write(zipOf({{"Title.png", picture, false},
                                           {"fonts/Arial.ttf", "glyphs glyphs glyphs glyphs", true},
                                           {"./BG.m4a", "", true}}));
  std::string error;
  std::unique_ptr<ZipAssetSource> source = ZipAssetSource::open(archive, error);
  ASSERT_NE(source, nullptr) << error;
  EXPECT_EQ(source->entryCount(), 3u);
  const auto title = source->read("Title.png");
  ASSERT_TRUE(title);
  EXPECT_EQ(std::string(title->begin(), title->end()), picture);
  const auto font = source->read("fonts/Arial.ttf");
  ASSERT_TRUE(font);
  EXPECT_EQ(std::string(font->begin(), font->end()), "glyphs glyphs glyphs glyphs");
  EXPECT_TRUE(source->contains("BG.m4a")) << "a leading ./ is not part of the name";
  EXPECT_FALSE(source->read("missing.png"));
}

TEST_F(ZipAssetSourceTest, ABrokenArchiveOrEntryIsRefusedWithAReason) {
  std::string error;
  EXPECT_EQ(ZipAssetSource::open(write("not a zip at all, just some text"), error), nullptr);
  EXPECT_EQ(error, "no end of central directory");

  std::string archive = zipOf({{"a.plist", std::string(200, 'p'), true}});
  // The local header takes 30 bytes and the name "a.plist" 7, so the packed data begins at 37 and
  // byte 40 is its fourth. The directory stays intact, which is why open succeeds and only read
  // fails.
  archive[40] = static_cast<char>(archive[40] ^ 0x55);  // inside the deflated data
  std::unique_ptr<ZipAssetSource> source = ZipAssetSource::open(write(archive), error);
  ASSERT_NE(source, nullptr) << error;
  testing::LogCapture log;
  EXPECT_FALSE(source->read("a.plist"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("cannot be unpacked"), std::string::npos) << log.lines()[0];
}

TEST_F(ZipAssetSourceTest, AnApkKeepsItsAssetsInAFolder) {
  FileUtils& files = FileUtils::shared();
  const std::string previous = files.assetRoot();
  // The text after "!" names the folder inside the archive that acts as root, so "Title.png" finds
  // "assets/Title.png" and entries outside that folder are not visible.
  files.setAssetRoot(write(zipOf({{"assets/Title.png", "picture", true}, {"classes.dex", "code", false}})) +
                     "!assets/");
  EXPECT_TRUE(files.isFileExist("Title.png"));
  EXPECT_FALSE(files.isFileExist("classes.dex"));
  const auto bytes = files.readFile("Title.png");
  // The old root is restored before the assertion, because a failing ASSERT returns at once and
  // would leave later code pointing at a deleted archive.
  files.setAssetRoot(previous);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "picture");
}

TEST_F(ZipAssetSourceTest, FileUtilsReadsAssetsFromAnArchiveRoot) {
  FileUtils& files = FileUtils::shared();
  const std::string previous = files.assetRoot();
  files.setAssetRoot(write(zipOf({{"waterparticals.plist", "<plist/>", true}})));
  EXPECT_TRUE(files.isFileExist("waterparticals.plist"));
  const auto bytes = files.readFile("waterparticals.plist");
  files.setAssetRoot(previous);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "<plist/>");
}

}  // namespace
}  // namespace engine
