// Starting other programs and waiting for them, opening documents and
// addresses, and choosing a file (starting without waiting and the program of a
// document: framework/core/Programmas.h). A program always gets its
// arguments as a list: no command line is ever built from data for a shell.
#pragma once
#include <string>
#include <vector>

#include "framework/core/Programmas.h"
#include "platform/core/Processes.h"

// Starts the program, waits until it ends and gives its exit code, then waits
// one second. On failure shows "Could not create process:" with the program.
bool StartEnWacht(const std::string& programma, const std::vector<std::string>& argumenten, int& exitCode);
// Opens the document with its program: 0, or the system's error code.
int OpenMetShell(const std::string& bestand);
// Opens the address in the default browser (the open command of "http" in the
// registry stand-in): false for anything but an http or https address
// (IsWebAdres), which starts nothing.
bool Browse(const std::string& url);
// The open-file dialog; empty when cancelled or when a fixed name was asked
// for and another file was chosen.
std::string KiesBestand(const std::string& vasteNaam, const std::string& omschrijving, const std::string& extensie,
                        int helpContext, const std::string& beginMap);
