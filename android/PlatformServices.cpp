#include "android/PlatformServices.h"

#include <string>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#ifdef __ANDROID__
#include <android/log.h>
#include <dlfcn.h>
#endif

#ifdef __ANDROID__

void installPlatformServices() {
  engine::setLogSink([](const std::string& line) { __android_log_write(ANDROID_LOG_INFO, "pelliwig", line.c_str()); });
  // The library is unpacked to <app>/lib/<abi>/; the APK it came with is <app>/base.apk, and
  // its pictures, sounds and particle files are under assets/ in it.
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&installPlatformServices), &self) == 0 || self.dli_fname == nullptr) {
    engine::log("android: cannot tell where the library was loaded from; assets stay at their default");
    return;
  }
  std::string app = self.dli_fname;
  for (int level = 0; level < 3 && app.find('/') != std::string::npos; ++level) app.erase(app.rfind('/'));
  engine::FileUtils::shared().setAssetRoot(app + "/base.apk!assets/");
}

#else

// Off the phone (the JVM test), the log goes to standard error and the assets are where
// PELLIWIG_ASSETS says.
void installPlatformServices() {}

#endif
