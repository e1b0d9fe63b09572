// What the VA printouts share on the RTF side: the send report written into
// the current in-memory document and copied into the message's report, and
// the export of a printout as a new generated document for the word processor.
#pragma once
#include <functional>
#include <string>

#include "platform/core/StringList.h"

// Raises platform::Exception "RTFprint: verzendverslag niet assigned" without a
// report. Otherwise reads and derives the print settings, empties the page
// header, runs the routine as an RTF job into the current in-memory document
// with `vlag` on, and gives the report that document's lines. `vlag` stays on.
void PrintVerzendverslag(platform::TStringList* verslag, bool& vlag, const std::function<void()>& routine);

// Reads and derives the print settings, clears `vlag` and runs the routine into
// a new document named after the file name without folder and extension. On
// success the document gets the full path and is marked unsaved; true. A job
// that fails (its error shown here, or reported by the output itself) removes
// the document; false. The caller chooses RTF output in memory beforehand.
bool ExporteerNaarRtf(const std::string& bestand, bool& vlag, const std::function<void()>& routine);

// The export's file: the client file's folder with its separator + naam + ".rtf".
std::string RtfExportBestand(const std::string& naam);
