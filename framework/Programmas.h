// Starting other programs, opening documents and addresses, the program that
// belongs to a document, and choosing a file. A program always gets its
// arguments as a list: no command line is ever built from data for a shell.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Processes.h"

// Starts the program, waits until it ends and gives its exit code, then waits
// one second. On failure shows "Could not create process:" with the program.
bool StartEnWacht(const std::string& programma, const std::vector<std::string>& argumenten, int& exitCode);
// Starts the program without waiting.
bool StartProgramma(const std::string& programma, const std::vector<std::string>& argumenten,
                    platform::TProcesInfo& info);
// Opens the document with its program: 0, or the system's error code.
int OpenMetShell(const std::string& bestand);
// The program associated with the document; reports "Fout bij openen ...".
bool GeefBijbehorendProgramma(const std::string& bestand, std::string& programma);
// The reason text of a shell result code.
std::string ShellFoutTekst(int code);
// Opens the address in the default browser (the open command of "http" in the
// registry stand-in): false for a text of 4 characters or fewer.
bool Browse(const std::string& url);
// The open-file dialog; empty when cancelled or when a fixed name was asked
// for and another file was chosen.
std::string KiesBestand(const std::string& vasteNaam, const std::string& omschrijving, const std::string& extensie,
                        int helpContext, const std::string& beginMap);
