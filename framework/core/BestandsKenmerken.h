// File attributes (platform::faReadOnly and the others) as the value-type unit
// offers them. On Linux only read-only is carried by a file.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Files.h"

// 1 when the file exists and is read-only, else 0.
int IsAlleenLezen(const std::string& naam);
// Add or remove the attributes; false after reporting the failure.
bool PlaatsBestandsKenmerken(const std::string& naam, uint32_t kenmerken);
bool VerwijderBestandsKenmerken(const std::string& naam, uint32_t kenmerken);
