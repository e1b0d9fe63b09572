// The program's reference date: today as "ddmmyyyy" and its day number, set
// once at start from the clock. Counts, report headings, selections and
// back-up names take it; the options dialog may change it for the run.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/ShortString.h"

extern platform::ShortString<8> DatumVandaag;
extern int32_t DagnummerVandaag;

// Sets both from a "ddmmyyyy" text (the day number 0 when it is no date).
void ZetDatumVandaag(const std::string& datum);
