/*
 * Collects a workbook in memory and turns it into an .xlsx file when it is first shown. The calls
 * go in order: Connect, WorkbooksAdd, then the setters for columns and cells in any order, then
 * SetVisible, which has Schrijf write the file and hands it to the desktop's program. The setters
 * check their arguments first and then reach the newest workbook through Actief, which raises when
 * there is no link or no workbook. Rows and columns are 1-based in the calls and 0-based in the
 * stored maps and the library.
 */
#include "platform/core/ExcelApplication.h"

#include <stdlib.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstring>
#include <tuple>

#include "platform/core/Cp1252.h"
#include "platform/core/Shell.h"
#include "platform/core/SpecialFolders.h"

namespace platform {

namespace {

// A new, empty file of the temporary folder, made exclusively.
std::string NieuwBestand() {
  std::string sjabloon = TempMap() + "/Werkmap-XXXXXX.xlsx";
  // The 5 is the length of ".xlsx", which mkstemps leaves in place while it fills in the X's
  // within `sjabloon` itself.
  int fd = mkstemps(sjabloon.data(), 5);
  if (fd < 0) throw EExcelFout("Geen nieuw bestand in " + TempMap() + ": " + std::strerror(errno));
  close(fd);
  return sjabloon;
}

void Controleer(lxw_error fout, const char* wat) {
  if (fout != LXW_NO_ERROR) throw EExcelFout(std::string(wat) + ": " + lxw_strerror(fout));
}

// The cell formats of one workbook, one per kind of cell and column.
class TOpmaken {
 public:
  explicit TOpmaken(lxw_workbook* boek) : boek_(boek) {}
  // Null for a plain cell of a plain column.
  lxw_format* Geef(bool tekst, int uitlijning, bool datum) {
    if (!tekst && uitlijning == xlHAlignGeneral && !datum) return nullptr;
    // Cells with the same three properties share one format. The workbook owns the formats and
    // frees them on closing, so this cache must not be used after workbook_close.
    auto sleutel = std::make_tuple(tekst, uitlijning, datum);
    auto it = opmaken_.find(sleutel);
    if (it != opmaken_.end()) return it->second;
    lxw_format* f = workbook_add_format(boek_);
    if (!f) throw EExcelFout("Opmaak kan niet worden aangemaakt");
    if (datum) format_set_num_format(f, "dd-mm-yyyy");
    else if (tekst) format_set_num_format(f, "@");
    switch (uitlijning) {
      case xlHAlignLeft: format_set_align(f, LXW_ALIGN_LEFT); break;
      case xlHAlignCenter: format_set_align(f, LXW_ALIGN_CENTER); break;
      case xlHAlignRight: format_set_align(f, LXW_ALIGN_RIGHT); break;
      default: break;
    }
    opmaken_[sleutel] = f;
    return f;
  }

