/*
 * Plays a recorded frame through pixman into an image the player owns. Each piece from piecesOf
 * becomes a source picture or solid colour, with a mask for tint and opacity, composited as a
 * rectangle or as triangles. Pixman holds a single clip region per image, so the player keeps its
 * own stack of clip boxes and installs the top one after each change. Pictures are cached for the
 * player's life and read texture pixels in place, so those images must stay alive while it plays.
 */
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "compare/DrawPieces.h"
#include "compare/ReferencePlayers.h"

namespace compare {

using namespace engine;

namespace {

pixman_op_t opFor(BlendFunc blend) {
  if (blend == BlendFunc::additive()) return PIXMAN_OP_ADD;
  // OUT_REVERSE keeps destination × (1 − source alpha), the same result as Zero with
  // OneMinusSrcAlpha.
  if (blend == BlendFunc{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}) return PIXMAN_OP_OUT_REVERSE;
  return PIXMAN_OP_OVER;
}

pixman_fixed_t fixed(double v) { return pixman_double_to_fixed(v); }

pixman_image_t* solid(Color4B c) {
  // Multiplying by 257 stretches 8 bits exactly over 16: 255 becomes 65535 and 128 becomes 32896.
  const pixman_color_t colour{static_cast<uint16_t>(c.r * 257), static_cast<uint16_t>(c.g * 257),
                              static_cast<uint16_t>(c.b * 257), static_cast<uint16_t>(c.a * 257)};
  return pixman_image_create_solid_fill(&colour);
}

}  // namespace

struct PixmanPlayer::State {
  Image target;
  pixman_image_t* destination = nullptr;
  std::map<std::tuple<const Image*, int, int, int, int>, pixman_image_t*> pictures;
  std::vector<std::array<int, 4>> clips;

  pixman_image_t* picture(const DrawPiece& p) {
    auto key = std::make_tuple(p.texture, p.rectX, p.rectY, p.rectWidth, p.rectHeight);
    auto found = pictures.find(key);
    if (found != pictures.end()) return found->second;
    // The picture starts at the part's first pixel but steps by the full image's row length, so no
    // pixels are copied.
    auto* bits = reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(p.texture->pixel(p.rectX, p.rectY)));
    pixman_image_t* image =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, p.rectWidth, p.rectHeight, bits, p.texture->width * 4);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Outside the part the source reads as transparent, which draw relies on when it composites a
    // whole bounding box.
    pixman_image_set_repeat(image, PIXMAN_REPEAT_NONE);
    pictures.emplace(key, image);
    return image;
  }

  void applyClip() {
    if (clips.empty()) {
      pixman_image_set_clip_region32(destination, nullptr);
      return;
    }
    const std::array<int, 4>& c = clips.back();
    pixman_region32_t region;
    // Clips that do not meet give a negative size, such as 20 − 30, which would turn huge as
    // unsigned; 0 makes an empty region that lets nothing through.
    pixman_region32_init_rect(&region, c[0], c[1], static_cast<unsigned>(std::max(0, c[2] - c[0])),
                              static_cast<unsigned>(std::max(0, c[3] - c[1])));
    pixman_image_set_clip_region32(destination, &region);
    pixman_region32_fini(&region);
  }

  void draw(const DrawPiece& p) {
    const pixman_op_t op = opFor(p.blend);
    pixman_image_t* source = nullptr;
    pixman_image_t* mask = nullptr;
    if (p.texture == nullptr) {
      source = solid(p.color);
    } else {
      source = picture(p);
      pixman_transform_t t;
      pixman_transform_init_identity(&t);
      t.matrix[0][0] = fixed(p.toTexture.a), t.matrix[0][1] = fixed(p.toTexture.c), t.matrix[0][2] = fixed(p.toTexture.tx);
      t.matrix[1][0] = fixed(p.toTexture.b), t.matrix[1][1] = fixed(p.toTexture.d), t.matrix[1][2] = fixed(p.toTexture.ty);
      // Pixman's transform runs from destination to source, hence toTexture. The picture is shared
      // by later draws and keeps its last transform, so it is set each time.
      pixman_image_set_transform(source, &t);
      const Color4B c = p.color;
      if (!(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255)) {
        mask = solid(c);
        // When all four channels are equal the mask is pure opacity and its alpha is enough, as
        // with 128, 128, 128, 128. A tint such as 255, 0, 0, 255 needs each channel multiplied by
        // its own mask value.
        if (!(c.r == c.a && c.g == c.a && c.b == c.a)) pixman_image_set_component_alpha(mask, 1);
      }
    }
    if (p.texture != nullptr && p.corners.size() == 4) {
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      // The quad's bounding box is composited, cut to the target: x from 10.2 to 20.7 covers
      // columns 10 to 20. In a turned quad the box's spare corners sample transparent pixels,
      // which leave the target unchanged under all three operators.
      for (Vec2 c : p.corners) x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
      const int left = std::max(0, static_cast<int>(std::floor(x0)));
      const int top = std::max(0, static_cast<int>(std::floor(y0)));
      const int right = std::min(target.width, static_cast<int>(std::ceil(x1)));
      const int bottom = std::min(target.height, static_cast<int>(std::ceil(y1)));
      if (left < right && top < bottom) {
        // Source and mask offsets equal the destination's, because the transform expects target
        // pixels.
        pixman_image_composite32(op, source, mask, destination, left, top, left, top, left, top, right - left,
                                 bottom - top);
      }
    } else {
      std::vector<pixman_triangle_t> triangles;
      // A fan from the first corner: a quad gives triangles 0, 1, 2 and 0, 2, 3.
      for (size_t k = 1; k + 1 < p.corners.size(); ++k) {
        const Vec2 a = p.corners[0], b = p.corners[k], c = p.corners[k + 1];
        triangles.push_back({{fixed(a.x), fixed(a.y)}, {fixed(b.x), fixed(b.y)}, {fixed(c.x), fixed(c.y)}});
      }
      if (mask != nullptr) {
        // pixman's triangles take no mask picture: fold the colour in as the draw's opacity alone.
        pixman_image_unref(mask);
        mask = nullptr;
      }
      pixman_composite_triangles(op, source, destination, PIXMAN_a8, 0, 0, 0, 0, static_cast<int>(triangles.size()),
                                 triangles.data());
    }
    if (mask != nullptr) pixman_image_unref(mask);
    // A solid is made for this draw alone, while a picture belongs to the cache.
    if (p.texture == nullptr) pixman_image_unref(source);
  }
};

