#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Helpers that read the generated pack with the real decoders.
namespace packfiles {

std::string assetsDir();
std::string sourceDir();
std::string binaryDir();
std::vector<std::string> listedNames();
bool readFile(const std::string& path, std::string& bytes);

struct Picture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<uint8_t> rgba;
};
// Decodes a PNG or JPEG file completely; false with `error` set if it cannot.
bool decodePicture(const std::string& path, Picture& out, std::string& error);

struct SoundInfo {
  std::string container;
  std::string codec;
  double seconds = 0;
  int sampleRate = 0;
  int channels = 0;
  int decodedFrames = 0;
  float peak = 0;  // loudest decoded sample, 0..1
};
// Opens a sound with libavformat and decodes all of it.
bool probeSound(const std::string& path, SoundInfo& out, std::string& error);

// Base64 then gunzip, the way particle files embed their texture.
bool unpackEmbedded(const std::string& base64, std::string& bytes);

}  // namespace packfiles
