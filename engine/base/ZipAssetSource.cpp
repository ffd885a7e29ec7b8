/*
 * Serves files out of a zip archive held in memory. Opening it finds the end record, follows that
 * to the central directory and builds a map from file name to sizes, checksum and local header
 * offset. Reading looks a name up there, skips the local header and copies or inflates the data
 * that follows. The map is filled only while opening, so later reads work from the same bytes and
 * entries.
 */
#include "engine/base/ZipAssetSource.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint32_t kDirectoryEntry = 0x02014b50;
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr size_t kEndRecordSize = 22;
constexpr size_t kLongestComment = 0xFFFF;
constexpr uint16_t kStored = 0;
constexpr uint16_t kDeflated = 8;

// Zip numbers are little-endian, so they are built byte by byte whatever the host's order: 50 4B
// 05 06 reads as 0x06054b50.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t u32(const uint8_t* p) { return u16(p) | static_cast<uint32_t>(u16(p + 2)) << 16; }

// The caller sizes out to the unpacked length. Negative window bits select raw deflate, which has
// no zlib header, and data that ends early or does not fill out exactly counts as failure.
bool inflateRaw(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(size);
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const bool complete = result == Z_STREAM_END && stream.total_out == out.size();
  inflateEnd(&stream);
  return complete;
}

}  // namespace

std::unique_ptr<ZipAssetSource> ZipAssetSource::open(const std::string& archivePath, std::string& error,
                                                     const std::string& folder) {
  std::ifstream in(archivePath, std::ios::binary);
  if (!in) {
    error = "cannot open it";
    return nullptr;
  }
  std::unique_ptr<ZipAssetSource> source(new ZipAssetSource());
  source->archivePath_ = archivePath;
  source->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!source->readDirectory(folder, error)) return nullptr;
  return source;
}

bool ZipAssetSource::readDirectory(const std::string& folder, std::string& error) {
  if (bytes_.size() < kEndRecordSize) {
    error = "too short for a zip archive";
    return false;
  }
  // The end record sits at the very end, before a comment of at most 64 KiB.
  const size_t lowest = bytes_.size() > kEndRecordSize + kLongestComment ? bytes_.size() - kEndRecordSize - kLongestComment : 0;
  // Starts one past the last possible position because the loop steps back before it looks: a
  // 22-byte file tests offset 0 and stops.
  size_t end = bytes_.size() - kEndRecordSize + 1;
  do {
    --end;
  } while (end > lowest && u32(&bytes_[end]) != kEndOfDirectory);
  if (u32(&bytes_[end]) != kEndOfDirectory) {
    error = "no end of central directory";
    return false;
  }
  const uint16_t count = u16(&bytes_[end + 10]);
  size_t at = u32(&bytes_[end + 16]);
  for (uint16_t i = 0; i < count; ++i) {
    if (at + 46 > bytes_.size() || u32(&bytes_[at]) != kDirectoryEntry) {
      error = "a broken central directory";
      return false;
    }
    const uint8_t* record = &bytes_[at];
    const uint16_t nameLength = u16(record + 28);
    // Records vary in length: 46 fixed bytes, then name, extra field and comment. With lengths 10,
    // 4 and 0 the next record starts 60 bytes on.
    const size_t next = at + 46 + nameLength + u16(record + 30) + u16(record + 32);
    if (next > bytes_.size()) {
      error = "a broken central directory";
      return false;
    }
    std::string name(reinterpret_cast<const char*>(record + 46), nameLength);
    // The "./" goes first so that the folder can match: with folder "assets/", "./assets/a.png" is
    // stored as "a.png". Directory entries end in a slash and are skipped, and a repeated name
    // keeps its last entry.
    if (name.rfind("./", 0) == 0) name.erase(0, 2);
    const bool inFolder = name.rfind(folder, 0) == 0;
    if (inFolder) name.erase(0, folder.size());
    if (inFolder && !name.empty() && name.back() != '/') {
      entries_[name] = Entry{u16(record + 10), u32(record + 20), u32(record + 24), u32(record + 16), u32(record + 42)};
    }
    at = next;
  }
  return true;
}

std::optional<std::vector<uint8_t>> ZipAssetSource::read(const std::string& name) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  const Entry& entry = found->second;
  const size_t header = entry.localHeader;
  if (header + 30 > bytes_.size() || u32(&bytes_[header]) != kLocalHeader) {
    log("assets: the entry \"%s\" of \"%s\" has no local header", name.c_str(), archivePath_.c_str());
    return std::nullopt;
  }
  // The name and extra lengths come from the local header, since its extra field may differ in
  // length from the directory's.
  const size_t data = header + 30 + u16(&bytes_[header + 26]) + u16(&bytes_[header + 28]);
  if (data + entry.compressedSize > bytes_.size()) {
    log("assets: the entry \"%s\" of \"%s\" is cut short", name.c_str(), archivePath_.c_str());
    return std::nullopt;
  }
  std::vector<uint8_t> out(entry.size);
  bool ok = false;
  if (entry.method == kStored && entry.compressedSize == entry.size) {
    std::copy_n(&bytes_[data], entry.size, out.begin());
    ok = true;
  } else if (entry.method == kDeflated) {
    ok = inflateRaw(&bytes_[data], entry.compressedSize, out);
  }
  // The checksum covers the unpacked bytes, so damaged stored data is refused as well.
  if (ok && crc32(0L, out.data(), static_cast<uInt>(out.size())) != entry.crc) ok = false;
  if (!ok) {
    log("assets: the entry \"%s\" of \"%s\" cannot be unpacked (method %u)", name.c_str(), archivePath_.c_str(),
        entry.method);
    return std::nullopt;
  }
  return out;
}

}  // namespace engine