PixmanPlayer::PixmanPlayer(int width, int height) : state_(std::make_unique<State>()) {
  state_->target = Image(width, height);
  state_->destination = pixman_image_create_bits(PIXMAN_a8b8g8r8, width, height,
                                                 reinterpret_cast<uint32_t*>(state_->target.pixels.data()), width * 4);
}

PixmanPlayer::~PixmanPlayer() {
  for (auto& entry : state_->pictures) pixman_image_unref(entry.second);
  pixman_image_unref(state_->destination);
}

void PixmanPlayer::play(const DrawList& list) {
  State& s = *state_;
  for (const DrawCommand& c : list.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Clear: {
        const float a = c.clearColor.a;
        auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        // Red sits in the lowest byte, as in PIXMAN_a8b8g8r8, and channels are premultiplied: red
        // at alpha 0.5 gives 0x80000080.
        const uint32_t value = byte(c.clearColor.r * a) | byte(c.clearColor.g * a) << 8 |
                               byte(c.clearColor.b * a) << 16 | byte(a) << 24;
        // Writes straight to memory, so a clear ignores the clip region and covers the whole
        // target. The row step counts 32-bit words, not bytes.
        pixman_fill(reinterpret_cast<uint32_t*>(s.target.pixels.data()), s.target.width, 32, 0, 0, s.target.width,
                    s.target.height, value);
        break;
      }
      case DrawCommand::Kind::PushClip: {
        std::array<int, 4> box{};
        clipInPixels(c.clip, list.pointsToPixels, box[0], box[1], box[2], box[3]);
        if (!s.clips.empty()) {
          const std::array<int, 4>& outer = s.clips.back();
          // Intersecting here lets the top box stand for the whole stack: 50 to 150 inside 0 to
          // 100 becomes 50 to 100.
          box = {std::max(box[0], outer[0]), std::max(box[1], outer[1]), std::min(box[2], outer[2]),
                 std::min(box[3], outer[3])};
        }
        s.clips.push_back(box);
        s.applyClip();
        break;
      }
      case DrawCommand::Kind::PopClip:
        if (!s.clips.empty()) s.clips.pop_back();
        // Puts back the enclosing box, or lifts the clip when none is left.
        s.applyClip();
        break;
      case DrawCommand::Kind::Triangles:
        for (const DrawPiece& p : piecesOf(c, list.pointsToPixels)) s.draw(p);
        break;
    }
  }
}

}  // namespace compare
