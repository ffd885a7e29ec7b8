#pragma once

// What only a phone has, installed when the library is loaded: the log goes to logcat and the
// assets are read from the app's APK.
void installPlatformServices();
