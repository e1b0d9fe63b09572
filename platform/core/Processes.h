// Starting other programs: always a program and a list of arguments, each
// handed over as it is (no shell ever parses a command line built from data).
#pragma once
#include <string>
#include <vector>

namespace platform {

struct TProcesInfo {
  int pid = 0;
};

// Starts the program (looked up in PATH when it has no "/") without waiting.
// False with the errno value when it cannot be started. A process that is not
// waited for is reaped later, so none is left behind as a zombie.
bool StartProces(const std::string& programma, const std::vector<std::string>& argumenten,
                 TProcesInfo& info, int& foutNummer);

// Waits until the process has ended; its exit code (128 + the signal when it
// was killed). False when it is no child of this process.
bool WachtOpProces(TProcesInfo& info, int& exitCode);

// The number of this process, which no other running process has: for files
// that must be this workstation's own.
int EigenProcesNummer();

}  // namespace platform
