// The full allowance printout of the current client Kad: what the allowance
// send dialog is about to send (the message part of the kind ToeslagSoort)
// followed by the explanation of the four allowance computations, which it
// runs itself. One print routine for the preview, the send report and the
// RTF export.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/StringList.h"

// The printout of Kad, for the job that runs it (VoerAfdrukUit): the address
// page when asked for, the page header, the message part, the computations
// and the four calculation sections.
void PrintToeslagVolledig();

// Whether the printout has a message part for the kind: kinds 6 and 7 always,
// kinds 1 to 4 when that allowance's action is "m", "s", "v" or "w".
bool HeeftToeslagBericht(int32_t soort);

// The normative premium as a formula for the combined test income:
// "4,225% x 22.356 + 13,610% x (30.000 - 22.356)" (two persons with a partner).
std::string NormpremieTekst(bool partner, int32_t inkomen);

// The working hours that the hours of care need: hours / 140 x 100 for day
// care ("d"), hours / 70 x 100 for other care, rounded up.
int32_t BenodigdeWerkuren(int32_t uren, const std::string& soort);

// The send report of Kad into the report's lines (RTF); raises
// "RTFprint: verzendverslag niet assigned" without a report.
void PrintToeslagVerzendverslag(platform::TStringList* verslag);
// The printout of Kad as the generated document "TO2022_" + BSN in the client
// file's folder; false when the job failed (shown, the document removed).
bool ExporteerToeslagRtf();
// "TO" + "2022" + "_" + the BSN as stored + ".rtf" in the client file's folder.
std::string ToeslagExportBestand();
