// Starting other programs and finding the program that belongs to a document.
// A program always gets its arguments as a list: no command line is ever
// built from data for a shell.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Processes.h"

// Starts the program without waiting; on failure the errno value goes to
// `foutNummer` when given.
bool StartProgramma(const std::string& programma, const std::vector<std::string>& argumenten,
                    platform::TProcesInfo& info, int* foutNummer = nullptr);
// The program associated with the document; reports "Fout bij openen ...".
bool GeefBijbehorendProgramma(const std::string& bestand, std::string& programma);
// The reason text of a shell result code.
std::string ShellFoutTekst(int code);
// An address for the browser: "http://" or "https://" (either case) and a
// host, without control characters. Other schemes (file:, smb:, a
// registered handler) and local paths are no web address.
bool IsWebAdres(const std::string& adres);
