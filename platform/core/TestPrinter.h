// A printer for tests: fixed printers, fonts and measures, and fixed text
// metrics (a character of s points at r pixels per inch is s x r / 144 wide
// and s x r / 72 high, a tenth of that external leading). It records every
// call and every drawn item; printing to its PDF printer writes a small file.
// Windowless.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Printers.h"

namespace platform {

// One drawn item: "tekst", "lijn", "vlak", "polylijn" or "afbeelding" (its
// size in Punten[0]), with the canvas state.
struct TAfdrukItem {
  std::string Soort;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::string Tekst;
  std::vector<TPoint> Punten;
  TAfdrukFont Font;
  TAfdrukPen Pen;
  TAfdrukBrush Brush;
  int Pagina = 0;  // 1-based page of the document
};

class TTestCanvas : public TAfdrukCanvas {
 public:
  TTestCanvas(int resolutieX, int resolutieY, std::vector<TAfdrukItem>* items, const int* pagina)
      : rx_(resolutieX), ry_(resolutieY), items_(items), pagina_(pagina) {}
  int TextWidth(std::string_view tekst) override;
  int TextHeight(std::string_view tekst) override;
  bool TextMetrics(TAfdrukMetriek& metriek) override;
  void TextOut(int x, int y, std::string_view tekst) override;
  void LineTo(int x, int y) override;
  void FillRect(const TRect& r) override;
  void Polyline(const std::vector<TPoint>& punten) override;
  void TekenAfbeelding(const TRect& doel, const TAfdrukAfbeelding& beeld) override;
  TRect ClipRect() override { return klem; }
  TRect klem;
  bool metriekLeesbaar = true;

 private:
  TAfdrukItem Item(const std::string& soort);
  int rx_, ry_;
  std::vector<TAfdrukItem>* items_;
  const int* pagina_;
};

class TTestPrinter : public TPrinter {
 public:
  TTestPrinter();
  // Set up by the test.
  std::vector<std::string> namen{"Testprinter", "Tweede printer"};
  int standaard = 0;                 // index of the default printer, -1 none
  std::vector<std::string> fonts{"Arial", "Courier New", "Times New Roman"};
  TPrinterMaten maten{600, 600, 50, 60, 4800, 6600};
  bool contextFout = false;          // Maten() raises
  bool orientatieMogelijk = true, kopieenMogelijk = true;
  int schermResolutie = 96;
  bool metriekLeesbaar = true;
  // Names dropped from the list at the next Refresh (a vanished printer).
  std::vector<std::string> verdwijntBijRefresh;

  // What happened.
  std::vector<std::string> aanroepen;
  std::vector<TAfdrukItem> getekend;
  int paginas = 0;  // pages of the last or running document

  std::vector<std::string> Printers() override;
  void Refresh() override;
  int PrinterIndex() override { return index_; }
  void SetPrinterIndex(int index) override;
  bool KanOrientatie() override { return orientatieMogelijk; }
  TPrinterOrientatie Orientatie() override { return orientatie_; }
  void SetOrientatie(TPrinterOrientatie o) override;
  bool KanKopieen() override { return kopieenMogelijk; }
  int Kopieen() override { return kopieen_; }
  void SetKopieen(int n) override;
  void SetTitel(const std::string& titel) override;
  std::string Titel() override { return titel_; }
  void BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() override { return bezig_; }
  TAfdrukCanvas& Canvas() override;
  std::vector<std::string> Fonts() override { return fonts; }
  TPrinterMaten Maten() override;
  std::unique_ptr<TAfdrukCanvas> MeetCanvas(int resolutieX, int resolutieY) override;
  int SchermResolutie() override { return schermResolutie; }
  std::string PdfPrinterNaam() override { return "PDFcamp Printer"; }
  void ZetPdfUitvoer(const std::string& bestand, const std::string& onderwerp) override;

  // The texts drawn, in order.
  std::vector<std::string> Teksten() const;

 private:
  std::vector<std::string> AlleNamen() const;
  bool IsPdf() const;
  int index_ = 0;
  TPrinterOrientatie orientatie_ = poPortrait;
  int kopieen_ = 1;
  std::string titel_;
  bool bezig_ = false;
  std::string pdfBestand_;
  std::unique_ptr<TTestCanvas> canvas_;
};

}  // namespace platform
