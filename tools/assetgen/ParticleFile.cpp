/*
 * Collects typed key and value pairs and serialises them as a property list, and separately packs
 * bytes as gzip in base64. The chained setters turn each value into text at once and append it to
 * one ordered list, which xml() later walks without changing it. Keys are not checked for
 * duplicates, so adding one twice writes it twice; has() lets a caller test first.
 */
#include "ParticleFile.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "engine/base/Base64.h"

namespace assetgen {

ParticleFile& ParticleFile::real(const std::string& key, double value) {
  char buf[64];
  // Fixed at four decimals: 0.5 becomes "0.5000", and anything smaller than 0.00005 in size is
  // written as zero.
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
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  doc.append_child(pugi::node_doctype)
      .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  pugi::xml_node plist = doc.append_child("plist");
  plist.append_attribute("version") = "1.0";
  pugi::xml_node dict = plist.append_child("dict");
  for (const auto& e : entries_) {
    // A plist dict pairs entries by position, so each key element must be followed directly by its
    // value. The entry type serves as the element name, and pugixml escapes characters such as &
    // when saving.
    dict.append_child("key").text().set(e.key.c_str());
    dict.append_child(e.type.c_str()).text().set(e.value.c_str());
  }
  std::ostringstream out;
  doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

std::string gzipBase64(const std::string& bytes) {
  z_stream zs{};
  // 15 + 16: a gzip wrapper; zlib writes a zero time stamp.
  if (deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("zlib cannot start");
  }
  // Sized for the worst case, because deflate is called just once and has to finish within this
  // buffer.
  std::string out(deflateBound(&zs, bytes.size()) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = static_cast<uInt>(bytes.size());
  zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  // Trims the unused tail, reading total_out before the stream is torn down.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  // Checked after deflateEnd so that throwing does not leak the zlib state.
  if (rc != Z_STREAM_END) throw std::runtime_error("zlib failed");
  return engine::encodeBase64(out);
}

}  // namespace assetgen
