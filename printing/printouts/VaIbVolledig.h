// The full printout of a client's request for (a change of) the provisional
// income-tax assessment, "2022 Verzoek of wijziging voorlopige aanslag
// IB/PVV/ZVW": one print routine for the preview, the send report and the RTF
// export. It computes the client's VA figures first, so it works on the
// current client Kad.
#pragma once
#include <string>

#include "platform/core/ShortString.h"
#include "platform/core/StringList.h"

// True only while the send report is printed; the page header and the
// computation sections read it.
extern bool VerzendverslagIb;
// The shared subtitle of the VA printouts' title (group printing puts the
// date in it); empty otherwise.
extern platform::ShortString<40> VaRapportOndertitel;

// The printout of Kad, for the job that runs it (VoerAfdrukUit): the address
// page when asked for, BerekenVa, the page header, the title and the sections
// of the section table in their order.
void PrintVaIbVolledig();

// The page header line: "pag. ###" and the print date, or the date the
// request was placed in the send file.
std::string VaIbPaginaKop();

// The send report of Kad into the report's lines (RTF); raises without a report.
void PrintVaIbVerzendverslag(platform::TStringList* verslag);
// The printout of Kad as the generated document "VA2022_" + BSN in the client
// file's folder; false when the job failed (shown).
bool ExporteerVaIbRtf();
// "VA" + "2022" + "_" + the BSN as stored + ".rtf" in the client file's folder.
std::string VaIbExportBestand();
