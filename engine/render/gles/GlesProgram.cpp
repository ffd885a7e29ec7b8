/*
 * Builds the two shader programs that the GLES renderer draws with. Both share one vertex shader,
 * which turns target pixels into clip space and can flip the texture's rows; they differ in the
 * fragment shader. Programs::compile() links each from source, and any failure is logged and ends
 * as a program id of 0, which makes `ok` false. A GL context must be current for compiling and
 * destroying.
 */
#include "engine/render/gles/GlesProgram.h"

#include <string>

#include "engine/base/Log.h"

namespace engine::gles {
namespace {

// Positions come in target pixels (y down); texture coordinates are normalised with (0, 0) at
// the top-left texel corner; colours are premultiplied.
const char* const kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform vec4 uViewport;
uniform vec2 uTextureRows;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
  gl_Position = vec4(aPosition * uViewport.xy + uViewport.zw, 0.0, 1.0);
  vTexCoord = vec2(aTexCoord.x, uTextureRows.x + uTextureRows.y * aTexCoord.y);
  vColor = aColor;
}
)";

// GLSL ES gives floats in fragment shaders no default precision, so this text goes in front of
// both fragment sources; highp is optional there, hence the test.
const char* const kPrecision = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

const char* const kColouredFragment = R"(
varying vec4 vColor;
void main() { gl_FragColor = vColor; }
)";

const char* const kTexturedFragment = R"(
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(uTexture, vTexCoord) * vColor; }
)";

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL counts the terminating zero in the length, so 1 also means an empty log. compileShader()
  // compares against this exact text to tell whether there is anything to report.
  if (length <= 1) return "(no log)";
  std::string text(static_cast<size_t>(length), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  return text;
}

// Returns 0 on failure with nothing left to free; otherwise the caller owns the shader. Messages
// from a successful compile are logged too, as drivers put warnings there.
GLuint compileShader(GLenum kind, const std::string& source, const char* name) {
  const GLuint shader = glCreateShader(kind);
  if (shader == 0) {
    log("gles: cannot create the %s shader (GL error 0x%x)", name, glGetError());
    return 0;
  }
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  const std::string messages = infoLog(shader, false);
  if (compiled != GL_TRUE) {
    log("gles: the %s shader does not compile: %s", name, messages.c_str());
    glDeleteShader(shader);
    return 0;
  }
  if (messages != "(no log)") log("gles: the %s shader compiled with: %s", name, messages.c_str());
  return shader;
}

Program link(const char* fragmentSource, const char* name) {
  Program program;
  const GLuint vertex = compileShader(GL_VERTEX_SHADER, kVertexShader, "vertex");
  const GLuint fragment = compileShader(GL_FRAGMENT_SHADER, std::string(kPrecision) + fragmentSource, name);
  // One of the two may have compiled, and it has to be freed before giving up.
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    return program;
  }
  const GLuint id = glCreateProgram();
  glAttachShader(id, vertex);
  glAttachShader(id, fragment);
  // Attribute locations take effect at link time, so they are bound before glLinkProgram. Fixed
  // slots let the renderer set up its vertex arrays the same way for both programs.
  glBindAttribLocation(id, kPosition, "aPosition");
  glBindAttribLocation(id, kTexCoord, "aTexCoord");
  glBindAttribLocation(id, kColor, "aColor");
  glLinkProgram(id);
  // An attached shader is only marked for deletion here; GL frees it when the program goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    log("gles: the %s program does not link: %s", name, infoLog(id, true).c_str());
    glDeleteProgram(id);
    return program;
  }
  // The id is filled in only after a successful link, so 0 stands for failure. Uniforms the
  // coloured program lacks get location -1, which glUniform calls ignore.
  program.id = id;
  program.viewport = glGetUniformLocation(id, "uViewport");
  program.textureRows = glGetUniformLocation(id, "uTextureRows");
  program.sampler = glGetUniformLocation(id, "uTexture");
  return program;
}

}  // namespace

Programs Programs::compile() {
  Programs programs;
  programs.coloured = link(kColouredFragment, "coloured fragment");
  programs.textured = link(kTexturedFragment, "textured fragment");
  programs.ok = programs.coloured.id != 0 && programs.textured.id != 0;
  if (programs.textured.id != 0) {
    // glUniform1i acts on the program in use. The sampler stays on unit 0, the unit the renderer
    // makes active during set-up, and needs no setting per draw.
    glUseProgram(programs.textured.id);
    glUniform1i(programs.textured.sampler, 0);
  }
  return programs;
}

// Deletes what did link, even when `ok` is false, then resets the ids so that a second call does
// nothing.
void Programs::destroy() {
  if (coloured.id != 0) glDeleteProgram(coloured.id);
  if (textured.id != 0) glDeleteProgram(textured.id);
  *this = Programs();
}

}  // namespace engine::gles
