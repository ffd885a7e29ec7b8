#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/gles/GlesProgram.h"

namespace engine {
namespace gles {
struct Device;
class DeviceTexture;
}  // namespace gles

// The OpenGL ES 2.0 backend: the same display list as the CPU renderer, drawn by the GPU of the
// context current on the calling thread. Textures go up once and stay; render targets are
// framebuffer objects, read back only when asked. Consecutive draws with the same texture,
// blend and target (and clip) go out as one draw call.
class GlesRenderer : public Renderer {
 public:
  // Where the window is drawn: the context's default framebuffer (a phone's or a window's
  // surface), or an offscreen framebuffer (a context without a surface, headless).
  enum class Screen { DefaultFramebuffer, Offscreen };

  // Null, with a log line, when no context is current or the shaders do not build.
  static std::unique_ptr<GlesRenderer> create(Screen screen);
  ~GlesRenderer() override;

  void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                     const AffineTransform& transform, BlendFunc blend) override;
  void setScreen(int widthPixels, int heightPixels, const AffineTransform& pointsToPixels) override;
  const Image& screenPixels() override;
  void pushTarget(Canvas& canvas) override;
  void pushTarget(Texture2D& texture, const AffineTransform& pointsToPixels) override;
  void popTarget() override;
  void readPixels(Texture2D& texture) override;
  AffineTransform currentPointsToPixels() override { return levels_.back().pointsToPixels; }
  void clear(Color4F color) override;
  void pushClip(const Rect& pointsRect) override;
  void popClip() override;
  void flush() override;
  void preserveContents() override;
  void restoreContext() override;

  // What went to the GPU since the last resetCounters(): the figures that matter on a phone.
  struct Counters {
    long drawCalls = 0;
    long textureUploads = 0;
    long readBacks = 0;
  };
  Counters counters() const;
  void resetCounters();

 private:
  struct ClipBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct Level {
    gles::DeviceTexture* target = nullptr;  // null: the default framebuffer
    RefPtr<Texture2D> texture;              // the texture drawn into (held while pushed)
    Canvas* canvas = nullptr;               // a canvas is read back into when popped
    int width = 0;
    int height = 0;
    AffineTransform pointsToPixels;
    std::vector<ClipBox> clips;
    bool usable = true;
  };
  struct GpuVertex {
    float x, y, u, v;
    uint8_t color[4];
  };
  struct BatchKey {
    gles::DeviceTexture* texture = nullptr;
    BlendFunc blend;
    bool linear = true;
  };

  explicit GlesRenderer(Screen screen);
  bool setUpContext();
  void releaseContextObjects();
  Level& screenLevel() { return levels_.front(); }
  void pushTextureLevel(Texture2D& texture, const AffineTransform& pointsToPixels, Canvas* canvas);
  void bindLevel(const Level& level);
  ClipBox currentClip() const;
  void checkErrors(const char* what);
  static void willDelete(void* self, gles::DeviceTexture& texture);

  Screen screenKind_;
  std::shared_ptr<gles::Device> device_;
  gles::Programs programs_;
  GLuint vertexBuffer_ = 0;
  std::vector<Level> levels_;
  RefPtr<Texture2D> offscreenScreen_;
  Image screenImage_;
  std::vector<GpuVertex> batch_;
  BatchKey batchKey_;
  bool stateBound_ = false;
  long drawCalls_ = 0;
  int errorsLogged_ = 0;
  bool feedbackLogged_ = false;
};

}  // namespace engine
