// A second start of the program for the single-instance tests: it makes the
// application, runs the check with the name it is given and, when it may
// run, answers "gestart" and keeps running (and listening) until a line
// ("stop") arrives on its input.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "framework/EnkeleInstantie.h"
#include "platform/Application.h"
#include "platform/EnkeleInstantie.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string naam = argv[1];
  platform::Application().Initialize(argc, argv);
  if (!ControleerEnkeleInstantie(naam)) return 3;
  std::printf("gestart\n");
  std::fflush(stdout);
  // The message loop runs (to answer later starts) until a line arrives.
  for (;;) {
    platform::Application().ProcessMessages();
    pollfd p{0, POLLIN, 0};
    if (poll(&p, 1, 10) == 1) break;
  }
  platform::GeefInstantieVrij();
  return 0;
}
