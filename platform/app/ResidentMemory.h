// The process's resident memory as the system counts it (Linux and Android both keep it in
// /proc), for the automation's leak checks and the benchmarks.
#pragma once

// Kilobytes resident now; 0 where the system does not say.
long ResidentKilobytes();
