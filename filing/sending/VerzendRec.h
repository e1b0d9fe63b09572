// The message record TVerzendRec that every sender fills before a message is
// placed in the sending module's outbox, and the message identifications.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DatumTijd.h"
#include "platform/core/ShortString.h"

// Texts are short strings of up to 255 characters; a new record is all empty.
struct TVerzendRec {
  platform::ShortString<255> BerichtID;
  platform::ShortString<255> FiNummer;
  int32_t Jaar = 0;
  int32_t Soort = 0;  // 0: derived from ProgramID when placed
  int32_t Periode = 0;
  int32_t Periodenummer = 0;
  int32_t Runnummer = 0;
  platform::ShortString<255> VerzendMedium;  // one character used
  int32_t KlantAkkoordVia = 0;
  platform::ShortString<255> BerichtIDPartner;
  platform::ShortString<255> Achternaam;
  platform::ShortString<255> Naam;
  platform::ShortString<255> Bestandsnaam;
  int32_t ProgramID = 0;
  platform::TDateTime AanmaakMoment = 0;
  int32_t verzendStatus = 0;  // 100: waiting list; 10: a status file with the database version
  platform::ShortString<255> Extra;       // copied to the status record at 612
  platform::ShortString<255> GebruikPin;  // "j" when a PIN is used
};

// The register kinds of verzendStatus.
enum : int32_t { VerzendViaStatusBestand = 10, VerzendViaWachtlijst = 100 };

// Kinds of message identification.
enum : int32_t { BerichtIdUitstel = 0, BerichtIdVa = 3, BerichtIdAanwijsposten = 5, BerichtIdUzgb = 6 };

// Builds a message identification; with `ophogen` the sequence number is
// raised by 1 first. An unknown kind gives an empty id.
void MakeMessageId(int32_t soort, const std::string& prefix, int32_t& volgnummer, std::string& id,
                   const std::string& extra, bool ophogen);
// Only letters A-Z and a-z, digits, "-" and "_" (an empty id is valid).
bool IsValidMessageId(const std::string& id);
