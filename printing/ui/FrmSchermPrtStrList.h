// The preview of line reports, "Afdrukvoorbeeld op het scherm": a derived
// form runs its print job once in the engine's list mode (VulVoorbeeld); this
// form draws one page at a time from the screen line and page lists, pages
// through pages and documents, zooms, and prints the current document on the
// printer or as a PDF file.
#pragma once
#include <cstdint>
#include <memory>

#include "framework/KorDlgForm.h"
#include "platform/FileDialog.h"

class TKorPanel;
class TKorSpeedButton;
class TKorBitBtn;
class TNewLabel;
class TVoorbeeldVlak;

class TfrmSchermPrtStrList : public TKorDlgForm {
 public:
  explicit TfrmSchermPrtStrList(platform::TComponent* owner);
  ~TfrmSchermPrtStrList() override;

  // Runs the form's print job in list mode; the base does nothing.
  virtual TfrmSchermPrtStrList* VulVoorbeeld() { return this; }

  // Bit 2: every page in the small font; bit 8: landscape paper.
  uint8_t Opties = 0;
  int32_t HuidigDocument = 1;
  bool EenDocument = true;
  int32_t LaatstePagina = 0;
  int32_t BewaardeTitelWijdte = 0;

  TKorPanel* pOnder;
  TKorSpeedButton *btnPrinten, *btnPdf;
  TKorPanel* pBladeren;
  TKorSpeedButton *spbVorigePag, *spbVorigFormulier, *spbVolgendePag, *spbVolgendFormulier;
  TKorBitBtn* bbSluiten;
  TKorPanel* pnlNummering;
  TNewLabel *lblHuidigePagina, *lblLaatstePagina, *lblHuidigDocument, *lblLaatsteDocument;
  TNewLabel *LHuidigNum, *LLaatsteNum, *LHuidigBil, *LLaatsteBil;
  TKorSpeedButton *spbSchaal100, *spbVergroten, *spbVerkleinen;
  TVoorbeeldVlak& Vlak() { return *vlak_; }
  platform::TSaveDialog SaveDialog1;

  // The lines of page n in SchermRegels; the page's title width and font.
  void PaginaBereik(int n, int& eerste, int& laatste);
  void TekenPagina(int n);
  void ZetDocumentNaam(int n);
  void ToonPagina();
  // Prints the pages of HuidigDocument on the output kind (2 printer, 5 PDF).
  void AfdrukkenHuidigDocument(int soort);
  void ZetNavigatie();
  void VorigePagina();
  void VolgendePagina();
  void VorigDocument();
  void VolgendDocument();
  void Scroll(int delta);
  // The zoom buttons' handler.
  void ZoomKnop(platform::TObject* knop);
  void PasVensterAan();
  void PdfBestand();
  // The document number of page n; 0 outside the page list.
  int DocumentVanPagina(int n) const;

  void WndProc(platform::TMessage& bericht) override;
  bool CloseQuery() override;

 protected:
  void DoShow() override;
  void Activate() override;
  void DoClose(platform::TCloseAction& actie) override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  bool DoMouseWheel(platform::TShiftState shift, int delta, platform::TPoint muis) override;

 private:
  void FormShow();
  void FormKeyDown(uint16_t& key, platform::TShiftState shift);
  // The first page of document d; 0 when none.
  int EerstePaginaVan(int document) const;
  std::unique_ptr<TVoorbeeldVlak> vlak_;
};
