// Folders: making sure a storage folder exists and can be written, the
// temporary and current folders, hidden folders, long path names.
#pragma once
#include <string>

// Creates the folder (with its parents) when needed and tests it with a file
// "test<random>.txt" that is made and deleted: false with a Dutch message when
// the folder is empty, cannot be made or cannot be written.
bool EnsureDir(const std::string& map, std::string& melding);
bool IsSchrijfbareMap(const std::string& map);
// The temporary folder without its trailing "/"; empty when unknown.
std::string GeefTempMap();
// The current folder; empty on failure.
std::string GeefHuidigeMap();
// The folder exists and it or a parent folder is hidden (its name starts with ".").
bool InVerborgenMap(const std::string& map);
// The long form of a short (8.3) name: Linux has no short names, so the path as given.
std::string KorteNaarLangeNaam(const std::string& pad);
std::string LangePadNaam(const std::string& pad);
