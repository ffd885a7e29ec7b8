// Timings of the picture decoders and of the software renderer drawing a typical frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// A picture with smooth shading, hard-edged shapes, a little noise and transparent corners,
// like the game's full-page artwork.
Image artwork(int w, int h) {
  Image image(w, h);
  unsigned seed = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A linear congruential step that wraps in unsigned arithmetic; the constant start makes the
      // picture identical in each run. The higher bits give noise from −4 to 4.
      seed = seed * 1103515245u + 12345u;
      const int noise = static_cast<int>((seed >> 16) % 9) - 4;
      const double dx = x - w * 0.5, dy = y - h * 0.45;
      // Inside an ellipse centred at 45% of the height. For 768 × 1024 its half-axes are about 266
      // and 324 pixels.
      const bool face = dx * dx / (w * w * 0.12) + dy * dy / (h * h * 0.1) < 1;
      const bool tooth = face && std::fabs(dx) < w * 0.2 && dy > h * 0.05 && dy < h * 0.12;
      int r = face ? 240 : 90 + x * 100 / w, g = face ? 200 : 150, b = face ? 170 : 220 - y * 100 / h;
      if (tooth) r = g = b = 250;
      uint8_t* p = image.pixel(x, y);
      // Each corner block is an eighth of each side, 96 × 128 pixels at 768 × 1024.
      const bool corner = (x < w / 8 || x >= w - w / 8) && (y < h / 8 || y >= h - h / 8);
      const int a = corner ? 0 : 255;
      // Scaling by alpha keeps the pixels premultiplied: in the transparent corners every channel
      // becomes 0.
      p[0] = static_cast<uint8_t>(std::clamp(r + noise, 0, 255) * a / 255);
      p[1] = static_cast<uint8_t>(std::clamp(g + noise, 0, 255) * a / 255);
      p[2] = static_cast<uint8_t>(std::clamp(b + noise, 0, 255) * a / 255);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  return image;
}

std::vector<uint8_t> jpegOf(const Image& image) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error handler must be in place before the compressor is created, since creation itself can
  // report errors. The standard handler ends the process on a fatal error.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one and enlarges it as needed; it then belongs to this
  // function.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 4;
  // Four bytes are read per pixel and the fourth is ignored, so alpha is lost and the transparent
  // corners are encoded as black.
  info.in_color_space = JCS_EXT_RGBX;
  // The defaults depend on the input colour space, so that is set first; the quality comes after,
  // or the defaults would replace it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines moves next_scanline on, which is what ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uint8_t*>(image.pixel(0, static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // Copied only after finishing, which flushes the last bytes and settles buffer and size.
  // Destroying the compressor does not release the buffer, hence the separate free.
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

void decode(benchmark::State& state, const std::vector<uint8_t>& file) {
  for (auto _ : state) {
    Image image;
    std::string error;
    if (!decodeImage(file.data(), file.size(), image, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(image.pixels.data());
  }
  // Counts decoded bytes, 3,145,728 a picture, not the size of the file, so the JPEG and PNG rates
  // compare directly. It holds only for 768 × 1024 pictures, which both callers pass.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 768 * 1024 * 4);
}

void BM_DecodeJpeg768x1024(benchmark::State& state) { decode(state, jpegOf(artwork(768, 1024))); }
BENCHMARK(BM_DecodeJpeg768x1024)->Unit(benchmark::kMillisecond);

void BM_DecodePng768x1024(benchmark::State& state) {
  std::vector<uint8_t> file;
  encodePngWithAlpha(artwork(768, 1024), file);
  decode(state, file);
}
BENCHMARK(BM_DecodePng768x1024)->Unit(benchmark::kMillisecond);

// One frame of a treatment scene: a full-page background, eleven full-page layers (face,
// mouth, teeth, overlays), and eighteen tools and decorations, some turned, faded, tinted,
// additive or erasing.
void drawFrame(Renderer& r, Texture2D* page, Texture2D* sprite) {
  const Rect pageRect(0, 0, 768, 1024);
  const Size window(320, 480);
  const AffineTransform toWindow = AffineTransform::scaling(320.0f / 768, 480.0f / 1024);
  r.drawQuad(page, pageRect, Size(768, 1024), toWindow, Color4B{}, BlendFunc::premultiplied());
  for (int i = 0; i < 11; ++i) {
    // Read from right to left: fit the page to the window, move its centre to the origin, turn it,
    // then put it back slightly shifted. Layer 0 is unturned; layer 10 is turned 5° about its
    // centre, which lands on (170, 230).
    const AffineTransform t = AffineTransform::translation(160 + i, 240 - i) * AffineTransform::rotationClockwise(i * 0.5f) *
                              AffineTransform::translation(-window.width / 2, -window.height / 2) * toWindow;
    // Falls from 255 to 155 over the eleven layers. All four channels take the same value because
    // a premultiplied colour must fade along with its alpha.
    const unsigned char o = static_cast<unsigned char>(255 - i * 10);
    r.drawQuad(page, pageRect, Size(768, 1024), t, Color4B{o, o, o, o}, BlendFunc::premultiplied(), i % 2 == 1);
  }
  const BlendFunc blends[3] = {BlendFunc::premultiplied(), BlendFunc::additive(),
                               {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}};
  for (int i = 0; i < 18; ++i) {
    const AffineTransform t = AffineTransform::translation(20.0f + i * 16, 40.0f + (i % 6) * 70) *
                              AffineTransform::rotationClockwise(i * 20.0f) * AffineTransform::scaling(0.5f, 0.5f) *
                              AffineTransform::translation(-128, -128);
    // Of the eighteen, numbers 4 and 13 are additive, 8 and 17 erase by scaling the target by one
    // minus the source alpha, and the other fourteen blend normally.
    r.drawQuad(sprite, Rect(0, 0, 256, 256), Size(256, 256), t, Color4B{255, 230, 200, 255},
               blends[i % 9 == 8 ? 2 : i % 9 == 4 ? 1 : 0]);
  }
}

void BM_DrawFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  SoftwareRenderer renderer;
  renderer.setThreadCount(static_cast<int>(state.range(2)));
  // Taken from the width alone, so a size must keep the window's 2:3 shape to be filled exactly:
  // 1080 / 320 and 1620 / 480 are both 3.375.
  const float scale = static_cast<float>(width) / 320;
  renderer.screen() = Canvas{Image(width, height), {scale, 0, 0, -scale, 0, static_cast<float>(height)}};
  RefPtr<Texture2D> page(Texture2D::createWithImage(artwork(768, 1024)));
  RefPtr<Texture2D> sprite(Texture2D::createWithImage(artwork(256, 256)));
  // The RefPtrs hold their own references by now, so the textures outlive the drain.
  AutoreleasePool::shared().drain();
  for (auto _ : state) {
    renderer.clear(Color4F{0, 0, 0, 1});
    drawFrame(renderer, page.get(), sprite.get());
    benchmark::DoNotOptimize(renderer.screen().image.pixels.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall-clock time is used because work on other threads is not counted in the main thread's CPU
// time, which would flatter the runs with 4 and 8 threads.
BENCHMARK(BM_DrawFrame)
    ->ArgNames({"w", "h", "threads"})
    ->Args({320, 480, 1})
    ->Args({320, 480, 4})
    ->Args({1080, 1620, 1})
    ->Args({1080, 1620, 4})
    ->Args({1080, 1620, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
