// The spreadsheet workbooks of the list dialog: the name-and-address list of
// the whole client list or of the work overview, and the estimate-status
// grid, each in a new workbook of the spreadsheet program left open for the user.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/ExcelApplication.h"
#include "printing/printouts/SchattingStatus.h"
#include "printing/printouts/Werkoverzicht.h"

// The heads of the name-and-address columns; "Status" is the 16th, of the work overview only.
extern const std::array<const char*, 16> NawKoppen;

// Adds a workbook to the linked program and fills it with the records: column
// formats, the header row, one row per record; with `metStatus` the line text
// in column 16. A birth date that is a date becomes a date cell, any other
// text stays text. Refused calls raise platform::EExcelFout.
void VulNawWerkmap(platform::TExcelApplication& excel, const std::vector<TWerkNawRec>& naw, bool metStatus);
// Adds a workbook with the header texts in row 1 and the rows as texts below.
void VulSchattingWerkmap(platform::TExcelApplication& excel, const std::array<std::string, SchatKolommen>& koppen,
                         const std::vector<TLeegVolRec>& rijen);

// Links to the program, fills a workbook as above, shows it and lets go.
void ToonNawWerkmap(const std::vector<TWerkNawRec>& naw, bool metStatus);
void ToonSchattingWerkmap(const std::array<std::string, SchatKolommen>& koppen, const std::vector<TLeegVolRec>& rijen);
