/*
 * Shows one page of a Poppler document at a time as an image on a child surface that moves inside
 * a scroll box. Loading, changing page and zooming all end in Herteken, which renders the page,
 * places the surface and sets the scroll ranges. Search and mouse selection share one marked
 * rectangle, kept in PDF points, and one selected text; Paint scales the rectangle to pixels.
 * Printing renders each page anew and does not touch the image on screen.
 */
#include "platform/PdfViewer.h"

#include <poppler-qt6.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/Application.h"
#include "platform/PrinterAfbeelding.h"
#include "platform/QtIntern.h"
#include "platform/core/QtEdge.h"

namespace platform {
namespace {

// Screen pixels a point at zoom 100.
constexpr double kPixelsPerPunt = 96.0 / 72.0;
// Gap in pixels around the page. Both sides count in the scroll range: an image 800 wide gives a
// range of 816.
constexpr int kMarge = 8;

// The library's complaints about damaged documents: a document that does not
// load is reported by its reader.
void Stil(const QString&, const QVariant&) {}

}  // namespace

// The page view inside the scroll box: the current page's picture, the found
// or selected rectangle over it, and the mouse tools.
struct PdfPaginaVlak : TCustomControl {
  TPdfViewer* viewer;
  explicit PdfPaginaVlak(TPdfViewer* v) : TCustomControl(v), viewer(v) { SetColor(clWhite); }
  // Where the drag began, in screen coordinates: the surface itself moves while it is scrolled, so
  // its own coordinates would shift under the mouse.
  TPoint begin_;
  // The selection drag in surface pixels. Left and Top stay at the press while Right and Bottom
  // follow the mouse, so the rectangle can be reversed until MouseUp or Paint orders it.
  TRect sleep_{};
  bool slepen_ = false;
  int scrollX_ = 0, scrollY_ = 0;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton knop, TShiftState shift, int x, int y) override {
    TCustomControl::MouseDown(knop, shift, x, y);
    if (knop != mbLeft) return;
    if (viewer->CanFocus()) viewer->SetFocus();
    slepen_ = true;
    begin_ = ClientToScreen(Point(x, y));
    scrollX_ = viewer->HorzScrollBar().Position();
    scrollY_ = viewer->VertScrollBar().Position();
    sleep_ = Rect(x, y, x, y);
  }
  void MouseMove(TShiftState shift, int x, int y) override {
    TCustomControl::MouseMove(shift, x, y);
    if (!slepen_) return;
    if (viewer->ViewerTool() == vtTekstSelectie) {
      sleep_.Right = x;
      sleep_.Bottom = y;
      Invalidate();
    } else {
      TPoint p = ClientToScreen(Point(x, y));
      // The page follows the hand, so the position moves against the mouse: from position 100, a
      // drag of 30 pixels to the right gives 70. Measuring from the start of the drag keeps steps
      // from adding up.
      viewer->HorzScrollBar().SetPosition(scrollX_ - (p.X - begin_.X));
      viewer->VertScrollBar().SetPosition(scrollY_ - (p.Y - begin_.Y));
    }
  }
  void MouseUp(TMouseButton knop, TShiftState shift, int x, int y) override {
    TCustomControl::MouseUp(knop, shift, x, y);
    if (!slepen_) return;
    slepen_ = false;
    if (viewer->ViewerTool() == vtTekstSelectie) {
      TRect r = Rect(std::min(sleep_.Left, x), std::min(sleep_.Top, y), std::max(sleep_.Left, x),
                     std::max(sleep_.Top, y));
      viewer->SelecteerRechthoek(r);
    }
  }
};

struct TPdfViewer::Impl {
  std::unique_ptr<Poppler::Document> document;
  // Runs parallel to overzicht_, so one index serves both; the root and headings without a
  // destination hold a null pointer.
  std::vector<QSharedPointer<const Poppler::LinkDestination>> bestemmingen;  // per outline item
  QImage beeld;  // the current page at the zoom
  QRectF markering;  // in points on the current page; empty when none
  QString zoekTekst;
  // The search cursor: the page and hit number last found. Index -1 makes the next search start at
  // the page's first hit, and a page past the last one means the search has run out.
  int zoekPagina = 0, zoekIndex = -1;
  PdfPaginaVlak* vlak = nullptr;

