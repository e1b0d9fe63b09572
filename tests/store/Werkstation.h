// A second workstation in its own process (the lock helper), driven by one
// command line at a time; each command waits for the helper's answer.
#pragma once
#include <string>

#include "tests/support/HulpProces.h"

class TWerkstation : public testsupport::THulpProces {
 public:
  explicit TWerkstation(const std::string& map) : THulpProces({LOCKHULP_PAD, map}) {}
};
