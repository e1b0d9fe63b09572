/*
 * Gives two shared global strings their storage and starting values.
 */
#include "framework/core/AfdrukOpslag.h"

std::string AfdrukMap;
std::string AfdrukBestand = "printer.prs";
