// Memory the game has freed goes back to the system: the C library keeps what was freed in its
// heaps (one per thread that allocated) for later use, and a resident page of it counts against
// the app as much as one in use. The world hands it back after each scene is built and, looking
// once a second, whenever more lies free, or more is resident, than after the last time (a
// shader the driver compiled, the pictures a mip level was made from, a closed dialog); the
// renderer once the driver has let go of what only the old scene drew. A return walks the heaps'
// free lists: about a millisecond. The resident figure also serves the automation's leak checks
// and the benchmarks.
#pragma once

#include <cstddef>

// Hands the free pages of every heap back to the system (glibc); elsewhere nothing.
void ReturnFreedMemory();

// Kilobytes resident now (Linux and Android keep it in /proc); 0 where the system does not say.
long ResidentKilobytes();

struct FreedMemory {
  size_t free = 0;      // bytes lying free in the heaps (glibc; 0 elsewhere)
  size_t resident = 0;  // the process's resident bytes (0 where the system does not say)
  static FreedMemory Now();
};
