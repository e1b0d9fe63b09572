// The printed client list and the single-column address labels of the list
// dialog: the texts of their header, lines and labels as plain functions over
// the selection and a client record, and the two print jobs on the report
// engine over the selection's record loop.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "printing/printouts/LijstSelectie.h"
#include "store/record/KadRecord.h"

struct TLijstKolom {
  const char* Kop;
  int Breedte;
};
// The head and width of each column of the column choice, in its order.
extern const std::array<TLijstKolom, LijstKolommen> LijstKolomTabel;

// The content of column kolom (1..15) of the record, not yet padded.
std::string LijstKolomTekst(int kolom, const TKadConstView& record);
// The selection line "Selectie op: " with the active criteria and types.
std::string SelectieRegelTekst(const TLijstSelectie& selectie);
// "Sort_Rec  " and the heads of the chosen columns, the last character dropped.
std::string LijstKolomKoppen();
// Position and record number in 5 characters each, then the chosen columns.
std::string LijstRegelTekst(int32_t positie, int32_t recordNummer, const TKadConstView& record);
// The chosen columns of the record as fields of their widths, in column order.
std::string LijstKolomVelden(const TKadConstView& record);
// The office's two name lines as one line.
std::string KantoorRegelTekst();
// The lines of one label: five, or the label height when it is more.
std::vector<std::string> EtiketRegels(const TKadConstView& record, int32_t hoogte);

// The page header of the list.
void DrukLijstKop();
// The client list as one print job on the current output kind.
void DrukLijst();
// The labels as one print job, portrait.
void DrukEtiketten();
