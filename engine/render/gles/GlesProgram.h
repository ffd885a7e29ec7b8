#pragma once

#include <GLES2/gl2.h>

namespace engine::gles {

// Attribute slots shared by both programs.
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

// One linked shader program and the places of its uniforms.
struct Program {
  GLuint id = 0;
  GLint viewport = -1;     // vec4: pixels to clip space
  GLint textureRows = -1;  // vec2: t = x + y · v, flipping textures whose rows run bottom up
  GLint sampler = -1;
};

// The two programs: vertex colour alone, and texture times vertex colour. Compiled for the
// current context; a failed compile or link logs the shader's log and leaves `ok` false.
struct Programs {
  Program coloured;
  Program textured;
  bool ok = false;

  static Programs compile();
  // Frees them in the current context.
  void destroy();
};

}  // namespace engine::gles
