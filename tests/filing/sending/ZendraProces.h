// The substitute module's program file in its own process, as the module's
// side of the status lists: one-shot commands, or the "bediening" mode driven
// one command line at a time, each waiting for its answer.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/HulpProces.h"

class TZendraProces : public testsupport::THulpProces {
 public:
  // The program of the program area, started in "bediening" mode.
  explicit TZendraProces(const std::string& programmaMap)
      : THulpProces({programmaMap + "ZendraVeltra.exe", "-p", programmaMap, "bediening"}) {}

  // The next line of a command that answers with more than one.
  std::string Volgende() { return Antwoord(); }

  // Runs one command to its end; its first output line, or "exit <code>".
  static std::string Eenmalig(const std::string& programmaMap, const std::vector<std::string>& opdracht) {
    std::string pad = programmaMap + "ZendraVeltra.exe";
    std::string regel = pad + " -p '" + programmaMap + "'";
    for (const std::string& w : opdracht) regel += " " + w;
    FILE* p = popen(regel.c_str(), "r");
    if (!p) return "<popen>";
    std::string eerste = Regel(p);
    int status = pclose(p);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? eerste : "exit " + std::to_string(WEXITSTATUS(status));
  }
};
