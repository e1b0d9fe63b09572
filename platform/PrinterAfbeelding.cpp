#include "platform/PrinterAfbeelding.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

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

QPrinterInfo StandaardPrinter() {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) throw Exception("Er is geen standaardprinter ingesteld");
  return info;
}

}  // namespace

std::string PrinterNaam() {
  if (Vanger().aan) return Vanger().naam;
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  return info.isNull() ? std::string() : StdStr(info.printerName());
}

void PrinterPaginaMaat(int& breedte, int& hoogte) {
  if (Vanger().aan) {
    breedte = Vanger().breedte;
    hoogte = Vanger().hoogte;
    return;
  }
  QPrinter printer(StandaardPrinter(), QPrinter::HighResolution);
  QRect r = printer.pageLayout().paintRectPixels(printer.resolution());
  breedte = r.width();
  hoogte = r.height();
}

void DrukAfbeeldingAf(const TBitmap& beeld, const TRect& doel) {
  if (Vanger().aan) {
    Vanger().paginas.push_back({beeld.Width(), beeld.Height(), doel});
    return;
  }
  QImage kopie(beeld.Width(), beeld.Height(), QImage::Format_RGB32);
  for (int y = 0; y < beeld.Height(); ++y)
    for (int x = 0; x < beeld.Width(); ++x) kopie.setPixelColor(x, y, NaarQColor(beeld.Pixel(x, y)));
  QPrinter printer(StandaardPrinter(), QPrinter::HighResolution);
  QPainter p;
  if (!p.begin(&printer)) throw Exception("De printer kan niet worden geopend");
  p.drawImage(QRect(doel.Left, doel.Top, doel.Right - doel.Left, doel.Bottom - doel.Top), kopie);
  if (!p.end()) throw Exception("Afdrukken mislukt");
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
  QPrinter printer(StandaardPrinter(), QPrinter::HighResolution);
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
