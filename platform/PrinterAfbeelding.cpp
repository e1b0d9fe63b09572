#include "platform/PrinterAfbeelding.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstdint>

#include "platform/Graphics.h"
#include "platform/QtIntern.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Printers.h"
#include "platform/core/QtEdge.h"

namespace platform {
namespace {

struct Vangst {
  bool aan = false;
  std::string naam;
  int breedte = 0, hoogte = 0;
  std::vector<PrinterAfbeeldingTest::Pagina> paginas;
};
Vangst& Vanger() {
  static Vangst v;
  return v;
}

// The system printer chosen in the printer object, else the default one.
QPrinterInfo GekozenPrinter() {
  try {
    QPrinterInfo gekozen = QPrinterInfo::printerInfo(QStr(Printer().PrinterNaam()));
    if (!gekozen.isNull()) return gekozen;
  } catch (const Exception&) {
  }
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) throw Exception("Er is geen standaardprinter ingesteld");
  return info;
}

}  // namespace

std::string PrinterNaam() {
  if (Vanger().aan) return Vanger().naam;
  try {
    return Printer().PrinterNaam();
  } catch (const Exception&) {
    return std::string();
  }
}

void PrinterPaginaMaat(int& breedte, int& hoogte) {
  if (Vanger().aan) {
    breedte = Vanger().breedte;
    hoogte = Vanger().hoogte;
    return;
  }
  TPrinterMaten maten = Printer().Maten();
  breedte = maten.PaginaBreedte;
  hoogte = maten.PaginaHoogte;
}

void DrukAfbeeldingAf(const TBitmap& beeld, const TRect& doel) {
  if (Vanger().aan) {
    Vanger().paginas.push_back({beeld.Width(), beeld.Height(), doel});
    return;
  }
  TAfdrukAfbeelding kopie;
  kopie.Breedte = beeld.Width();
  kopie.Hoogte = beeld.Height();
  kopie.Pixels.reserve(static_cast<std::size_t>(kopie.Breedte) * static_cast<std::size_t>(std::max(kopie.Hoogte, 0)));
  for (int y = 0; y < beeld.Height(); ++y)
    for (int x = 0; x < beeld.Width(); ++x) kopie.Pixels.push_back(static_cast<uint32_t>(beeld.Pixel(x, y)));
  TPrinter& printer = Printer();
  printer.BeginDoc();
  try {
    printer.Canvas().TekenAfbeelding(doel, kopie);
    printer.EndDoc();
  } catch (...) {
    printer.Abort();
    throw;
  }
}

void DrukPaginasAf(const std::string& titel, int aantal,
                   const std::function<void(int pagina, TCanvas& canvas, int breedte, int hoogte)>& teken,
                   const std::function<void(int pagina, int aantal)>& voortgang) {
  if (Vanger().aan) {
    for (int i = 0; i < aantal; ++i) {
      TBitmap beeld(std::max(1, Vanger().breedte / 10), std::max(1, Vanger().hoogte / 10));
      teken(i, beeld.Canvas(), beeld.Width(), beeld.Height());
      Vanger().paginas.push_back({Vanger().breedte, Vanger().hoogte, Rect(0, 0, Vanger().breedte, Vanger().hoogte)});
      if (voortgang) voortgang(i + 1, aantal);
    }
    return;
  }
  QPrinter printer(GekozenPrinter(), QPrinter::HighResolution);
  printer.setDocName(QStr(titel));
  QRect r = printer.pageLayout().paintRectPixels(printer.resolution());
  QPainter p;
  if (!p.begin(&printer)) throw Exception("De printer kan niet worden geopend");
  TCanvas canvas;
  for (int i = 0; i < aantal; ++i) {
    if (i > 0 && !printer.newPage()) throw Exception("Afdrukken mislukt");
    canvas.KoppelPainter(&p, r.width(), r.height());
    teken(i, canvas, r.width(), r.height());
    canvas.KoppelPainter(nullptr, 0, 0);
    if (voortgang) voortgang(i + 1, aantal);
  }
  if (!p.end()) throw Exception("Afdrukken mislukt");
}

namespace PrinterAfbeeldingTest {
void Vang(bool aan, const std::string& naam, int breedte, int hoogte) {
  Vanger().aan = aan;
  Vanger().naam = naam;
  Vanger().breedte = breedte;
  Vanger().hoogte = hoogte;
}
const std::vector<Pagina>& Gevangen() { return Vanger().paginas; }
void Wis() { Vanger().paginas.clear(); }
}  // namespace PrinterAfbeeldingTest

}  // namespace platform
