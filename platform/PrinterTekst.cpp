/*
 * Written text piles up in memory, and only Sluit lays it out line by line on the default printer.
 * A catcher shared by the channels can take the text instead: the constructor needs no default
 * printer while it is on, and Sluit checks it again to choose between catching and printing. The
 * destructor does not print, so the text of a channel that is not closed is dropped.
 */
#include "platform/PrinterTekst.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/QtIntern.h"
#include "platform/core/Exceptions.h"
#include "platform/core/QtEdge.h"

namespace platform {
namespace {

struct Vangst {
  bool aan = false;
  std::string tekst;
};
Vangst& Vanger() {
  static Vangst v;
  return v;
}

}  // namespace

bool HeeftStandaardPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

TPrinterTekstKanaal::TPrinterTekstKanaal(const std::string& lettertype, int punten)
    : lettertype_(lettertype), punten_(punten) {
  if (!Vanger().aan && !HeeftStandaardPrinter())
    throw Exception("Er is geen standaardprinter ingesteld");
}

TPrinterTekstKanaal::~TPrinterTekstKanaal() = default;

void TPrinterTekstKanaal::Schrijf(std::string_view tekst) { tekst_ += tekst; }

void TPrinterTekstKanaal::Sluit() {
  if (gesloten_) return;
  // Set before any printing, so a second call does nothing, even when the first one threw.
  gesloten_ = true;
  if (Vanger().aan) {
    Vanger().tekst += tekst_;
    return;
  }
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  QPainter p;
  if (!p.begin(&printer)) throw Exception("De printer kan niet worden geopend");
  QFont font = NaarQFamilie(lettertype_);
  font.setPointSize(punten_);
  font.setStyleHint(QFont::Monospace);
  p.setFont(font);
  QFontMetrics fm(font, &printer);
  const int hoogte = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  int y = fm.ascent();
  size_t i = 0;
  while (i < tekst_.size()) {
    char c = tekst_[i];
    if (c == '\f') {
      if (!printer.newPage()) throw Exception("Nieuwe pagina mislukt");
      y = fm.ascent();
      ++i;
      continue;
    }
    // A segment runs up to the next line end or form feed. Only '\n' moves y down: "ab\r\n" gives
    // one step, while a lone '\r' lets the next segment start again at x 0 on the same line.
    size_t j = i;
    while (j < tekst_.size() && tekst_[j] != '\r' && tekst_[j] != '\n' && tekst_[j] != '\f') ++j;
    // y is the baseline, so a new page starts once the baseline lies below the printable height.
    if (y > hoogte) {
      if (!printer.newPage()) throw Exception("Nieuwe pagina mislukt");
      y = fm.ascent();
    }
    if (j > i) p.drawText(0, y, QStr(std::string_view(tekst_).substr(i, j - i)));
    if (j < tekst_.size() && tekst_[j] == '\r') ++j;
    if (j < tekst_.size() && tekst_[j] == '\n') {
      ++j;
      y += fm.lineSpacing();
    }
    i = j;
  }
  if (!p.end()) throw Exception("Afdrukken mislukt");
}

namespace PrinterTest {
void Vang(bool aan) { Vanger().aan = aan; }
const std::string& Gevangen() { return Vanger().tekst; }
void Wis() { Vanger().tekst.clear(); }
}  // namespace PrinterTest

}  // namespace platform
