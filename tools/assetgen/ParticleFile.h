#pragma once

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// One particle emitter in the common plist format: keys in the order they are written.
class ParticleFile {
 public:
  ParticleFile& real(const std::string& key, double value);
  ParticleFile& integer(const std::string& key, long value);
  ParticleFile& text(const std::string& key, const std::string& value);
  // r, g, b, a (0..1) under the key prefix, e.g. "startColor" gives startColorRed ...
  ParticleFile& color(const std::string& prefix, float r, float g, float b, float a);

  std::string xml() const;
  bool has(const std::string& key) const;

 private:
  struct Entry {
    std::string key;
    std::string type;  // "real", "integer" or "string"
    std::string value;
  };
  std::vector<Entry> entries_;
};

// gzip (no time stamp) then base64, the way the format embeds a texture.
std::string gzipBase64(const std::string& bytes);

}  // namespace assetgen
