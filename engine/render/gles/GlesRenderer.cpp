/*
 * Draws triangles through OpenGL ES 2, gathering them into batches that share texture, blend and
 * filter. drawTriangles() transforms vertices to target pixels on the CPU and appends them;
 * flush() sends the batch to the top entry of a stack of levels, whose bottom entry is the screen.
 * Whatever changes the target, clip or texture pixels must flush first, so that batched triangles
 * are drawn under the state they were issued with. stateBound_ records whether framebuffer,
 * viewport and scissor match the top level, and code that disturbs them clears it. After a context
 * change, restoreContext() rebuilds the GL objects from memory.
 */
#include "engine/render/gles/GlesRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gles/DeviceTexture.h"

namespace engine {
namespace {

constexpr int kMaxErrorLines = 8;
// GL_CONTEXT_LOST (robustness): every later call fails the same way, so one line is enough.
constexpr GLenum kContextLost = 0x0507;

GLenum glFactor(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SrcColor: return GL_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DstColor: return GL_DST_COLOR;
    case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
  }
  // Reached only by a value outside the enumeration.
  return GL_ONE;
}

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The same pixel rows and columns as the CPU renderer's clip: pixels whose centres lie inside.
int clipEdge(float v) { return static_cast<int>(std::ceil(std::clamp(v - 0.5f, -1e9f, 1e9f))); }

// Rounds to the nearest of the 256 steps of an 8-bit channel: 0.5 becomes 127.5, then 128, and
// returns as 128 / 255.
float channel(float v) { return static_cast<float>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)) / 255.0f; }

}  // namespace

// The context has to be current on the calling thread already. Null is returned when there is none
// or the shaders do not build, so a renderer that is handed out has working programs.
std::unique_ptr<GlesRenderer> GlesRenderer::create(Screen screen) {
  if (glGetString(GL_VERSION) == nullptr) {
    log("gles: no current GL context on this thread; the GLES renderer is not available");
    return nullptr;
  }
  std::unique_ptr<GlesRenderer> renderer(new GlesRenderer(screen));
  if (!renderer->setUpContext()) return nullptr;
  return renderer;
}

GlesRenderer::GlesRenderer(Screen screen) : screenKind_(screen), device_(std::make_shared<gles::Device>()) {
  device_->renderer = this;
  device_->willDelete = &GlesRenderer::willDelete;
  // The screen level is added here and popTarget() refuses to remove it, so levels_.back() is
  // valid throughout.
  levels_.emplace_back();
  // A one-pixel picture stands in until setScreen() gives the real size.
  if (screenKind_ == Screen::Offscreen) offscreenScreen_ = Texture2D::createWithImage(Image(1, 1));
}

GlesRenderer::~GlesRenderer() {
  releaseContextObjects();
  // Texture copies share the Device and can outlive the renderer. Clearing these fields stops them
  // from deleting GL names or calling back into a destroyed object.
  device_->alive = false;
  device_->renderer = nullptr;
  device_->willDelete = nullptr;
}

// Runs for the first context and again from restoreContext(). It sets the state that stays the
// same for all draws; the rest is set by bindLevel() and flush().
bool GlesRenderer::setUpContext() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* vendor = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  log("gles: %s on %s", version ? version : "(unknown version)", vendor ? vendor : "(unknown renderer)");
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device_->maxTextureSize);
  programs_ = gles::Programs::compile();
  if (!programs_.ok) {
    log("gles: the shaders did not build; nothing will be drawn through GLES");
    programs_.destroy();
    return false;
  }
  glGenBuffers(1, &vertexBuffer_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  stateBound_ = false;
  checkErrors("setting up the context");
  return true;
}

void GlesRenderer::releaseContextObjects() {
  // Without a current context the GL calls would have nothing to act on, so the names are left
  // alone.
  if (glGetString(GL_VERSION) == nullptr) return;
  programs_.destroy();
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  vertexBuffer_ = 0;
}

