/*
 * Print jobs are drawn with one QPainter, on a QPrinter for a system printer or on a QPdfWriter
 * for the extra PDF entry that closes the printer list. BeginDoc makes the device for the chosen
 * index, starts the painter and wraps it in a canvas; NewPage and EndDoc need that active painter,
 * and EndDoc or Abort takes everything down again. Outside a job, Canvas hands out a canvas that
 * measures text at the printer's resolution but draws nothing. The list of system printers comes
 * from a replaceable source that is read at each Refresh.
 */
#include "platform/QtPrinter.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/core/Printers.h"
#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"
#include "platform/SchermMaten.h"

namespace platform {
namespace {

const char* const PdfNaam = "PDFcamp Printer";
constexpr int PdfResolutie = 600;
// 100 * 25.4 / 600 is about 4.23 mm, because the page layout takes its margins in millimetres.
constexpr double PdfMargeMm = 100 * 25.4 / PdfResolutie;  // 100 pixels at 600 dpi

QColor Kleur(int32_t c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A canvas on a painter; the painter's device gives the resolution.
class TQtCanvas : public TAfdrukCanvas {
 public:
  explicit TQtCanvas(QPainter* p) : p_(p) {}
  QFont QtFont() const {
    QFont f = NaarQFamilie(Font.Naam);
    // Qt accepts only point sizes above zero, so smaller values become 1.
    f.setPointSize(std::max(Font.Grootte, 1));
    f.setBold(Font.Vet);
    f.setItalic(Font.Cursief);
    f.setUnderline(Font.Onderstreept);
    if (Font.VastePitch) f.setFixedPitch(true);
    return f;
  }
  // Measuring against the painter's device turns point sizes into pixels of that device, so widths
  // and heights fit the coordinates used for drawing.
  QFontMetrics Meter() const { return QFontMetrics(QtFont(), p_->device()); }
  int TextWidth(std::string_view t) override { return Meter().horizontalAdvance(QStr(t)); }
  int TextHeight(std::string_view) override { return Meter().height(); }
  bool TextMetrics(TAfdrukMetriek& m) override {
    QFontMetrics fm = Meter();
    m.Hoogte = fm.height();
    m.Ascent = fm.ascent();
    m.Descent = fm.descent();
    // QFontMetrics gives a height of ascent plus descent and no separate internal leading, so it
    // is reported as 0. Its leading can be negative for some fonts, hence the floor of 0 below.
    m.InterneLeading = 0;
    m.ExterneLeading = std::max(fm.leading(), 0);
    return true;
  }
  // The point (x, y) is the top left of the text, while Qt draws from the baseline; the ascent
  // makes up the difference. A filled brush first paints the text's box, so that must come before
  // the text itself.
  void TextOut(int x, int y, std::string_view t) override {
    QString s = QStr(t);
    QFontMetrics fm = Meter();
    if (Brush.Vol) p_->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), Kleur(Brush.Kleur));
    p_->setFont(QtFont());
    p_->setPen(Kleur(Font.Kleur));
    p_->drawText(x, y + fm.ascent(), s);
  }
  // Draws from the current position and leaves it at the end point, so successive calls join up. A
  // pen width below 1 is drawn as 1, since width 0 means a cosmetic pen in Qt.
  void LineTo(int x, int y) override {
    p_->setPen(QPen(Kleur(Pen.Kleur), std::max(Pen.Breedte, 1), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p_->drawLine(pos_.X, pos_.Y, x, y);
    pos_ = TPoint{x, y};
  }
  void FillRect(const TRect& r) override {
    p_->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), Kleur(Brush.Kleur));
  }
  void Polyline(const std::vector<TPoint>& punten) override {
    if (punten.empty()) return;
    p_->setPen(QPen(Kleur(Pen.Kleur), std::max(Pen.Breedte, 1), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPolygon poly;
    for (const TPoint& q : punten) poly << QPoint(q.X, q.Y);
    p_->drawPolyline(poly);
    // The current position moves to the last point, so a following LineTo continues from there.
    pos_ = punten.back();
  }
  void TekenAfbeelding(const TRect& doel, const TAfdrukAfbeelding& beeld) override {
    // The pixel count must match the size exactly, as the loops below index Pixels by row and
    // column without further checks.
    if (beeld.Breedte <= 0 || beeld.Hoogte <= 0 ||
        beeld.Pixels.size() != static_cast<std::size_t>(beeld.Breedte) * static_cast<std::size_t>(beeld.Hoogte))
      throw EPrinter("Ongeldige afbeelding");
    QImage kopie(beeld.Breedte, beeld.Hoogte, QImage::Format_RGB32);
    for (int y = 0; y < beeld.Hoogte; ++y) {
      auto* regel = reinterpret_cast<QRgb*>(kopie.scanLine(y));
      for (int x = 0; x < beeld.Breedte; ++x) {
        const uint32_t c = beeld.Pixels[static_cast<std::size_t>(y) * beeld.Breedte + x];
        // Red sits in the lowest byte of a source pixel and blue in the third, the reverse of
        // QRgb: 0x0000FF becomes pure red.
        regel[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
      }
    }
    // The picture replaces what lies under it instead of being blended; afterwards the mode goes
    // back to the normal one for later drawing.
    p_->setCompositionMode(QPainter::CompositionMode_Source);
    p_->drawImage(QRect(doel.Left, doel.Top, doel.Width(), doel.Height()), kopie);
    p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  TRect ClipRect() override {
    QRect r = p_->hasClipping() ? p_->clipBoundingRect().toRect()
                                : QRect(0, 0, p_->device()->width(), p_->device()->height());
    return Bounds(r.x(), r.y(), r.width(), r.height());
  }

 private:
  QPainter* p_;
};

// A canvas on a one-pixel image of the resolution; it only measures.
class TMeetCanvas : public TQtCanvas {
 public:
  // The base gets the address of painter_ before that member is constructed, which works because
  // it only stores the pointer. The painter starts in the body, once the image has its resolution.
  TMeetCanvas(int rx, int ry) : TQtCanvas(&painter_), beeld_(1, 1, QImage::Format_RGB32) {
    // Qt wants dots per metre: 600 dpi / 0.0254 gives 23622 after rounding.
    beeld_.setDotsPerMeterX(static_cast<int>(std::lround(rx / 0.0254)));
    beeld_.setDotsPerMeterY(static_cast<int>(std::lround(ry / 0.0254)));
    painter_.begin(&beeld_);
  }
  // beeld_ is declared after painter_ and so is destroyed first; the painter has to let go of the
  // image before that.
  ~TMeetCanvas() override { painter_.end(); }
  void TextOut(int, int, std::string_view) override {}
  // Nothing is drawn, but the position still moves as it does on a real canvas.
  void LineTo(int x, int y) override { pos_ = TPoint{x, y}; }
  void FillRect(const TRect&) override {}
  void Polyline(const std::vector<TPoint>&) override {}
  void TekenAfbeelding(const TRect&, const TAfdrukAfbeelding&) override {}

 private:
  QPainter painter_;
  QImage beeld_;
};

QPageLayout PdfIndeling(TPrinterOrientatie o) {
  return QPageLayout(QPageSize(QPageSize::A4), o == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(PdfMargeMm, PdfMargeMm, PdfMargeMm, PdfMargeMm), QPageLayout::Millimeter);
}

// Holds the replacement source; while it is empty, LeesSysteemPrinters asks Qt for the printers.
std::function<TSysteemPrinters()>& SysteemBron() {
  static std::function<TSysteemPrinters()> bron;
  return bron;
}

TSysteemPrinters LeesSysteemPrinters() {
  if (SysteemBron()) return SysteemBron()();
  TSysteemPrinters s;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) s.Namen.push_back(StdStr(n));
  s.Standaard = StdStr(QPrinterInfo::defaultPrinterName());
  return s;
}

class TQtPrinter : public TPrinter {
 public:
  TQtPrinter() { Refresh(); }

  std::vector<std::string> Printers() override {
    std::vector<std::string> lijst = namen_;
    lijst.push_back(PdfNaam);
    return lijst;
  }
  // Reads the printers again and drops the earlier choice. The system's default is chosen when its
  // name is in the list, otherwise the first printer. With no system printers the index becomes 0,
  // which equals namen_.size() and therefore means the PDF printer.
  void Refresh() override {
    VerzekerApplicatie();
    const TSysteemPrinters systeem = LeesSysteemPrinters();
    namen_ = systeem.Namen;
    index_ = -1;
    for (size_t i = 0; i < namen_.size(); ++i)
      if (namen_[i] == systeem.Standaard) index_ = static_cast<int>(i);
    if (index_ < 0 && !namen_.empty()) index_ = 0;
    // Without a system printer the program's own PDF printer is the chosen one.
    if (index_ < 0) index_ = static_cast<int>(namen_.size());
  }
  int PrinterIndex() override { return index_; }
  // -1 goes back to the default choice through Refresh. The index equal to namen_.size() is valid
  // too: with two system printers, 0 and 1 are those and 2 is the PDF printer.
  void SetPrinterIndex(int index) override {
    if (index == -1) {
      Refresh();
      return;
    }
    if (index < 0 || index > static_cast<int>(namen_.size())) throw EPrinter("Printerindex buiten bereik");
    index_ = index;
  }
  bool KanOrientatie() override { return true; }
  TPrinterOrientatie Orientatie() override { return orientatie_; }
  void SetOrientatie(TPrinterOrientatie o) override { orientatie_ = o; }
  bool KanKopieen() override { return !IsPdf(); }
  int Kopieen() override { return kopieen_; }
  void SetKopieen(int n) override { kopieen_ = std::max(n, 1); }
  void SetTitel(const std::string& t) override { titel_ = t; }
  std::string Titel() override { return titel_; }

  // Copies, orientation, title and PDF file name are read here, so they must be set before the job
  // starts; the PDF printer refuses to start without a file name. Ownership of the device passes
  // to pdf_ or printer_, and only one of the two is filled during a job.
  void BeginDoc() override {
    if (painter_.isActive()) throw EPrinter("Er wordt al afgedrukt");
    if (index_ < 0) throw EPrinter("Er is geen printer gekozen");
    VerzekerApplicatie();
    QPagedPaintDevice* apparaat = nullptr;
    if (IsPdf()) {
      if (pdfBestand_.empty()) throw EPrinter("Geen Pdf-bestand opgegeven");
      auto w = std::make_unique<QPdfWriter>(QString::fromLocal8Bit(pdfBestand_.c_str()));
      w->setResolution(PdfResolutie);
      w->setPageLayout(PdfIndeling(orientatie_));
      w->setTitle(QStr(titel_));
      w->setCreator(QStringLiteral("Quilor2022"));
      // A job without a title takes the subject given to ZetPdfUitvoer as its document title.
      if (titel_.empty()) w->setTitle(QStr(onderwerp_));
      apparaat = w.get();
      pdf_ = std::move(w);
    } else {
      auto p = std::make_unique<QPrinter>(Info(), QPrinter::HighResolution);
      p->setDocName(QStr(titel_));
      p->setCopyCount(kopieen_);
      p->setPageOrientation(orientatie_ == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
      apparaat = p.get();
      printer_ = std::move(p);
    }
    // On failure the device is released before the exception, so that no half-started job stays
    // behind and NewPage still sees that nothing is being printed.
    if (!painter_.begin(apparaat)) {
      pdf_.reset();
      printer_.reset();
      throw EPrinter("Het afdrukken kan niet beginnen op " + PrinterNaam());
    }
    canvas_ = std::make_unique<TQtCanvas>(&painter_);
  }
  void NewPage() override {
    QPagedPaintDevice* apparaat = pdf_ ? static_cast<QPagedPaintDevice*>(pdf_.get()) : printer_.get();
    if (!apparaat || !painter_.isActive()) throw EPrinter("Er wordt niet afgedrukt");
    if (!apparaat->newPage()) throw EPrinter("Nieuwe pagina mislukt");
  }
  // The painter must end while its device still exists, as ending it completes the output.
  // Everything is released before a failure is raised, so a new BeginDoc is possible even then.
  void EndDoc() override {
    if (!painter_.isActive()) throw EPrinter("Er wordt niet afgedrukt");
    bool goed = painter_.end();
    canvas_.reset();
    pdf_.reset();
    printer_.reset();
    if (!goed) throw EPrinter("Afdrukken mislukt");
  }
  void Abort() override {
    // The job is cancelled before the painter ends, because ending the painter would otherwise
    // finish it normally.
    if (printer_) printer_->abort();
    if (painter_.isActive()) painter_.end();
    canvas_.reset();
    if (pdf_) {
      // Destroying the writer closes the file, after which the partial PDF can be removed.
      pdf_.reset();
      QFile::remove(QString::fromLocal8Bit(pdfBestand_.c_str()));
    }
    printer_.reset();
  }
  bool Printing() override { return painter_.isActive(); }
  // During a job this is the job's canvas. Outside one, each call makes a new measuring canvas and
  // destroys the previous one, so a reference from an earlier call is no longer valid.
  TAfdrukCanvas& Canvas() override {
    if (canvas_) return *canvas_;
    TPrinterMaten m = Maten();
    meet_ = std::make_unique<TMeetCanvas>(m.ResolutieX, m.ResolutieY);
    return *meet_;
  }
  std::vector<std::string> Fonts() override { return LettertypeFamilies(); }
  TPrinterMaten Maten() override {
    if (index_ < 0) throw EPrinter("Er is geen printer gekozen");
    VerzekerApplicatie();
    TPrinterMaten m;
    QPageLayout indeling;
    int res = PdfResolutie;
    if (IsPdf()) {
      indeling = PdfIndeling(orientatie_);
    } else {
      // A temporary printer in the same mode as in BeginDoc, so that the measures match those of
      // the real job, with the orientation applied.
      QPrinter p(Info(), QPrinter::HighResolution);
      p.setPageOrientation(orientatie_ == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
      indeling = p.pageLayout();
      res = p.resolution();
    }
    QRect vol = indeling.fullRectPixels(res);
    QRect druk = indeling.paintRectPixels(res);
    m.ResolutieX = m.ResolutieY = res;
    // The offset is the unprintable margin in pixels; for the PDF printer it is about 100 on the
    // left and at the top.
    m.OffsetX = druk.left() - vol.left();
    m.OffsetY = druk.top() - vol.top();
    m.PaginaBreedte = druk.width();
    m.PaginaHoogte = druk.height();
    return m;
  }
  std::unique_ptr<TAfdrukCanvas> MeetCanvas(int rx, int ry) override {
    VerzekerApplicatie();
    return std::make_unique<TMeetCanvas>(rx, ry);
  }
  int SchermResolutie() override { return SchermMaten().PixelsPerInch(); }
  std::string PdfPrinterNaam() override { return PdfNaam; }
  void ZetPdfUitvoer(const std::string& bestand, const std::string& onderwerp) override {
    pdfBestand_ = bestand;
    onderwerp_ = onderwerp;
  }

 private:
  bool IsPdf() const { return index_ == static_cast<int>(namen_.size()); }
  // Only for a system printer: at() throws for the PDF index, so callers test IsPdf first.
  QPrinterInfo Info() const { return QPrinterInfo::printerInfo(QString::fromLocal8Bit(namen_.at(static_cast<size_t>(index_)).c_str())); }

  std::vector<std::string> namen_;
  int index_ = -1;
  TPrinterOrientatie orientatie_ = poPortrait;
  int kopieen_ = 1;
  std::string titel_, pdfBestand_, onderwerp_;
  QPainter painter_;
  std::unique_ptr<QPdfWriter> pdf_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<TQtCanvas> canvas_;
  std::unique_ptr<TMeetCanvas> meet_;
};

// Set once the printer is installed, so that a change of source can refresh it; before that, the
// printer's constructor reads whichever source is in place.
TQtPrinter* gemaakt = nullptr;

}  // namespace

void InstalleerQtPrinter() {
  static TQtPrinter printer;
  gemaakt = &printer;
  ZetPrinter(&printer);
}

void ZetSysteemPrinterBron(std::function<TSysteemPrinters()> bron) {
  SysteemBron() = std::move(bron);
  if (gemaakt) gemaakt->Refresh();
}

}  // namespace platform