  // Turns the viewer's page number, from 1, into Poppler's, from 0. Returns null without a
  // document or outside its pages, which callers must check.
  std::unique_ptr<Poppler::Page> Pagina(int nr) const {
    if (!document || nr < 1 || nr > document->numPages()) return nullptr;
    return document->page(nr - 1);
  }
};

void PdfPaginaVlak::Paint() {
  const auto& impl = *viewer->impl_;
  QPainter* p = Canvas().Painter();
  if (!p) return;
  if (!impl.beeld.isNull()) p->drawImage(0, 0, impl.beeld);
  // Pixels for one point at this zoom, for example 96 / 72 * 150 / 100 = 2 at zoom 150. Because
  // the mark is kept in points, it stays on its text when the zoom changes.
  double f = kPixelsPerPunt * viewer->Zoom() / 100.0;
  auto vul = [p](const QRectF& r) { p->fillRect(r, QColor(0, 0, 255, 70)); };
  if (!impl.markering.isEmpty())
    vul(QRectF(impl.markering.left() * f, impl.markering.top() * f, impl.markering.width() * f,
               impl.markering.height() * f));
  if (slepen_ && viewer->ViewerTool() == vtTekstSelectie)
    vul(QRectF(QPointF(sleep_.Left, sleep_.Top), QPointF(sleep_.Right, sleep_.Bottom)).normalized());
}

TPdfViewer::TPdfViewer(TComponent* owner) : TScrollBox(owner), impl_(std::make_unique<Impl>()) {
  // The error function is global to Poppler; the static makes the first viewer set it, once for
  // the process.
  static const bool stil = (Poppler::setDebugErrorFunction(Stil, QVariant()), true);
  (void)stil;
  SetColor(clBtnShadow);
  SetTabStop(true);
  impl_->vlak = new PdfPaginaVlak(this);
  impl_->vlak->SetParent(this);
  impl_->vlak->SetBounds(kMarge, kMarge, 0, 0);
  VertScrollBar().Increment = 40;
  HorzScrollBar().Increment = 40;
}

// Defined here because the unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
TPdfViewer::~TPdfViewer() = default;

bool TPdfViewer::LaadUitStream(TStream& stroom) {
  // The old document and all that was derived from it go first, so a failed load leaves the viewer
  // empty. Clearing the search text also stops FindNext from going on with an old cursor.
  impl_->document.reset();
  impl_->bestemmingen.clear();
  impl_->markering = QRectF();
  impl_->zoekTekst.clear();
  overzicht_.clear();
  selectie_.clear();
  pagina_ = 0;
  int64_t n = std::max<int64_t>(0, stroom.Size() - stroom.Position());
  QByteArray bytes(static_cast<qsizetype>(n), '\0');
  if (n > 0) stroom.ReadBuffer(bytes.data(), n);
  std::unique_ptr<Poppler::Document> doc = n > 0 ? Poppler::Document::loadFromData(bytes) : nullptr;
  bool goed = doc && !doc->isLocked() && doc->numPages() > 0;
  if (goed) {
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    impl_->document = std::move(doc);
    // The root takes index 0 in both lists; the headings then follow depth first, each child one
    // level below its parent.
    overzicht_.push_back({0, std::string()});
    impl_->bestemmingen.push_back({});
    std::function<void(const QVector<Poppler::OutlineItem>&, int)> plat = [&](const QVector<Poppler::OutlineItem>& items, int niveau) {
      for (const auto& item : items) {
        overzicht_.push_back({niveau, StdStr(item.name())});
        impl_->bestemmingen.push_back(item.destination());
        if (item.hasChildren()) plat(item.children(), niveau + 1);
      }
    };
    plat(impl_->document->outline(), 1);
    pagina_ = 1;
  }
  VertScrollBar().SetPosition(0);
  HorzScrollBar().SetPosition(0);
  // Runs after a failed load too: page 0 gives an empty image and a surface of no size. The
  // listener of OnPageChange then sees the final state, with CurrentPage 0 if nothing was loaded.
  Herteken();
  if (OnPageChange) OnPageChange(this);
  return goed;
}

bool TPdfViewer::HeeftDocument() const { return impl_->document != nullptr; }

int TPdfViewer::PageCount() const { return impl_->document ? impl_->document->numPages() : 0; }

