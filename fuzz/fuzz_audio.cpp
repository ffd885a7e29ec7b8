// The sound decoder front: whatever bytes a sound file holds (a corrupt m4a or mp3), FFmpeg
// is asked for an audio stream and it is decoded into the mixer's format.
#include "FuzzSupport.h"
#include "engine/audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  std::string error;
  engine::AudioDecoder::decode(bytes, &error);
  return 0;
}