// A pushed target is held by its level; only a texture that batched draws use can go.
void GlesRenderer::willDelete(void* self, gles::DeviceTexture& texture) {
  auto* renderer = static_cast<GlesRenderer*>(self);
  if (renderer->batchKey_.texture != &texture) return;
  // The batch is drawn while the texture's name still exists; the key is then cleared so that no
  // pointer to the dying copy remains.
  renderer->flush();
  renderer->batchKey_.texture = nullptr;
}

GlesRenderer::Counters GlesRenderer::counters() const {
  return Counters{drawCalls_, device_->uploads, device_->readBacks};
}

void GlesRenderer::resetCounters() {
  drawCalls_ = 0;
  device_->uploads = 0;
  device_->readBacks = 0;
}

void GlesRenderer::checkErrors(const char* what) {
  // GL can hold several error flags at once, so they are drained until none is left; otherwise an
  // old one would be blamed on a later step.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    if (errorsLogged_ < kMaxErrorLines) log("gles: GL error 0x%x after %s", error, what);
    if (++errorsLogged_ == kMaxErrorLines) log("gles: further GL errors are not logged");
    if (error == kContextLost) break;
  }
}

// --- targets --------------------------------------------------------------------------------

void GlesRenderer::setScreen(int widthPixels, int heightPixels, const AffineTransform& pointsToPixels) {
  // Pending triangles were placed with the old size and transform, so they are drawn before those
  // change.
  flush();
  Level& screen = screenLevel();
  screen.width = std::max(widthPixels, 0);
  screen.height = std::max(heightPixels, 0);
  screen.pointsToPixels = pointsToPixels;
  if (screenKind_ == Screen::Offscreen) {
    Texture2D& texture = *offscreenScreen_;
    if (texture.pixelsWide() != screen.width || texture.pixelsHigh() != screen.height) {
      texture.mutableImage() = Image(screen.width, screen.height);
    }
    gles::DeviceTexture& copy = gles::DeviceTexture::of(device_, texture);
    // The row order has to be settled before the upload, and the upload creates the name that the
    // framebuffer attaches.
    copy.becomeTarget();
    screen.usable = !texture.image().empty() && copy.upload() && copy.attachFramebuffer();
    screen.target = &copy;
    // Marked even before anything is drawn, so that screenPixels() fetches the device's pixels.
    if (screen.usable) copy.markDrawn();
  }
  // With a pushed target on top, the bound state belongs to that target and is still right.
  if (levels_.size() == 1) stateBound_ = false;
}

// The returned reference is to a picture the renderer keeps, and a later call may overwrite it.
// Offscreen pixels come from the screen's texture, window pixels from framebuffer 0.
const Image& GlesRenderer::screenPixels() {
  flush();
  if (screenKind_ == Screen::Offscreen) {
    if (screenLevel().target != nullptr) screenLevel().target->readBack();
    stateBound_ = false;
    return offscreenScreen_->image();
  }
  const Level& screen = screenLevel();
  if (screenImage_.width != screen.width || screenImage_.height != screen.height) {
    screenImage_ = Image(screen.width, screen.height);
  }
  if (screenImage_.empty()) return screenImage_;
  std::vector<uint8_t> rows(screenImage_.pixels.size());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  const size_t row = static_cast<size_t>(screen.width) * 4;
  for (int y = 0; y < screen.height; ++y) {
    // GL hands over the bottom row first, while the picture starts with its top row.
    std::memcpy(screenImage_.pixel(0, y), &rows[static_cast<size_t>(screen.height - 1 - y) * row], row);
  }
  ++device_->readBacks;
  stateBound_ = false;
  checkErrors("reading the window back");
  return screenImage_;
}

