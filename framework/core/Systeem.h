// The program's name and version and the operating system's.
#pragma once
#include <string>

// "%d.%d.%d" or "%d.%d" (release 0) of the file's version (the program itself
// for an empty name); on failure the error's text.
std::string GeefBestandsVersie(const std::string& bestand);
// Major, minor and release joined by points; the release left out when 0.
std::string VersieTekst(int major, int minor, int release);
// The version without a leading "9" (when longer than one character and its
// second character is no ".").
std::string VersieZonderNegen(const std::string& tekst);
// The program file's name without folder and extension.
std::string GeefProgrammaNaam();
// The computer's name, at most 16 characters; empty on failure.
std::string GeefComputerNaam();
// The Windows version code (1 Windows 3.1 ... 13 Windows 10) of a version;
// 0 otherwise, and so always on Linux.
int BepaalWindowsVersie(int major, int minor, int platformId);
int BepaalWindowsVersie();
// The operating system's version text.
std::string WindowsVersieTekst();
