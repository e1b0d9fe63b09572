/*
 * Simulates a printer by turning drawing calls into a list of items and printer calls into a list
 * of texts. The printer lends its canvas pointers to its own item list and page counter, so items
 * land directly in `getekend` with the page current at that moment. A measuring canvas gets null
 * pointers instead: it computes text sizes but records nothing. A document runs from BeginDoc to
 * EndDoc or Abort, and NewPage and EndDoc raise outside it.
 */
#include "platform/core/TestPrinter.h"

#include <algorithm>
#include <fstream>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

// A character of s points at r pixels per inch.
int Breedte(const TAfdrukFont& f, int r) { return f.Grootte * r / 144; }
// A 12 point font at 600 pixels per inch is 100 high, and each character 50 wide. The division
// truncates: 10 points at 96 gives 13 high and 6 wide.
int Hoogte(const TAfdrukFont& f, int r) { return f.Grootte * r / 72; }

}  // namespace

int TTestCanvas::TextWidth(std::string_view tekst) { return Breedte(Font, rx_) * static_cast<int>(tekst.size()); }

int TTestCanvas::TextHeight(std::string_view) { return Hoogte(Font, ry_); }

bool TTestCanvas::TextMetrics(TAfdrukMetriek& m) {
  if (!metriekLeesbaar) return false;
  m.Hoogte = Hoogte(Font, ry_);
  m.Ascent = m.Hoogte * 4 / 5;
  // Taken as the remainder, so ascent and descent add up to the height despite rounding: a height
  // of 13 gives 10 and 3.
  m.Descent = m.Hoogte - m.Ascent;
  m.InterneLeading = 0;
  m.ExterneLeading = m.Hoogte / 10;
  return true;
}

TAfdrukItem TTestCanvas::Item(const std::string& soort) {
  TAfdrukItem item;
  item.Soort = soort;
  item.Font = Font;
  item.Pen = Pen;
  item.Brush = Brush;
  // Read through the pointer at drawing time, so an item keeps its page number when NewPage later
  // raises the counter.
  item.Pagina = pagina_ ? *pagina_ : 0;
  return item;
}

void TTestCanvas::TextOut(int x, int y, std::string_view tekst) {
  if (!items_) return;
  TAfdrukItem item = Item("tekst");
  item.X1 = x;
  item.Y1 = y;
  item.X2 = x + TextWidth(tekst);
  item.Y2 = y + TextHeight(tekst);
  item.Tekst = std::string(tekst);
  items_->push_back(item);
}

void TTestCanvas::LineTo(int x, int y) {
  if (items_) {
    TAfdrukItem item = Item("lijn");
    item.X1 = pos_.X;
    item.Y1 = pos_.Y;
    item.X2 = x;
    item.Y2 = y;
    items_->push_back(item);
  }
  // The position moves even when nothing is recorded, so the next line starts where this one
  // ended.
  pos_ = TPoint{x, y};
}

void TTestCanvas::FillRect(const TRect& r) {
  if (!items_) return;
  TAfdrukItem item = Item("vlak");
  item.X1 = r.Left;
  item.Y1 = r.Top;
  item.X2 = r.Right;
  item.Y2 = r.Bottom;
  items_->push_back(item);
}

void TTestCanvas::Polyline(const std::vector<TPoint>& punten) {
  if (!items_) return;
  TAfdrukItem item = Item("polylijn");
  item.Punten = punten;
  items_->push_back(item);
  // A following LineTo continues from the last point; an empty list leaves the position alone.
  if (!punten.empty()) pos_ = punten.back();
}

void TTestCanvas::TekenAfbeelding(const TRect& doel, const TAfdrukAfbeelding& beeld) {
  if (!items_) return;
  TAfdrukItem item = Item("afbeelding");
  item.X1 = doel.Left;
  item.Y1 = doel.Top;
  item.X2 = doel.Right;
  item.Y2 = doel.Bottom;
  item.Punten.push_back(TPoint{beeld.Breedte, beeld.Hoogte});
  items_->push_back(item);
}

TTestPrinter::TTestPrinter() { index_ = standaard; }

std::vector<std::string> TTestPrinter::AlleNamen() const {
  std::vector<std::string> alle = namen;
  // The PDF printer must stay last: IsPdf recognises it by an index equal to the number of
  // `namen`, which is 2 with the two default names.
  alle.push_back("PDFcamp Printer");
  return alle;
}

bool TTestPrinter::IsPdf() const { return index_ == static_cast<int>(namen.size()); }

std::vector<std::string> TTestPrinter::Printers() { return AlleNamen(); }