void GlesRenderer::pushTextureLevel(Texture2D& texture, const AffineTransform& pointsToPixels, Canvas* canvas) {
  // The batch belongs to the level below and must be drawn before the new one becomes the top.
  flush();
  Level level;
  level.texture = &texture;
  level.canvas = canvas;
  level.pointsToPixels = pointsToPixels;
  level.width = texture.pixelsWide();
  level.height = texture.pixelsHigh();
  gles::DeviceTexture& copy = gles::DeviceTexture::of(device_, texture);
  level.target = &copy;
  // upload() would shrink a picture this large, and the framebuffer would no longer have the size
  // the level's pixel coordinates assume. The level is still pushed, so that the matching
  // popTarget() works.
  if (level.width > device_->maxTextureSize || level.height > device_->maxTextureSize) {
    log("gles: a %dx%d render target is larger than GL_MAX_TEXTURE_SIZE %d; nothing is drawn into it", level.width,
        level.height, device_->maxTextureSize);
    level.usable = false;
  } else {
    copy.becomeTarget();
    level.usable = copy.upload() && copy.attachFramebuffer();
  }
  if (level.usable) copy.markDrawn();
  levels_.push_back(std::move(level));
  stateBound_ = false;
}

void GlesRenderer::pushTarget(Canvas& canvas) {
  // The canvas's pixels go up as a texture, are drawn into there and come back when popped.
  RefPtr<Texture2D> texture(Texture2D::createWithImage(canvas.image));
  pushTextureLevel(*texture, canvas.pointsToPixels, &canvas);
}

void GlesRenderer::pushTarget(Texture2D& texture, const AffineTransform& pointsToPixels) {
  pushTextureLevel(texture, pointsToPixels, nullptr);
}

void GlesRenderer::popTarget() {
  if (levels_.size() <= 1) {
    log("renderer: popTarget without a matching pushTarget; ignored");
    return;
  }
  // Drawn while the level is still on top, because flush() draws into levels_.back(), and before
  // the read-back, which would otherwise miss the last triangles.
  flush();
  Level& level = levels_.back();
  // Only a canvas gets its pixels back here. A texture target keeps them on the device until
  // readPixels() or preserveContents() asks for them.
  if (level.canvas != nullptr && level.usable) {
    level.target->readBack();
    level.canvas->image = level.texture->image();
  }
  levels_.pop_back();
  stateBound_ = false;
}

void GlesRenderer::readPixels(Texture2D& texture) {
  auto* copy = dynamic_cast<gles::DeviceTexture*>(texture.deviceCopy());
  // Without newer pixels on the device, memory is already up to date, and the costly wait for the
  // GPU is avoided.
  if (copy == nullptr || !copy->newerOnDevice()) return;
  flush();
  copy->readBack();
  stateBound_ = false;
  checkErrors("reading a render target back");
}

void GlesRenderer::bindLevel(const Level& level) {
  glBindFramebuffer(GL_FRAMEBUFFER, level.target != nullptr ? level.target->framebuffer() : 0);
  glViewport(0, 0, level.width, level.height);
  const ClipBox box = currentClip();
  glEnable(GL_SCISSOR_TEST);
  // Boxes count y from the top, glScissor from the bottom. In a target 100 high, a box from y 10
  // to 30 starts at 100 - 30 = 70 and is 20 high. GL rejects negative sizes, so an empty box is
  // held at 0.
  glScissor(box.x0, level.height - box.y1, std::max(0, box.x1 - box.x0), std::max(0, box.y1 - box.y0));
  stateBound_ = true;
}

// --- clips ----------------------------------------------------------------------------------

GlesRenderer::ClipBox GlesRenderer::currentClip() const {
  // Clips may reach beyond the target, so the innermost one is cut to the target's bounds. The
  // result can be empty, with x0 >= x1 or y0 >= y1.
  const Level& level = levels_.back();
  ClipBox box{0, 0, level.width, level.height};
  if (!level.clips.empty()) {
    const ClipBox& clip = level.clips.back();
    box = {std::max(box.x0, clip.x0), std::max(box.y0, clip.y0), std::min(box.x1, clip.x1), std::min(box.y1, clip.y1)};
  }
  return box;
}

