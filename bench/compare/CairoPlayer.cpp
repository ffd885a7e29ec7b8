/*
 * Plays a recorded frame through Cairo into an image the player owns. piecesOf cuts each draw into
 * pieces, and State::draw paints them one by one with the matching operator, source and path.
 * Clips nest on Cairo's own save and restore stack, so a list's pushes and pops must balance.
 * Surfaces over textures are made on first use, kept until the player goes and read the pixels in
 * place, so the images must stay alive while it plays.
 */
#include <cairo.h>

#include <map>
#include <tuple>

#include "compare/DrawPieces.h"
#include "compare/ReferencePlayers.h"

namespace compare {

using namespace engine;

namespace {

cairo_operator_t operatorFor(BlendFunc blend) {
  if (blend == BlendFunc::additive()) return CAIRO_OPERATOR_ADD;
  // Zero with OneMinusSrcAlpha leaves destination × (1 − source alpha): a source alpha of 0.25
  // keeps three quarters of what was there. Blends matching neither test are drawn as plain over.
  if (blend == BlendFunc{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}) return CAIRO_OPERATOR_DEST_OUT;
  return CAIRO_OPERATOR_OVER;
}

void tracePath(cairo_t* cr, const DrawPiece& p, bool inTexture) {
  for (size_t i = 0; i < p.corners.size(); ++i) {
    const Vec2 c = inTexture ? p.toTexture.apply(p.corners[i]) : p.corners[i];
    i == 0 ? cairo_move_to(cr, c.x, c.y) : cairo_line_to(cr, c.x, c.y);
  }
  cairo_close_path(cr);
}

}  // namespace

struct CairoPlayer::State {
  Image target;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  // Cairo's pixels are BGRA in memory, ours RGBA: red and blue trade places, which costs nothing.
  std::map<const Image*, cairo_surface_t*> textures;
  std::map<std::tuple<const Image*, int, int, int, int>, cairo_surface_t*> parts;

  cairo_surface_t* part(const DrawPiece& p) {
    auto key = std::make_tuple(p.texture, p.rectX, p.rectY, p.rectWidth, p.rectHeight);
    auto found = parts.find(key);
    if (found != parts.end()) return found->second;
    cairo_surface_t*& whole = textures[p.texture];
    if (whole == nullptr) {
      whole = cairo_image_surface_create_for_data(const_cast<uint8_t*>(p.texture->pixels.data()), CAIRO_FORMAT_ARGB32,
                                                  p.texture->width, p.texture->height, p.texture->width * 4);
    }
    // The sub-surface shares the whole picture's pixels but has its origin at the part's corner,
    // which is the space toTexture and toTarget work in.
    cairo_surface_t* sub = cairo_surface_create_for_rectangle(whole, p.rectX, p.rectY, p.rectWidth, p.rectHeight);
    parts.emplace(key, sub);
    return sub;
  }

  void draw(const DrawPiece& p) {
    cairo_save(cr);
    cairo_set_operator(cr, operatorFor(p.blend));
    if (p.texture == nullptr) {
      const double a = p.color.a / 255.0;
      // The colour is premultiplied and Cairo wants it straight, so the channels are divided by
      // alpha: 64 at alpha 128 becomes 0.5. Alpha 0 would divide by zero and takes k = 0.
      const double k = p.color.a > 0 ? 1.0 / p.color.a : 0;
      cairo_set_source_rgba(cr, p.color.r * k, p.color.g * k, p.color.b * k, a);
      tracePath(cr, p, false);
      cairo_fill(cr);
    } else {
      cairo_matrix_t m;
      cairo_matrix_init(&m, p.toTarget.a, p.toTarget.b, p.toTarget.c, p.toTarget.d, p.toTarget.tx, p.toTarget.ty);
      // User space is now the part's pixels, so the path goes through toTexture to land on the
      // same target pixels.
      cairo_transform(cr, &m);
      cairo_set_source_surface(cr, part(p), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
      tracePath(cr, p, true);
      if (p.color.a == 255) {
        cairo_fill(cr);
      } else {
        // A fill takes no opacity, so the path becomes a clip for the paint; the restore below
        // removes it.
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, p.color.a / 255.0);
      }
    }
    cairo_restore(cr);
  }
};

CairoPlayer::CairoPlayer(int width, int height) : state_(std::make_unique<State>()) {
  state_->target = Image(width, height);
  state_->surface = cairo_image_surface_create_for_data(state_->target.pixels.data(), CAIRO_FORMAT_ARGB32, width,
                                                        height, width * 4);
  state_->cr = cairo_create(state_->surface);
  cairo_set_antialias(state_->cr, CAIRO_ANTIALIAS_NONE);
}

CairoPlayer::~CairoPlayer() {
  // The surface points into target's pixels, so it goes before state_ frees them.
  cairo_destroy(state_->cr);
  cairo_surface_destroy(state_->surface);
  for (auto& entry : state_->parts) cairo_surface_destroy(entry.second);
  for (auto& entry : state_->textures) cairo_surface_destroy(entry.second);
}

void CairoPlayer::play(const DrawList& list) {
  State& s = *state_;
  cairo_t* cr = s.cr;
  for (const DrawCommand& c : list.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Clear:
        cairo_save(cr);
        // A clear covers the whole target even under a pushed clip; the restore brings the clip
        // back.
        cairo_reset_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, c.clearColor.r, c.clearColor.g, c.clearColor.b, c.clearColor.a);
        cairo_paint(cr);
        cairo_restore(cr);
        break;
      case DrawCommand::Kind::PushClip: {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        clipInPixels(c.clip, list.pointsToPixels, x0, y0, x1, y1);
        // This save stays open until PopClip. cairo_clip intersects with the clip in force, so an
        // inner clip can only narrow the outer one.
        cairo_save(cr);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_clip(cr);
        break;
      }
      case DrawCommand::Kind::PopClip: cairo_restore(cr); break;
      case DrawCommand::Kind::Triangles:
        for (const DrawPiece& p : piecesOf(c, list.pointsToPixels)) s.draw(p);
        break;
    }
  }
  cairo_surface_flush(s.surface);
}

}  // namespace compare
