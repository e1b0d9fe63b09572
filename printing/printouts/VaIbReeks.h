// The group of VA income-tax printouts over the client file, started by group
// printing: one client by its list number, or every private client that the
// type filters let through, each a document of its own.
#pragma once
#include <string>

// The type filters of the group ("Alleen ondernemers", "Alleen
// particulieren", "Alleen dga's"); none ticked lets every type through.
extern bool AlleenOndernemers;
extern bool AlleenParticulieren;
extern bool AlleenDgas;

// Whether a client of the type passes the type filters.
bool TypeInVaIbReeks(const std::string& type);

// The print routine of the group, for the job that runs it (VoerAfdrukUit).
// EersteBiljet (VaVpbReeks.h) above 0: list row EersteBiljet is read into Kad
// without lock and printed without address page; below 0: "Sorteernummer kan
// niet kleiner dan 1 zijn." (error notice). 0: every list row is read into Kad
// without lock, its progress in the active dialog's caption ("Inladen van
// VA-gegevens N %", "Afdrukken" again at the end, also after an error); a
// client that passes the filters and is not a company is printed and raises
// DocumentNummer. Records that cannot be read are skipped.
void PrintVaIbReeks();