void GlesRenderer::pushClip(const Rect& pointsRect) {
  flush();
  const Rect r = currentPointsToPixels().apply(pointsRect);
  // An edge at 10.2 gives ceil(9.7) = 10, as pixel 10 has its centre at 10.5; an edge at 10.6
  // gives 11. The upper edges are exclusive.
  ClipBox box{clipEdge(r.minX()), clipEdge(r.minY()), clipEdge(r.maxX()), clipEdge(r.maxY())};
  std::vector<ClipBox>& clips = levels_.back().clips;
  if (!clips.empty()) {
    const ClipBox& outer = clips.back();
    // Each stored box is already cut to the ones outside it, so currentClip() needs to look at the
    // last one only.
    box = {std::max(box.x0, outer.x0), std::max(box.y0, outer.y0), std::min(box.x1, outer.x1), std::min(box.y1, outer.y1)};
  }
  clips.push_back(box);
  stateBound_ = false;
}

void GlesRenderer::popClip() {
  std::vector<ClipBox>& clips = levels_.back().clips;
  if (clips.empty()) {
    log("renderer: popClip without a matching pushClip; ignored");
    return;
  }
  // The batched triangles were issued under this clip and have to be drawn before it goes.
  flush();
  clips.pop_back();
  stateBound_ = false;
}

// --- drawing --------------------------------------------------------------------------------

void GlesRenderer::clear(Color4F color) {
  const Level& level = levels_.back();
  if (!level.usable || level.width <= 0 || level.height <= 0) return;
  flush();
  bindLevel(level);
  const float a = std::clamp(color.a, 0.0f, 1.0f);
  // glClear obeys the scissor, so it is switched off to clear the whole target whatever the clip.
  // stateBound_ is reset below so that the next draw turns it on again.
  glDisable(GL_SCISSOR_TEST);
  // Colours are stored premultiplied, so red, green and blue are scaled by alpha: red 1 at alpha
  // 0.5 clears to 128 / 255 in both channels.
  glClearColor(channel(color.r * a), channel(color.g * a), channel(color.b * a), channel(a));
  glClear(GL_COLOR_BUFFER_BIT);
  stateBound_ = false;
  checkErrors("clearing");
}

void GlesRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                                 const AffineTransform& transform, BlendFunc blend) {
  const Level& level = levels_.back();
  // Nothing that could be seen would come of these calls, so they return before touching the batch
  // or uploading a texture.
  if (vertices == nullptr || count < 3 || !level.usable || level.width <= 0 || level.height <= 0) return;
  const ClipBox clip = currentClip();
  if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;

  BatchKey key;
  key.blend = blend;
  if (texture != nullptr) {
    gles::DeviceTexture& copy = gles::DeviceTexture::of(device_, *texture);
    // GL leaves the result undefined when a texture is read while it is being drawn into. The
    // message is logged once per renderer.
    if (&copy == level.target) {
      if (!feedbackLogged_) log("gles: a texture cannot be drawn into itself; the draw is skipped");
      feedbackLogged_ = true;
      return;
    }
    // What is batched shows the pixels as they were when it was drawn.
    if (batchKey_.texture == &copy && copy.needsUpload()) flush();
    if (!copy.upload()) return;
    key.texture = &copy;
    key.linear = texture->antiAliased();
  }
  // One draw call has one texture, filter and blend, so a difference in any of them ends the
  // batch. The old key must still be in place during this flush.
  if (!batch_.empty() && (key.texture != batchKey_.texture || !(key.blend == batchKey_.blend) ||
                          key.linear != batchKey_.linear)) {
    flush();
  }
  batchKey_ = key;

  // The points are transformed here rather than in the shader, which lets draws with different
  // transforms share a batch.
  const AffineTransform toPixels = level.pointsToPixels * transform;
  // Leftover vertices that do not make a triangle are ignored: with 7 vertices, i takes the values
  // 0 and 3.
  for (size_t i = 0; i + 3 <= count; i += 3) {
    GpuVertex corners[3];
    bool ok = true;
    for (size_t k = 0; k < 3; ++k) {
      const Vertex& v = vertices[i + k];
      const Vec2 p = toPixels.apply(v.position);
      ok = ok && finite(p) && std::isfinite(v.texCoord.x) && std::isfinite(v.texCoord.y);
      corners[k] = {p.x, p.y, v.texCoord.x, v.texCoord.y, {v.color.r, v.color.g, v.color.b, v.color.a}};
    }
    // A triangle with a corner that is infinite or not a number is dropped whole; the others in
    // the call are kept.
    if (ok) batch_.insert(batch_.end(), corners, corners + 3);
  }
}