void TPdfViewer::SetCurrentPage(int pagina) {
  if (!impl_->document) return;
  int p = std::clamp(pagina, 1, PageCount());
  if (p == pagina_) return;
  pagina_ = p;
  // The mark belongs to the page being left, so it goes, but the selected text stays. The scroll
  // position is reset before Herteken because that places the surface from it.
  impl_->markering = QRectF();
  VertScrollBar().SetPosition(0);
  Herteken();
  if (OnPageChange) OnPageChange(this);
}

void TPdfViewer::SetZoom(int procent) {
  int z = std::clamp(procent, 10, 800);
  if (z == zoom_) return;
  zoom_ = z;
  Herteken();
  if (OnZoomChanged) OnZoomChanged(this);
}

int TPdfViewer::PaginaBreedte() const { return impl_->beeld.width(); }
int TPdfViewer::PaginaHoogte() const { return impl_->beeld.height(); }

void TPdfViewer::Herteken() {
  auto pagina = impl_->Pagina(pagina_);
  // 96 dpi at zoom 100 is the same scale as kPixelsPerPunt; the two must agree or marks and
  // selections drift from the image.
  double dpi = 96.0 * zoom_ / 100.0;
  impl_->beeld = pagina ? pagina->renderToImage(dpi, dpi) : QImage();
  int b = impl_->beeld.width(), h = impl_->beeld.height();
  impl_->vlak->SetBounds(kMarge - HorzScrollBar().Position(), kMarge - VertScrollBar().Position(), b, h);
  HorzScrollBar().SetRange(b + 2 * kMarge);
  VertScrollBar().SetRange(h + 2 * kMarge);
  impl_->vlak->Invalidate();
}

void TPdfViewer::PaginaBeeld(TBitmap& beeld) const { ZetBeeld(beeld, impl_->beeld); }

bool TPdfViewer::GoToNamedDest(const std::string& naam) {
  if (!impl_->document || naam.empty()) return false;
  std::unique_ptr<Poppler::LinkDestination> doel = impl_->document->linkDestination(QStr(naam));
  if (!doel || doel->pageNumber() < 1 || doel->pageNumber() > PageCount()) return false;
  SetCurrentPage(doel->pageNumber());
  // top() is a fraction of the page height, so this must follow SetCurrentPage, when PaginaHoogte
  // is that of the target page: 0.25 on 1000 pixels scrolls to 250.
  if (doel->isChangeTop()) VertScrollBar().SetPosition(static_cast<int>(doel->top() * PaginaHoogte()));
  return true;
}

bool TPdfViewer::GoToOutlineItem(int index) {
  // Index 0 is the root, which has no destination.
  if (index < 1 || static_cast<size_t>(index) >= impl_->bestemmingen.size()) return false;
  const auto& doel = impl_->bestemmingen[static_cast<size_t>(index)];
  if (!doel) return false;
  if (!doel->destinationName().isEmpty()) return GoToNamedDest(StdStr(doel->destinationName()));
  if (doel->pageNumber() < 1 || doel->pageNumber() > PageCount()) return false;
  SetCurrentPage(doel->pageNumber());
  if (doel->isChangeTop()) VertScrollBar().SetPosition(static_cast<int>(doel->top() * PaginaHoogte()));
  return true;
}

bool TPdfViewer::FindText(const std::string& tekst) {
  impl_->zoekTekst = QStr(tekst);
  impl_->zoekPagina = 1;
  impl_->zoekIndex = -1;
  return FindNext();
}

