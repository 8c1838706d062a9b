/*
 * Wraps the C library's heap calls and the kernel's process figures, each compiled in only where
 * the platform has it.
 */
#include "platform/core/FreedMemory.h"

#include <cstdio>
#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <unistd.h>
#endif

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

long ResidentKilobytes() {
  long kilobytes = 0;
#if defined(__linux__)
  // The second field of statm: resident pages.
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    long size = 0, resident = 0;
    // Both fields must parse, or the result stays 0. With 4096-byte pages, 25000 pages times 4
    // give 100000 kilobytes.
    if (std::fscanf(f, "%ld %ld", &size, &resident) == 2)
      kilobytes = resident * (sysconf(_SC_PAGESIZE) / 1024);
    std::fclose(f);
  }
#endif
  return kilobytes;
}

FreedMemory FreedMemory::Now() {
  FreedMemory m;
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
  // An older glibc lacks mallinfo2, so free stays 0 there.
  m.free = mallinfo2().fordblks;
#endif
  m.resident = static_cast<size_t>(ResidentKilobytes()) * 1024;
  return m;
}
