// The preview of line reports, "Afdrukvoorbeeld op het scherm": a derived
// form runs its print job once in the engine's list mode (VulVoorbeeld); this
// form draws one page at a time from the screen line and page lists, pages
// through pages and documents, zooms, and prints the current document on the
// printer or as a PDF file.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/FileDialog.h"
#include "printing/ui/VoorbeeldForm.h"

class TKorBitBtn;

class TfrmSchermPrtStrList : public TVoorbeeldForm {
 public:
  explicit TfrmSchermPrtStrList(platform::TComponent* owner);

  // Runs the form's print job in list mode; the base does nothing.
  virtual TfrmSchermPrtStrList* VulVoorbeeld() { return this; }

  // Bit 2: every page in the small font; bit 8: landscape paper.
  uint8_t Opties = 0;
  int32_t HuidigDocument = 1;
  bool EenDocument = true;
  int32_t LaatstePagina = 0;
  int32_t BewaardeTitelWijdte = 0;

  TKorSpeedButton *btnPrinten, *btnPdf;
  TKorSpeedButton *spbVorigePag, *spbVorigFormulier, *spbVolgendePag, *spbVolgendFormulier;
  TKorBitBtn* bbSluiten;
  TKorPanel* pnlNummering;
  TNewLabel *lblHuidigDocument, *lblLaatsteDocument;
  TNewLabel *LHuidigBil, *LLaatsteBil;
  platform::TSaveDialog SaveDialog1;

  // The lines of page n in SchermRegels; the page's title width and font.
  void PaginaBereik(int n, int& eerste, int& laatste);
  void TekenPagina(int n);
  void ZetDocumentNaam(int n);
  void ToonPagina();
  // Prints the pages of HuidigDocument on the output kind (2 printer, 5 PDF).
  void AfdrukkenHuidigDocument(int soort);
  void ZetNavigatie();
  void VorigDocument();
  void VolgendDocument();
  void PdfBestand();
  // The document number of page n; 0 outside the page list.
  int DocumentVanPagina(int n) const;

  bool HeeftVorigePagina() override;
  bool HeeftVolgendePagina() override;
  void VorigePagina() override;
  void VolgendePagina() override;
  void TekenOpnieuw() override { ToonPagina(); }
  void Afdrukken() override;

  void WndProc(platform::TMessage& bericht) override;

 protected:
  // The usual filling of a derived form: the print settings read and
  // derived, a fresh list (StartLijst), then the print routine `afdruk`
  // when there is one.
  void VulMetAfdruk(const std::function<void()>& afdruk);
  // A fresh page header and screen page list, the output kind screen.
  static void StartLijst();

  void FormShow() override;
  // With Ctrl alone Page Up and Down go to the document before or after.
  void Bladeren(bool vooruit, platform::TShiftState shift) override;
  void DoClose(platform::TCloseAction& actie) override;

 private:
  void FormKeyDown(uint16_t& key, platform::TShiftState shift);
  // The first page of document d; 0 when none.
  int EerstePaginaVan(int document) const;
};