void TTestPrinter::Refresh() {
  aanroepen.push_back("Refresh");
  for (const std::string& weg : verdwijntBijRefresh) std::erase(namen, weg);
  verdwijntBijRefresh.clear();
  // Only `namen` counts here, not the PDF printer. With two names and default 1, losing one leaves
  // a single name and the default becomes 0; losing both makes it -1. The current choice then
  // returns to the default.
  if (standaard >= static_cast<int>(namen.size())) standaard = namen.empty() ? -1 : 0;
  index_ = standaard;
}

void TTestPrinter::SetPrinterIndex(int index) {
  aanroepen.push_back("SetPrinterIndex " + std::to_string(index));
  // -1 is accepted and selects the default printer, which may itself be -1. The call is recorded
  // before this check, so a refused index also appears in `aanroepen`.
  if (index < -1 || index >= static_cast<int>(AlleNamen().size())) throw EPrinter("Printerindex buiten bereik");
  index_ = index < 0 ? standaard : index;
}

void TTestPrinter::SetOrientatie(TPrinterOrientatie o) {
  aanroepen.push_back(std::string("SetOrientatie ") + (o == poLandscape ? "liggend" : "staand"));
  orientatie_ = o;
}

void TTestPrinter::SetKopieen(int n) {
  aanroepen.push_back("SetKopieen " + std::to_string(n));
  kopieen_ = n;
}

void TTestPrinter::SetTitel(const std::string& titel) {
  aanroepen.push_back("SetTitel " + titel);
  titel_ = titel;
}

void TTestPrinter::BeginDoc() {
  if (index_ < 0) throw EPrinter("Er is geen printer gekozen");
  if (bezig_) throw EPrinter("Er wordt al afgedrukt");
  // Recorded after the checks, so a refused start leaves no entry and keeps the previous
  // document's items.
  aanroepen.push_back("BeginDoc " + AlleNamen()[static_cast<size_t>(index_)]);
  bezig_ = true;
  paginas = 1;
  // Emptied in place, because the canvas keeps a pointer to this same vector between documents.
  getekend.clear();
}

void TTestPrinter::NewPage() {
  if (!bezig_) throw EPrinter("Er wordt niet afgedrukt");
  aanroepen.push_back("NewPage");
  ++paginas;
}

void TTestPrinter::EndDoc() {
  if (!bezig_) throw EPrinter("Er wordt niet afgedrukt");
  aanroepen.push_back("EndDoc");
  bezig_ = false;
  // Only the PDF printer with an output path writes a file. A document with two NewPage calls
  // gives "%PDF-test 3".
  if (IsPdf() && !pdfBestand_.empty()) {
    std::ofstream uit(pdfBestand_, std::ios::binary | std::ios::trunc);
    uit << "%PDF-test " << paginas << "\n";
  }
}

void TTestPrinter::Abort() {
  // Accepted without a running document too. It writes no file, and the items and page count stay
  // for inspection.
  aanroepen.push_back("Abort");
  bezig_ = false;
}

TAfdrukCanvas& TTestPrinter::Canvas() {
  // The canvas is made once and reused, so the resolution and `metriekLeesbaar` count as they
  // stand at the first call; a test sets them before that. The clip rectangle below is renewed on
  // each call.
  if (!canvas_) {
    canvas_ = std::make_unique<TTestCanvas>(maten.ResolutieX, maten.ResolutieY, &getekend, &paginas);
    canvas_->metriekLeesbaar = metriekLeesbaar;
  }
  canvas_->klem = Bounds(0, 0, maten.PaginaBreedte, maten.PaginaHoogte);
  return *canvas_;
}

TPrinterMaten TTestPrinter::Maten() {
  if (index_ < 0) throw EPrinter("Er is geen printer gekozen");
  if (contextFout) throw EPrinter("Geen toegang tot de printer");
  return maten;
}

std::unique_ptr<TAfdrukCanvas> TTestPrinter::MeetCanvas(int resolutieX, int resolutieY) {
  // Without an item list and page counter this canvas only measures, at the resolution asked for.
  auto c = std::make_unique<TTestCanvas>(resolutieX, resolutieY, nullptr, nullptr);
  c->metriekLeesbaar = metriekLeesbaar;
  return c;
}

void TTestPrinter::ZetPdfUitvoer(const std::string& bestand, const std::string& onderwerp) {
  aanroepen.push_back("ZetPdfUitvoer " + bestand + " " + onderwerp);
  pdfBestand_ = bestand;
}

std::vector<std::string> TTestPrinter::Teksten() const {
  std::vector<std::string> t;
  for (const TAfdrukItem& i : getekend)
    if (i.Soort == "tekst") t.push_back(i.Tekst);
  return t;
}

}  // namespace platform
