// The document window "Tekstverwerker": the RTF writer's documents, one tab
// each, to edit, save as RTF or PDF, print, preview, give a page header and
// insert other RTF files into. ToonEditorDocumenten opens it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Forms.h"

namespace platform {
class TAction;
class TActionManager;
class TActionMainMenuBar;
class TPanel;
class TPopupMenu;
class TMenuItem;
class TRadioGroup;
class TSpeedButton;
class TStatusBar;
class TTabSet;
class TWPRichText;
class TWPRuler;
class TWPToolBar;
}  // namespace platform
class TKorBitBtn;
class TRTFDocInfo;

// Mode 0 warns of documents whose file exists (Cancel shows nothing), 2
// prints every document without showing the window, 3 shows them all
// read-only; extern hands them to the desktop's word processor instead.
void ToonEditorDocumenten(int modus, bool extern_);

// The print-options dialog "Afdrukken".
class TdlgAfdrukken : public platform::TForm {
 public:
  explicit TdlgAfdrukken(platform::TComponent* owner);
  platform::TRadioGroup* rgKeuze;
  TKorBitBtn *bbOk, *bbAnnuleren, *bbInstellingen;
};

class TRTFView : public platform::TForm {
 public:
  explicit TRTFView(platform::TComponent* owner);
  ~TRTFView() override;
  void BeforeDestruction() override;

  platform::TPanel* pBalk;
  platform::TWPToolBar *WPToolBarOpmaak, *WPToolBarBewerken, *WPToolBarExtra;
  platform::TSpeedButton *sbHelp, *sbOverig, *NewDoc1, *OpenDoc1, *SaveDoc1, *CloseDoc1, *sbStartPrinten,
      *sbAfdrukvoorbeeld, *EditHeader1, *HiddenChar;
  platform::TWPRuler* WPRuler1;
  platform::TWPRichText* Header1;
  platform::TTabSet* TabSet1;
  platform::TStatusBar* StatusBar1;
  platform::TPopupMenu* PopupMenu1;
  platform::TActionManager* Acties;
  platform::TActionMainMenuBar* MainMenu1;
  platform::TAction *aNieuw, *aOpenen, *aOpslaan, *aOpslaanAls, *aInvoegen, *aAfdrukken, *aAfdrukvoorbeeld,
      *aSluitDocument, *aAfsluiten, *aKnippen, *aPlakken, *aKopieren, *aOngedaan, *aAllesSelecteren, *aKoptekst,
      *aLettertype, *aZoeken, *aVervangen, *aVerborgen, *aHelp, *aInfo;

  // The window's state.
  std::string Map;
  platform::TWPRichText* HuidigeEditor = nullptr;
  std::string HuidigeDocumentNaam;
  bool VerborgenTekens = false;
  bool KopModus = false;
  bool PdfKeuze = false;

  // Handlers, as the window's controls and menus call them.
  void FormShow();
  bool FormCloseQuery();
  void NewDoc1Click();
  void OpenDoc1Click();
  void SaveDoc1Click(bool opslaanAls);
  void Bestandinvoegen1Click();
  void StartPrintenClick();
  void PrinterSetup1Click();
  void AfdrukvoorbeeldClick();
  void CloseDoc1Click();
  void ExitBut1Click();
  void Cut1Click();
  void Copy1Click();
  void Paste1Click();
  void Undo1Click();
  void SelectAll1Click();
  void PopupMenu1Popup();
  void EditHeader1Click();
  void Lettertype1Click();
  void Zoeken1Click();
  void Vervangen1Click();
  void HiddenCharClick();
  void sbOverigClick();
  void Help2Click();
  void Info1Click();
  void TabSet1Change(int nieuweTab);
  void RTFXYPosChanged(platform::TObject* sender);

  // The editor of a document, made when needed; the current document name
  // becomes the document's.
  platform::TWPRichText* EditorVan(TRTFDocInfo& document);
  // Prints one document by its editor's default page range.
  void DrukDocumentAf(TRTFDocInfo& document);
  // Saves document `index`, as RTF or PDF: with the save dialog when opslaanAls
  // is set or the document is unsaved or read-only, else under its own name;
  // false on Cancel.
  bool BewaarDocument(int index, bool opslaanAls);
  int DocumentIndex(const platform::TWPRichText* editor) const;
  void ZetKopEnBalken(TRTFDocInfo& document);

 protected:
  bool CloseQuery() override;
  void DoShow() override;

 private:
  void VervangTeksten(platform::TWinControl* ouder);
  void KopModusUit();
  platform::TWPRichText* ActieveEditor() const;
  void VulHoofdmenu();
  uint8_t BewaardeOpties = 0;
  bool getoond_ = false;
};
