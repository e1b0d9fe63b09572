// The normalisation of report lines: any caller text becomes a line of
// well-formed fields, with font and style codes moved out of the fields.
#pragma once
#include <string>

// The normalised line, in four passes: wrap and close, fields between fields,
// field breaks at '_', codes out of fields.
std::string NormaliseerRegel(const std::string& tekst);
