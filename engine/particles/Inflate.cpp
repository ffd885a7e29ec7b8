/*
 * Recognises gzip and zlib data by its first two bytes and inflates it into memory with zlib.
 * inflateStream() feeds the whole input at once and loops only to grow the output. Once
 * inflateInit2() has succeeded, errors leave the loop rather than the function, so that
 * inflateEnd() frees zlib's state.
 */
#include "engine/particles/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

// The bytes 78 9c pass as zlib: the low nibble is 8, and 0x789c is 30876 = 31 × 996. PNG (89 50)
// and JPEG (ff d8) beginnings fail both tests.
bool looksCompressed(const uint8_t* data, size_t size) {
  if (!data || size < 2) return false;
  if (data[0] == 0x1f && data[1] == 0x8b) return true;
  // zlib: deflate method, and the header's check bits make a multiple of 31.
  return (data[0] & 0x0f) == 8 && ((data[0] << 8) | data[1]) % 31 == 0;
}

std::optional<std::vector<uint8_t>> inflateStream(const uint8_t* data, size_t size, std::string& error,
                                                  size_t limit) {
  if (!data || size == 0 || size > UINT_MAX) {
    error = "no compressed data";
    return std::nullopt;
  }
  z_stream stream{};
  // 15 + 32: the largest window, with the gzip or zlib header detected automatically.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) {
    error = "zlib cannot start";
    return std::nullopt;
  }
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(size);
  std::vector<uint8_t> out;
  int status = Z_OK;
  while (status == Z_OK) {
    if (out.size() >= limit) {
      status = Z_BUF_ERROR;
      error = "inflated data larger than " + std::to_string(limit) + " bytes";
      break;
    }
    const size_t done = out.size();
    // The buffer starts at 4096 bytes and then doubles what is filled, capped at `limit`. Resizing
    // may move it, so next_out is set afresh each round.
    out.resize(std::min(limit, std::max<size_t>(done * 2, 4096)));
    stream.next_out = out.data() + done;
    stream.avail_out = static_cast<uInt>(out.size() - done);
    status = inflate(&stream, Z_NO_FLUSH);
    // Trims to what was really written: 4096 offered with 1096 left over keeps 3000.
    out.resize(done + (out.size() - done - stream.avail_out));
    // Z_BUF_ERROR means no progress was possible; with the input used up, the stream's end is
    // absent.
    if (status == Z_BUF_ERROR && stream.avail_in == 0) {
      error = "compressed data cut short";
      break;
    }
  }
  if (status != Z_STREAM_END && error.empty()) {
    error = std::string("compressed data broken: ") + (stream.msg ? stream.msg : "zlib error");
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace engine
