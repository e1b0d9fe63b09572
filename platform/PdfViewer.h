// The PDF viewer control the almanac reader stands on, in place of the
// original's viewer component: a document loaded from memory, shown one page
// at a time at a zoom percentage in a scrolling page view, with its outline,
// named destinations, text search, text selection (the select tool drags a
// rectangle), page images and printing. Pages count from 1.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ScrollingWinControl.h"
#include "platform/core/Stream.h"

namespace platform {

// One item of the outline walk. The walk starts with the outline's root
// (level 0, not a heading of the document); the headings follow in document
// order, the top ones at level 1.
struct TPdfOverzichtItem {
  int Niveau = 0;
  std::string Titel;
};

// The viewer tools: 1 scrolls the page by dragging, 12 selects text; other
// values (11, 257) are kept and drag like 1.
constexpr int vtScroll = 1, vtTekstSelectie = 12;

class TPdfViewer : public TScrollBox {
 public:
  explicit TPdfViewer(TComponent* owner);
  ~TPdfViewer() override;

  // Loads the stream's bytes from its position to its end. False, with no
  // document shown, for bytes that are no PDF the viewer opens (also one
  // that needs a password).
  bool LaadUitStream(TStream& stroom);
  bool HeeftDocument() const;
  int PageCount() const;
  // 0 without a document.
  int CurrentPage() const { return pagina_; }
  // Clamped to the document's pages; runs OnPageChange when it changes.
  void SetCurrentPage(int pagina);
  int Zoom() const { return zoom_; }
  // Percent, 10 .. 800; runs OnZoomChanged when it changes.
  void SetZoom(int procent);
  int ViewerTool() const { return tool_; }
  void SetViewerTool(int tool) { tool_ = tool; }
  int ViewMode = 1;

  // Goes to the named destination (page and top); false when it is unknown.
  bool GoToNamedDest(const std::string& naam);
  // The first occurrence in the document, without regard to case; FindNext
  // the one after the last found. The occurrence becomes the selection and
  // its page the current page. False when there is none (further).
  bool FindText(const std::string& tekst);
  bool FindNext();
  const std::vector<TPdfOverzichtItem>& Outline() const { return overzicht_; }
  // Goes to the outline item's destination; false without one.
  bool GoToOutlineItem(int index);

  // The selected text (Windows-1252; characters outside it as '?').
  std::string SelectedText() const { return selectie_; }
  void ClearSelection();
  // The text of the current page inside r (pixels of the page at the zoom)
  // becomes the selection.
  void SelecteerRechthoek(const TRect& r);
  // The size of the current page in pixels at the zoom.
  int PaginaBreedte() const;
  int PaginaHoogte() const;
  // The current page's picture at the zoom.
  void PaginaBeeld(TBitmap& beeld) const;

  // Prints every page on the default printer, each scaled into the printable
  // area; OnPrintProgress follows. Raises platform::Exception on failure.
  void Print(const std::string& titel);

  // A key given to the viewer: Page Up and Page Down change the page, Up and
  // Down scroll, Home and End go to the first and last page.
  void VerwerkToets(uint16_t key);

  TNotifyEvent OnPageChange, OnZoomChanged;
  std::function<void(TObject* sender, int pagina, int totaal)> OnPrintProgress;

 protected:
  void KeyDown(uint16_t& key, TShiftState shift) override;
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

 private:
  struct Impl;
  friend struct PdfPaginaVlak;
  void Herteken();
  std::unique_ptr<Impl> impl_;
  std::vector<TPdfOverzichtItem> overzicht_;
  int pagina_ = 0;
  int zoom_ = 100;
  int tool_ = vtScroll;
  std::string selectie_;
};

}  // namespace platform
