/*
 * Turns the second number of statm, resident pages, into kilobytes: 1000 pages of 4096 bytes give
 * 4000.
 */
#include "platform/app/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
