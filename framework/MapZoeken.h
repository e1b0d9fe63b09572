// Looking for a data file in a folder and breadth-first below it (windowless).
// Links to folders are never followed and folders that cannot be read are
// passed over, so a link loop ends.
#pragma once
#include <functional>
#include <string>

// The first name (in name order) of a file in the folder that matches the
// mask (ignoring case); empty when none.
std::string EersteBestand(const std::string& map, const std::string& masker);

// From `begin` down, level by level, every folder (with a trailing "/") in
// name order: `bijMap` for the folder, `bijVondst` with the first matching
// file name when it holds one. Stops when the queue is empty or `gestopt` says so.
void ZoekBreedte(const std::string& begin, const std::string& masker,
                 const std::function<void(const std::string& map)>& bijMap,
                 const std::function<void(const std::string& naam, const std::string& map)>& bijVondst,
                 const std::function<bool()>& gestopt);