void GlesRenderer::flush() {
  if (batch_.empty()) return;
  const Level& level = levels_.back();
  if (!stateBound_) bindLevel(level);
  const gles::Program& program = batchKey_.texture != nullptr ? programs_.textured : programs_.coloured;
  glUseProgram(program.id);
  // Scale and offset from pixels to clip space. At a width of 200, x runs from 0 * 0.01 - 1 = -1
  // to 200 * 0.01 - 1 = 1; the negative y scale puts pixel row 0 at the top, at +1.
  glUniform4f(program.viewport, 2.0f / static_cast<float>(level.width), -2.0f / static_cast<float>(level.height),
              -1.0f, 1.0f);
  if (batchKey_.texture != nullptr) {
    glBindTexture(GL_TEXTURE_2D, batchKey_.texture->name());
    // Comes after the bind, since it changes the bound texture.
    batchKey_.texture->useFilter(batchKey_.linear);
    const bool bottomUp = batchKey_.texture->bottomUp();
    // Gives t = v for ordinary textures and t = 1 - v for bottom-up ones, so v = 0.25 is looked up
    // at 0.75 in a render target.
    glUniform2f(program.textureRows, bottomUp ? 1.0f : 0.0f, bottomUp ? -1.0f : 1.0f);
  }
  glBlendFunc(glFactor(batchKey_.blend.src), glFactor(batchKey_.blend.dst));
  // The attribute pointers below are offsets into the buffer bound at that moment, so the bind has
  // to come first.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(GpuVertex)), batch_.data(),
               GL_STREAM_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
  glEnableVertexAttribArray(gles::kPosition);
  glVertexAttribPointer(gles::kPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, x)));
  glEnableVertexAttribArray(gles::kTexCoord);
  glVertexAttribPointer(gles::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, u)));
  glEnableVertexAttribArray(gles::kColor);
  // GL_TRUE scales the colour bytes from 0..255 to 0..1 for the shader.
  glVertexAttribPointer(gles::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(GpuVertex, color)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  ++drawCalls_;
  batch_.clear();
  checkErrors("a draw call");
}

// --- context --------------------------------------------------------------------------------

void GlesRenderer::preserveContents() {
  // Must run while the context still exists: the last batch is drawn, then each target with newer
  // pixels on the device is copied to memory, from where restoreContext() can upload it again.
  flush();
  for (gles::DeviceTexture* texture : device_->textures) texture->readBack();
  stateBound_ = false;
  checkErrors("keeping the render targets' pixels");
}

void GlesRenderer::restoreContext() {
  // The batch is dropped rather than flushed, because the programs, buffer and texture names it
  // would use went with the old context.
  batch_.clear();
  batchKey_ = BatchKey();
  ++device_->generation;
  // Reset without deleting: in the new context the same numbers could name other objects.
  programs_ = gles::Programs();
  vertexBuffer_ = 0;
  if (glGetString(GL_VERSION) == nullptr) {
    log("gles: no current GL context to restore into; nothing is drawn until there is one");
    // Drawing and clearing skip unusable levels, so calls made in the meantime do no harm to the
    // stack.
    for (Level& level : levels_) level.usable = false;
    return;
  }
  if (!setUpContext()) {
    for (Level& level : levels_) level.usable = false;
    return;
  }
  // Every texture goes up again from its pixels in memory, render targets with what they held.
  long uploaded = 0;
  for (gles::DeviceTexture* texture : device_->textures) {
    texture->forgetNames();
    if (texture->upload()) ++uploaded;
  }
  while (levels_.size() > 1) levels_.pop_back();
  // Pushed targets are gone by now, so drawing goes on at the screen. For a window, setScreen()
  // does not touch `usable`, which is why it is set here; for an offscreen screen it is worked out
  // again from the new framebuffer.
  levels_.front().usable = true;
  setScreen(levels_.front().width, levels_.front().height, levels_.front().pointsToPixels);
  log("gles: context restored; %ld textures uploaded again", uploaded);
}

}  // namespace engine
