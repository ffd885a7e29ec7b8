/*
 * Looks up a blend factor by its GL number; a value outside the ten listed, such as 0x308, gives
 * the caller's fallback, so the result is always a valid factor.
 */
#include "engine/base/Geometry.h"

namespace engine {

BlendFactor blendFactorFromGL(int value, BlendFactor fallback) {
  switch (value) {
    case 0: return BlendFactor::Zero;
    case 1: return BlendFactor::One;
    case 0x300: return BlendFactor::SrcColor;
    case 0x301: return BlendFactor::OneMinusSrcColor;
    case 0x302: return BlendFactor::SrcAlpha;
    case 0x303: return BlendFactor::OneMinusSrcAlpha;
    case 0x304: return BlendFactor::DstAlpha;
    case 0x305: return BlendFactor::OneMinusDstAlpha;
    case 0x306: return BlendFactor::DstColor;
    case 0x307: return BlendFactor::OneMinusDstColor;
    default: return fallback;
  }
}

}  // namespace engine
