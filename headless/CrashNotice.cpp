#include "headless/CrashNotice.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

// Present only when a sanitizer runtime is linked in.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

constexpr size_t kMaxMessage = 2048;
char notice[kMaxMessage];
volatile sig_atomic_t armed = 0;

void writeNotice() {
  if (!armed) return;
  armed = 0;
  ssize_t ignored = write(STDERR_FILENO, notice, std::strlen(notice));
  (void)ignored;
}

void onCrashSignal(int signal) {
  writeNotice();
  ::signal(signal, SIG_DFL);
  raise(signal);
}

}  // namespace

void armCrashNotice(const std::string& message) {
  std::strncpy(notice, message.c_str(), kMaxMessage - 1);
  notice[kMaxMessage - 1] = '\0';
  armed = 1;
  if (__sanitizer_set_death_callback != nullptr) {
    // The sanitizers own the fault signals and print their report first; they call back on death.
    __sanitizer_set_death_callback(writeNotice);
    ::signal(SIGABRT, onCrashSignal);
    return;
  }
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(signal, onCrashSignal);
}

void disarmCrashNotice() { armed = 0; }
