/*
 * Reads the resident size in pages from Linux's /proc and the heap use in bytes from mallinfo2,
 * and turns both into kB.
 */
#include "engine/base/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {

long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  // With 4096-byte pages, 250 resident pages give 250 * 4 = 1000 kB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long heapInUseKilobytes() { return static_cast<long>(mallinfo2().uordblks / 1024); }

}  // namespace engine