 private:
  lxw_workbook* boek_;
  std::map<std::tuple<bool, int, bool>, lxw_format*> opmaken_;
};

}  // namespace

void TExcelApplication::Connect() { verbonden_ = true; }

void TExcelApplication::Disconnect() {
  verbonden_ = false;
  werkmappen_.clear();
}

void TExcelApplication::WorkbooksAdd() {
  if (!verbonden_) throw EExcelFout("Geen verbinding met het rekenblad");
  werkmappen_.emplace_back();
}

// Only the last workbook can be reached; earlier ones stay in the list until Disconnect. The
// reference holds until that list changes, since adding a workbook may move the others.
TExcelApplication::Werkmap& TExcelApplication::Actief() {
  if (!verbonden_) throw EExcelFout("Geen verbinding met het rekenblad");
  if (werkmappen_.empty()) throw EExcelFout("Er is geen werkmap geopend");
  return werkmappen_.back();
}

void TExcelApplication::ControleerKolom(int kolom) {
  if (kolom < 1 || kolom > ExcelMaxKolommen) throw EExcelFout("Kolom " + std::to_string(kolom) + " bestaat niet");
}

void TExcelApplication::ControleerCel(int rij, int kolom) {
  if (rij < 1 || rij > ExcelMaxRijen) throw EExcelFout("Rij " + std::to_string(rij) + " bestaat niet");
  ControleerKolom(kolom);
}

void TExcelApplication::ZetKolomTekstOpmaak(int kolom) {
  ControleerKolom(kolom);
  Actief().kolommen[kolom - 1].tekst = true;
}

void TExcelApplication::ZetKolomUitlijning(int kolom, int uitlijning) {
  ControleerKolom(kolom);
  if (uitlijning != xlHAlignGeneral && uitlijning != xlHAlignLeft && uitlijning != xlHAlignCenter &&
      uitlijning != xlHAlignRight)
    throw EExcelFout("Onbekende uitlijning " + std::to_string(uitlijning));
  Actief().kolommen[kolom - 1].uitlijning = uitlijning;
}

void TExcelApplication::ZetKolomBreedte(int kolom, double breedte) {
  ControleerKolom(kolom);
  // Written as a negation so that NaN is refused too. Negative widths must stay out because -1
  // marks the standard width.
  if (!(breedte >= 0 && breedte <= 255)) throw EExcelFout("Ongeldige kolombreedte");
  Actief().kolommen[kolom - 1].breedte = breedte;
}

void TExcelApplication::ZetCel(int rij, int kolom, const std::string& tekst) {
  ControleerCel(rij, kolom);
  Werkmap& m = Actief();
  if (tekst.empty()) {
    m.cellen.erase({rij - 1, kolom - 1});
    return;
  }
  // Replaces the whole cell, so a date that stood here is gone. The library expects UTF-8.
  m.cellen[{rij - 1, kolom - 1}] = Cel{false, Cp1252NaarUtf8(tekst), 0};
}

// Day 61 is 1 March 1900 in both counts; before it they differ, because the sheet counts a 29
// February 1900 that never was. The upper bound lets 31 December 9999 (2958465) through with any
// time of day. NaN fails the test as well.
void TExcelApplication::ZetCelDatum(int rij, int kolom, TDateTime datum) {
  ControleerCel(rij, kolom);
  // The sheet's day numbers count as the platform's from 1 March 1900 on.
  if (!(datum >= 61 && datum < 2958466)) throw EExcelFout("Ongeldige datum");
  Actief().cellen[{rij - 1, kolom - 1}] = Cel{true, {}, datum};
}

void TExcelApplication::SetVisible(bool zichtbaar) {
  // Returns before Actief, so hiding does not raise even without a link or workbook.
  if (!zichtbaar) return;
  Werkmap& m = Actief();
  // Cells changed after this first writing do not reach the file. If writing fails `bestand` stays
  // empty and the next call writes anew; if only the opening fails, the next call reuses the file.
  if (m.bestand.empty()) Schrijf(m);
  if (int fout = OpenMetOpener(m.bestand, true))
    throw EExcelFout("Het programma voor " + m.bestand + " kan niet worden gestart (fout " + std::to_string(fout) +
                     ")");
}

const std::string& TExcelApplication::Bestand() const {
  static const std::string leeg;
  return werkmappen_.empty() ? leeg : werkmappen_.back().bestand;
}

void TExcelApplication::Schrijf(Werkmap& m) {
  const std::string pad = NieuwBestand();
  std::string tmp = TempMap();
  lxw_workbook_options opties{};
  opties.tmpdir = tmp.data();
  lxw_workbook* boek = workbook_new_opt(pad.c_str(), &opties);
  if (!boek) {
    unlink(pad.c_str());
    throw EExcelFout("Werkmap " + pad + " kan niet worden aangemaakt");
  }
  try {
    lxw_worksheet* blad = workbook_add_worksheet(boek, nullptr);
    if (!blad) throw EExcelFout("Werkblad kan niet worden aangemaakt");
    TOpmaken opmaken(boek);
    // A cell's own format replaces that of its column, so each cell must be given its column's
    // properties again.
    auto kolomVan = [&](int k) {
      auto it = m.kolommen.find(k);
      return it == m.kolommen.end() ? Kolom{} : it->second;
    };
    for (const auto& [k, kol] : m.kolommen) {
      // The column call always sets a width, so a column with only a format gets the library's
      // default.
      const double breedte = kol.breedte < 0 ? LXW_DEF_COL_WIDTH : kol.breedte;
      Controleer(worksheet_set_column(blad, static_cast<lxw_col_t>(k), static_cast<lxw_col_t>(k), breedte,
                                      opmaken.Geef(kol.tekst, kol.uitlijning, false)),
                 "Kolom");
    }
    for (const auto& [plaats, cel] : m.cellen) {
      const Kolom kol = kolomVan(plaats.second);
      const auto r = static_cast<lxw_row_t>(plaats.first);
      const auto c = static_cast<lxw_col_t>(plaats.second);
      if (cel.datum)
        Controleer(worksheet_write_number(blad, r, c, cel.waarde, opmaken.Geef(false, kol.uitlijning, true)), "Cel");
      else
        Controleer(worksheet_write_string(blad, r, c, cel.tekst.c_str(), opmaken.Geef(kol.tekst, kol.uitlijning, false)),
                   "Cel");
    }
  } catch (...) {
    // Closing is also what frees the workbook, and it may still write the file, so the unlink
    // comes after it.
    workbook_close(boek);
    unlink(pad.c_str());
    throw;
  }
  // Outside the try, because the handler closes as well and a workbook may be closed only once.
  lxw_error fout = workbook_close(boek);
  if (fout != LXW_NO_ERROR) {
    unlink(pad.c_str());
    throw EExcelFout("Werkmap " + pad + " kan niet worden geschreven: " + lxw_strerror(fout));
  }
  // Set last: a filled name means that the file was written completely.
  m.bestand = pad;
}

}  // namespace platform
