// The search for storage folders of the conversion and import dialog: the
// folder tree under a start folder, breadth first, for folders holding a
// file that matches a pattern.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The stop request of the folder search, set by its Stop button.
extern uint8_t StopZoeken;

// Whether `naam` matches `patroon` ("UitSchat.20", "*.A22a"), ignoring case.
bool PastOpBestandsPatroon(const std::string& naam, const std::string& patroon);

// The folders (each ending in "/") under and including `start` that hold a
// file matching `patroon`, in breadth-first order. Symbolic links are never
// followed and folders that cannot be read are skipped. `perMap` is called
// with every folder as it is searched (the search label and the message
// loop); the search ends when StopZoeken is set. Clears StopZoeken first.
std::vector<std::string> ZoekOpslaggebieden(const std::string& start, const std::string& patroon,
                                            const std::function<void(const std::string&)>& perMap = {});
