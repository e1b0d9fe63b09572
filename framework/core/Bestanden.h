// Files: listing by mask, copying, deleting, extensions, waiting for a file
// that another program writes, and comparing time stamps.
#pragma once
#include <string>

#include "platform/core/StringList.h"

// Adds the full path of every file of the folder whose name matches the mask,
// by name (ignoring case); with `recursief` also from every sub-folder. Links
// to folders are never followed and unreadable folders are passed over.
// Reports its own errors.
void GetFileList(const std::string& map, platform::TStringList& lijst, const std::string& masker, bool recursief);
bool PastOpMasker(const std::string& naam, const std::string& masker);
bool MaskerDeelPast(const std::string& maskerDeel, const std::string& naamDeel);

// Copies when the source exists and the target is missing or may be replaced;
// the target gets the source's time stamp. Reports its own errors.
bool KopieerBestand(const std::string& bron, const std::string& doel, bool behoudBestaand);
// Makes the file writable and deletes it; true when it is gone (also when it
// was not there). The message holds the error text.
bool VerwijderBestand(const std::string& naam, std::string& melding);
bool VerwijderBestandStil(const std::string& naam);
// The name with that extension, unless its extension already starts with it.
std::string ZetExtensie(const std::string& naam, const std::string& extensie);
// The file can be opened and is not empty.
bool BestandHeeftInhoud(const std::string& naam, std::string& melding);
// Waits (300 ms a try, at most `aantal` tries each) until the file exists and
// has content.
bool WaitForFile(const std::string& naam, std::string& melding, int aantal);
// The first 1-based position at or after `vanaf` holding the character; 0 when none.
int PositieTekenVanaf(char teken, const std::string& tekst, int vanaf);

// False when A is missing; true when B is missing; else A's time stamp is later
// (whole seconds).
bool IsNieuwer(const std::string& bestandA, const std::string& bestandB);
// Copies the file into the folder (default: the help folder, created when
// missing) when it is newer there; the new path, empty for a missing file.
std::string KopieerNaarMap(const std::string& bestand, const std::string& map = "");
