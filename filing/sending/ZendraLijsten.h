// The files of the sending module that the status lists point to: the five
// list files in its folders, and the search for a message's send file and
// send report by the message id.
#pragma once
#include <string>

// The list files; empty while the folder they lie in is not set.
std::string WaitingLijstNaam();     // Status/Waiting.bpi, or Waiting2.bpi in the separate to-send folder
std::string ProcessingLijstNaam();  // Processing.bpi in the separate to-send folder, else in Status/
std::string SendedLijstNaam();      // Status/Sended.bpi
std::string AcceptedLijstNaam();    // Status/Accepted.bpi
std::string ArchiveLijstNaam();     // Status/Archive.bpi

// A message id may name a file in a folder only when it has no folder
// separator and no "..": the ids come from files others write.
bool IsVeiligeBerichtNaam(const std::string& naam);

// The first existing send file of the message (id + ".xbrl", ".xml", "" and
// ".edi" in the separate to-send folder, the EDIfact folder and the
// web-service folder); false and an empty path when there is none.
bool ZoekVerzendbestand(const std::string& naam, std::string& pad);
// The first existing send report (".pdf", ".rtf", ".txt", ".htm", ".xml", ".xbrl").
bool ZoekVerzendverslag(const std::string& naam, std::string& pad);
