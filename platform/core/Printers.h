// The printer object of the original platform behind an interface, so the
// print engine reaches it without a window: the printer list and selection,
// orientation and copies, the document, the canvas with its fonts, and the
// measures of the selected printer. Windowless (standard library only); the
// windowing layer installs the printer on Qt PrintSupport, tests a test printer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"

namespace platform {

// A font on a print canvas: family, size in points, style, colour (RGB).
struct TAfdrukFont {
  std::string Naam = "Arial";
  int Grootte = 10;
  bool Vet = false;
  bool Cursief = false;
  bool Onderstreept = false;
  bool VastePitch = false;
  int32_t Kleur = 0;
  bool operator==(const TAfdrukFont&) const = default;
};

// Solid pens only, in copy mode.
struct TAfdrukPen {
  int32_t Kleur = 0;
  int Breedte = 1;
  bool operator==(const TAfdrukPen&) const = default;
};

struct TAfdrukBrush {
  int32_t Kleur = 0xFFFFFF;
  bool Vol = true;  // solid; else clear
  bool operator==(const TAfdrukBrush&) const = default;
};

// Text metrics of the canvas font, in device pixels.
struct TAfdrukMetriek {
  int Hoogte = 0;  // ascent + descent
  int Ascent = 0;
  int Descent = 0;
  int InterneLeading = 0;
  int ExterneLeading = 0;
};

// A picture to print: rows of colours (0x00BBGGRR) from the top left.
struct TAfdrukAfbeelding {
  int Breedte = 0, Hoogte = 0;
  std::vector<uint32_t> Pixels;  // Breedte x Hoogte
};

// A drawing surface of a print device or a page image. Font, pen and brush
// take effect at the next drawing call.
class TAfdrukCanvas {
 public:
  virtual ~TAfdrukCanvas() = default;
  TAfdrukFont Font;
  TAfdrukPen Pen;
  TAfdrukBrush Brush;

  virtual int TextWidth(std::string_view tekst) = 0;
  virtual int TextHeight(std::string_view tekst) = 0;
  // False when the metrics cannot be read.
  virtual bool TextMetrics(TAfdrukMetriek& metriek) = 0;
  // Text with its top left corner at (x, y); a solid brush fills behind it.
  virtual void TextOut(int x, int y, std::string_view tekst) = 0;
  void MoveTo(int x, int y) { pos_ = TPoint{x, y}; }
  // A line from the pen position to (x, y); moves the pen.
  virtual void LineTo(int x, int y) = 0;
  TPoint PenPos() const { return pos_; }
  // The brush over r, right and bottom edge excluded.
  virtual void FillRect(const TRect& r) = 0;
  virtual void Polyline(const std::vector<TPoint>& punten) = 0;
  // The picture stretched into `doel` (source copy); raises EPrinter when the
  // device cannot draw it.
  virtual void TekenAfbeelding(const TRect& doel, const TAfdrukAfbeelding& beeld) = 0;
  virtual TRect ClipRect() = 0;

 protected:
  TPoint pos_;
};

enum TPrinterOrientatie { poPortrait, poLandscape };

// The device measures of the selected printer.
struct TPrinterMaten {
  int ResolutieX = 0, ResolutieY = 0;  // pixels per inch
  int OffsetX = 0, OffsetY = 0;        // unprintable offsets, pixels
  int PaginaBreedte = 0, PaginaHoogte = 0;  // printable page, pixels
};

class TPrinter {
 public:
  virtual ~TPrinter() = default;
  // The printers' names; the PDF printer is one of them.
  virtual std::vector<std::string> Printers() = 0;
  // Reads the system's printer list again; the selection goes back to the
  // default printer.
  virtual void Refresh() = 0;
  // Index in Printers(); -1 when none is selected (no printer installed).
  virtual int PrinterIndex() = 0;
  // -1 selects the default printer.
  virtual void SetPrinterIndex(int index) = 0;
  // The selected printer's name; raises EPrinter when none is selected.
  std::string PrinterNaam();
  // Selects the printer of that name (without regard to case); false when it
  // is not in the list.
  bool KiesPrinter(const std::string& naam);

  virtual bool KanOrientatie() = 0;
  virtual TPrinterOrientatie Orientatie() = 0;
  virtual void SetOrientatie(TPrinterOrientatie o) = 0;
  virtual bool KanKopieen() = 0;
  virtual int Kopieen() = 0;
  virtual void SetKopieen(int n) = 0;
  virtual void SetTitel(const std::string& titel) = 0;
  virtual std::string Titel() = 0;

  // The document on the selected printer; each raises EPrinter on failure.
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
  virtual bool Printing() = 0;
  // The canvas of the running document (measures only outside one).
  virtual TAfdrukCanvas& Canvas() = 0;

  // The font families of the selected printer.
  virtual std::vector<std::string> Fonts() = 0;
  // The measures from a device context of the selected printer; raises when
  // that context cannot be made.
  virtual TPrinterMaten Maten() = 0;
  // A canvas that measures text at the resolution (nothing is drawn).
  virtual std::unique_ptr<TAfdrukCanvas> MeetCanvas(int resolutieX, int resolutieY) = 0;
  // The screen's pixels per inch, for measuring at screen resolution.
  virtual int SchermResolutie() = 0;

  // The printer that writes PDF files, and the file and subject of its next
  // document.
  virtual std::string PdfPrinterNaam() = 0;
  virtual void ZetPdfUitvoer(const std::string& bestand, const std::string& onderwerp) = 0;
};

// The installed printer object; raises EPrinter when none is installed.
TPrinter& Printer();
// Installs the printer object (not owned); nullptr removes it. Returns the
// previous one.
TPrinter* ZetPrinter(TPrinter* printer);

}  // namespace platform
