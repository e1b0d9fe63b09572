// The printout of a van declaration (exclusively business use of a delivery
// van): one print routine for the preview and, in send-report mode, for the
// RTF send report of the message.
#pragma once
#include <string>

#include "platform/core/StringList.h"
#include "store/record/KadRecord.h"

// True while the send report is printed: the printout then says when it was
// placed in the send file instead of the print date.
extern bool VerzendverslagUzgb;

// The column at which the label-value lines put their values and the office
// block its lines.
inline constexpr int UzgbLabelKolom = 35;

// The reason of a withdrawal as the printout names it for the van user.
std::string UzgbRedenTekst(const std::string& reden, const std::string& gebruiker);

// The declaration of the client, for the job that runs it (VoerAfdrukUit).
void PrintUzgbAfdruk(const TKadConstView& klant);

// The send report of the record into the report's lines (RTF); raises
// platform::Exception "RTFprint: verzendverslag niet assigned" without a
// report. Leaves VerzendverslagUzgb on; the caller switches it off.
void PrintUzgbVerzendverslag(const TKadConstView& klant, platform::TStringList* verslag);
