// Link-time stand-ins for the few picture functions that the scene classes call but that
// engine/render does not define yet. Each is weak and disappears once the real source file
// exists, so the real implementation always wins.

#include <map>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

#if !__has_include("engine/render/Texture2D.cpp")
__attribute__((weak)) Texture2D* Texture2D::createWithImage(Image image, const std::string& name) {
  auto* texture = new Texture2D();
  texture->image_ = std::move(image);
  texture->name_ = name;
  texture->autorelease();
  return texture;
}
#endif

#if !__has_include("engine/render/TextureCache.cpp")
// A cache that makes a small blank texture named after each file it is asked for.
__attribute__((weak)) TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

__attribute__((weak)) Texture2D* TextureCache::addImage(const std::string& fileName) {
  static std::map<std::string, RefPtr<Texture2D>> textures;
  RefPtr<Texture2D>& texture = textures[fileName];
  if (!texture) texture = Texture2D::createWithImage(Image(2, 2), fileName);
  return texture.get();
}
#endif

#if !__has_include("engine/render/Renderer.cpp")
__attribute__((weak)) void Renderer::drawQuad(const Texture2D*, const Rect&, Size, const AffineTransform&, Color4B,
                                              BlendFunc, bool, bool) {}
__attribute__((weak)) void Renderer::drawRect(Size, const AffineTransform&, Color4B, BlendFunc) {}
#endif

}  // namespace engine
