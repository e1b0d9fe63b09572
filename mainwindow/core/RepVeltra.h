// The special repairs of the client file, without windows: the client numbers
// taken once more from last year's client file "UitSchat.20" (clients matched
// by BSN), and the return-sent dates repaired from the sending module's
// status lists. The user is reached through the feedback service.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/StringList.h"

inline constexpr const char* VorigJaarSectie = "Quilor2021Veltra";

// Last year's client-file folder from the settings (section
// "Quilor2021Veltra", key "Dir_Uitstel") with a trailing "/" into
// UitstelMapVorigJaar. A failure is shown ("Fout bij lezen uit Ini-bestand: ")
// and leaves the folder empty.
void LeesMapVorigJaar();

// The counts of a run of "Overnemen".
struct TOverneemTelling {
  int32_t Gedaan = 0;
  int32_t Mislukt = 0;
};

// "Overnemen" after the user's yes: every record of last year's file whose
// BSN is found in this year's file gives that record its client number. Runs
// only when last year's folder is set and its file can be opened and no one
// else has the client file open; the whole-file lock is held for the run.
// Last year's records without a BSN are passed over. `regels` gets a line per
// failure; `toon` the counts after each record. Afterwards, also after an
// error, the index is rebuilt with row 0 current (HerbouwIndex). False when it
// did not start or failed.
bool NeemKlantNummersOver(platform::TStringList& regels, TOverneemTelling& telling,
                          const std::function<void(const TOverneemTelling&)>& toon = {});

// Clears the return-sent dates before 1 January 2011, one record lock at a
// time; `regels` gets a line per cleared date and per record in use. With
// toonResultaat the lines are shown (or "Er zijn geen records aangepast").
// False, with nothing changed, when someone else has the client file open;
// false after a reported error.
bool VerzDatLeegMaken(bool toonResultaat, platform::TStringList& regels);

// "repareren": VerzDatLeegMaken, then the send dates cleared and applied
// again from the status lists with the client file closed; the file is opened
// again afterwards. False when it stopped before the status lists.
bool HerstelVerzendData(platform::TStringList& regels);
