#pragma once

namespace engine {

// What the process holds in memory, for soak runs and long unattended games.
// Resident set size in kB (0 where the system does not tell).
long residentKilobytes();
// Bytes handed out by malloc and not yet freed, in kB.
long heapInUseKilobytes();

}  // namespace engine
