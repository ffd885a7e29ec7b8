#include "ParticleFile.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {

std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

std::string base64(const std::string& in) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    uint32_t v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                 static_cast<unsigned char>(in[i + 2]);
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += table[(v >> 6) & 63];
    out += table[v & 63];
  }
  if (i < in.size()) {
    uint32_t v = static_cast<unsigned char>(in[i]) << 16;
    if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += i + 1 < in.size() ? table[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace

ParticleFile& ParticleFile::real(const std::string& key, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", value);
  entries_.push_back({key, "real", buf});
  return *this;
}

ParticleFile& ParticleFile::integer(const std::string& key, long value) {
  entries_.push_back({key, "integer", std::to_string(value)});
  return *this;
}

ParticleFile& ParticleFile::text(const std::string& key, const std::string& value) {
  entries_.push_back({key, "string", value});
  return *this;
}

ParticleFile& ParticleFile::color(const std::string& prefix, float r, float g, float b, float a) {
  return real(prefix + "Red", r).real(prefix + "Green", g).real(prefix + "Blue", b).real(prefix + "Alpha", a);
}

bool ParticleFile::has(const std::string& key) const {
  for (const auto& e : entries_) {
    if (e.key == key) return true;
  }
  return false;
}

std::string ParticleFile::xml() const {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& e : entries_) {
    out += "\t<key>" + escape(e.key) + "</key>\n\t<" + e.type + ">" + escape(e.value) + "</" + e.type + ">\n";
  }
  out += "</dict>\n</plist>\n";
  return out;
}

std::string gzipBase64(const std::string& bytes) {
  z_stream zs{};
  // 15 + 16: a gzip wrapper; zlib writes a zero time stamp.
  if (deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("zlib cannot start");
  }
  std::string out(deflateBound(&zs, bytes.size()) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = static_cast<uInt>(bytes.size());
  zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw std::runtime_error("zlib failed");
  return base64(out);
}

}  // namespace assetgen