bool TPdfViewer::FindNext() {
  if (!impl_->document || impl_->zoekTekst.isEmpty() || impl_->zoekPagina < 1) return false;
  for (int p = impl_->zoekPagina; p <= PageCount(); ++p) {
    auto pagina = impl_->Pagina(p);
    if (!pagina) continue;  // a page the library cannot read
    QList<QRectF> treffers = pagina->search(impl_->zoekTekst, Poppler::Page::IgnoreCase);
    // Only the page of the last hit continues after that hit; later pages start at 0.
    int volgende = p == impl_->zoekPagina ? impl_->zoekIndex + 1 : 0;
    if (volgende < treffers.size()) {
      impl_->zoekPagina = p;
      impl_->zoekIndex = volgende;
      // Comes before the mark is set, since a change of page clears it.
      SetCurrentPage(p);
      QRectF r = treffers[volgende];
      impl_->markering = r;
      // Half a point of room on each side helps to take in characters on the edge of the hit. If
      // no text comes back, the search text stands in as the selection.
      QString gevonden = pagina->text(r.adjusted(-0.5, -0.5, 0.5, 0.5)).trimmed();
      selectie_ = StdStr(gevonden.isEmpty() ? impl_->zoekTekst : gevonden);
      double f = kPixelsPerPunt * zoom_ / 100.0;
      // Puts the hit a third of the way down the view: a hit at 600 pixels in a view 600 high
      // scrolls to 400.
      VertScrollBar().SetPosition(std::max(0, static_cast<int>(r.top() * f) - ClientHeight() / 3));
      impl_->vlak->Invalidate();
      return true;
    }
  }
  // Parks the cursor past the end, so further FindNext calls fail until FindText starts again.
  impl_->zoekPagina = PageCount() + 1;
  return false;
}

void TPdfViewer::ClearSelection() {
  selectie_.clear();
  impl_->markering = QRectF();
  impl_->vlak->Invalidate();
}

void TPdfViewer::SelecteerRechthoek(const TRect& r) {
  auto pagina = impl_->Pagina(pagina_);
  if (!pagina) return;
  double f = kPixelsPerPunt * zoom_ / 100.0;
  // The inverse of the scaling in Paint: pixels divided by the factor give points. When the
  // rectangle holds no text, the mark is cleared as well.
  QRectF punten(r.Left / f, r.Top / f, (r.Right - r.Left) / f, (r.Bottom - r.Top) / f);
  selectie_ = StdStr(pagina->text(punten));
  impl_->markering = selectie_.empty() ? QRectF() : punten;
  impl_->vlak->Invalidate();
}

void TPdfViewer::Print(const std::string& titel) {
  if (!impl_->document) return;
  int totaal = PageCount();
  DrukPaginasAf(
      titel, totaal,
      [this](int i, TCanvas& canvas, int breedte, int hoogte) {
        auto pagina = impl_->Pagina(i + 1);
        if (!pagina) return;
        QSizeF maat = pagina->pageSizeF();
        if (maat.width() <= 0 || maat.height() <= 0) return;
        // The smaller ratio makes the whole page fit with its proportions kept. On an area of 4800
        // x 6600, a page of 600 x 800 points gets min(8, 8.25) = 8, so 576 dpi; above 600 dpi the
        // image is capped and StretchDraw enlarges it.
        double schaal = std::min(breedte / maat.width(), hoogte / maat.height());
        double dpi = std::min(72.0 * schaal, 600.0);
        TBitmap beeld;
        ZetBeeld(beeld, pagina->renderToImage(dpi, dpi));
        int b = static_cast<int>(maat.width() * schaal), h = static_cast<int>(maat.height() * schaal);
        canvas.StretchDraw(Rect(0, 0, b, h), beeld);
      },
      [this](int pagina, int aantal) {
        if (OnPrintProgress) OnPrintProgress(this, pagina, aantal);
      });
}

void TPdfViewer::VerwerkToets(uint16_t key) {
  switch (key) {
    case VK_NEXT: SetCurrentPage(pagina_ + 1); break;
    case VK_PRIOR: SetCurrentPage(pagina_ - 1); break;
    case VK_HOME: SetCurrentPage(1); break;
    case VK_END: SetCurrentPage(PageCount()); break;
    case VK_DOWN: VertScrollBar().SetPosition(VertScrollBar().Position() + VertScrollBar().Increment); break;
    case VK_UP: VertScrollBar().SetPosition(VertScrollBar().Position() - VertScrollBar().Increment); break;
    default: break;
  }
}

void TPdfViewer::KeyDown(uint16_t& key, TShiftState shift) {
  TScrollBox::KeyDown(key, shift);
  // A key of 0 was already used up by the base class. Keys with a shift state are left alone, and
  // setting the key to 0 below marks it as handled here.
  if (key == 0 || shift != 0) return;
  if (key == VK_NEXT || key == VK_PRIOR || key == VK_HOME || key == VK_END || key == VK_UP || key == VK_DOWN) {
    VerwerkToets(key);
    key = 0;
  }
}

}  // namespace platform
