#include "engine/desktop/AlsaMessages.h"

#include <dlfcn.h>

namespace engine {
namespace {

// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler, looked up at run time so the
// build needs no ALSA headers and a system without ALSA still runs.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

bool installQuietHandler() {
  // SDL uses the same libasound.so.2 (linked or loaded), so the handler set here is the one its
  // probing reports through. The handle stays open: the handler must outlive every ALSA call.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) {
    return false;
  }
  const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  return setHandler != nullptr && setHandler(&dropAlsaMessage) == 0;
}

}  // namespace

void silenceAlsaLibraryMessages() {
  static const bool installed = installQuietHandler();
  static_cast<void>(installed);
}

}  // namespace engine
