// A picture decoder, as every picture file reaches it; built once per decoder
// (PELLIWIG_FUZZ_DECODER names it).
#include "FuzzSupport.h"
#include "engine/render/ImageCodecInternal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Image image;
  std::string error;
  if (engine::codec::PELLIWIG_FUZZ_DECODER(data, size, image, error)) {
    fuzzCheck(image.width > 0 && image.height > 0, "a decoded picture without pixels");
    fuzzCheck(image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4, "pixels of the wrong size");
  }
  return 0;
}
