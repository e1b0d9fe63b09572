// The estimate form for the provisional corporate-tax assessment of a company,
// "VA Vennootschapsbelasting 2022(2022/2023)": one print routine for the
// preview, the send report and the RTF export. Its values stand in shaded
// fields and its lines carry the form's letters a to j.
#pragma once
#include <string>

#include "platform/core/StringList.h"
#include "store/record/KadRecord.h"

// True only while the send report is printed: the form then says when it was
// placed in the send file instead of the print date.
extern bool VerzendverslagVpb;

// The form of the client, for the job that runs it (VoerAfdrukUit).
void PrintVaVpbFormulier(const TKadConstView& klant);

// The send report of the current client Kad into the report's lines (RTF);
// raises without a report.
void PrintVaVpbVerzendverslag(platform::TStringList* verslag);
// The form of Kad as the generated document "VaVpbVaVpb2022_" + fiscal number
// in the client file's folder; false when the job failed (shown).
bool ExporteerVaVpbRtf();
// "VaVpb" + "VaVpb2022" + "_" + the fiscal number as stored + ".rtf" in the
// client file's folder.
std::string VaVpbExportBestand(const TKadConstView& klant);

// Start-up of the VA printouts: the report column layout of every report of
// the system (ZetKolommen(43, 55, 67, 75, 77)), the batch's record range 0 to
// 0, and the tax-office filter, the kind filter and the shared report
// subtitle empty. The program's start-up calls it once.
void StartVaAfdrukken();
