/*
 * Runs the word processor window on the documents that the global WinRtf holds. EditorVan makes a
 * hidden editor for a document when one is first needed and adds its tab; TabSet1Change hides the
 * old editor, shows the new one and points the bars and ruler at it. Tab i has to stand for
 * document i, so tabs and documents are added and removed together. BewaarDocument copies the
 * editor's text back into the document before writing it. While KopModus is on, Header1 takes the
 * place of the current editor until KopModusUit hands its text over. ToonEditorDocumenten is the
 * way in for callers.
 */
#include "printing/ui/RtfView.h"

#include <algorithm>
#include <exception>

#include "controls/ControlBouw.h"
#include "controls/KorKnoppen.h"
#include "framework/core/Bestanden.h"
#include "framework/core/BestandsKenmerken.h"
#include "framework/core/Mappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/ActnList.h"
#include "platform/ActnMan.h"
#include "platform/Application.h"
#include "platform/Buttons.h"
#include "platform/Clipboard.h"
#include "platform/ControlBouw.h"
#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/Menus.h"
#include "platform/RadioGroup.h"
#include "platform/StatusBar.h"
#include "platform/StdCtrls.h"
#include "platform/Tabs.h"
#include "platform/WPRichText.h"
#include "platform/WPToolBar.h"
#include "platform/core/Classes.h"
#include "platform/core/Files.h"
#include "platform/core/Printers.h"
#include "printing/PdfWriter.h"
#include "printing/PrinterUitvoer.h"
#include "printing/WinRtf.h"

using namespace platform;

namespace {

const std::string RtfFilter = "Rich Text File (*.rtf)|*.rtf *.RTF";
// Starts with a bar because it is appended to RtfFilter. That makes PDF filter number 2, the index
// BewaarDocument sets and tests.
const std::string PdfFilter = "|Portable Document Format (*.pdf)|*.pdf *.PDF";

// The editor control of a document; releasing the link releases the control.
class TEditorKoppeling : public TRtfEditor {
 public:
  explicit TEditorKoppeling(TWPRichText* editor) : Editor(editor) {}
  // Destroys the control itself, so no pointer to the editor may be used once the document's
  // Editor is reset or replaced.
  ~TEditorKoppeling() override {
    if (Editor) Editor->Free();
  }
  void ZetAlleenLezen(bool aan) override { Editor->SetReadOnly(aan); }
  TWPRichText* Editor;
};

// Gives null when the document has no editor yet or a link of another type. Unlike EditorVan it
// makes nothing, so it suits code that only looks.
TWPRichText* EditorVanDocument(const TRTFDocInfo& document) {
  auto* k = dynamic_cast<TEditorKoppeling*>(document.Editor.get());
  return k ? k->Editor : nullptr;
}

// The characters a proposed file name keeps.
const TTekenSet& NaamTekens() {
  // Printable ASCII without the characters Windows forbids in file names. The dot goes too, so
  // that no part of a document name can pass for an extension: "Brief 1.2" is proposed as "Brief
  // 12".
  static const TTekenSet s = TTekenSet::Bereik(32, 126) - TTekenSet("\"*./:<>?\\|");
  return s;
}

// VervangTeksten looks for the exact hint, case included, and takes the first match. An empty
// second text removes the hint.
const std::pair<const char*, const char*> Hints[] = {
    {"Bold", "Vet"}, {"Italic", "Cursief"}, {"Under", "Onderstrepen"}, {"Left", "Links uitlijnen"},
    {"Center", "Centeren"}, {"Justified", "Uitvullen"}, {"Right", "Rechts uitlijnen"},
    {"FontSelection", "Lettertype"}, {"FontSizeSelection", "Punten"}, {"Find", "Zoek"},
    {"FontColorSelection", "Letterkleuren"}, {"ParColorSelection", "Paragraaf markeren"},
    {"ZoomOut", "Uitzoomen"}, {"ZoomIn", "Inzoomen"}, {"Print", "Afdruk"}, {"PrintSetup", "Afdruk instellingen"},
    {"Cut", "Knippen"}, {"Copy", "Kopieren"}, {"Paste", "Plak"}, {"Replace", ""},
    // The other buttons of the bars: every hint the user sees is Dutch.
    {"BKColorSelection", "Achtergrondkleur tekst"}, {"SuperScript", "Superschrift"}, {"SubScript", "Subschrift"},
    {"StrikeOut", "Doorhalen"}, {"PriorPage", "Vorige pagina"}, {"NextPage", "Volgende pagina"},
    {"SelectAll", "Alles selecteren"}, {"HideSelection", "Selectie verbergen"}, {"CreateTable", "Tabel invoegen"},
    {"InsertRow", "Rij invoegen"}, {"DeleteRow", "Rij verwijderen"}, {"SelectRow", "Rij selecteren"},
    {"SelectColumn", "Kolom selecteren"}, {"Bullets", "Opsommingstekens"}, {"Numbering", "Nummering"},
    {"NextLevel", "Niveau lager"}, {"PriorLevel", "Niveau hoger"}};

// FormShow replaces captions that equal the first text exactly; other captions stay as they are.
const std::pair<const char*, const char*> MenuTeksten[] = {{"Cut", "Knippen"},
                                                           {"Copy", "Kopieren"},
                                                           {"Paste", "Plakken"},
                                                           {"Undo", "Ongedaan maken"},
                                                           {"Select All", "Alles selecteren"}};

}  // namespace

// ---- the print-options dialog ----------------------------------------------------

TdlgAfdrukken::TdlgAfdrukken(TComponent* owner) : TForm(owner) {
  SetName("dlgAfdrukken");
  SetCaption("Afdrukken");
  SetBorderStyle(bsDialog);
  Position = poScreenCenter;
  SetBounds(0, 0, 330, 170);
  rgKeuze = Maak<TRadioGroup>(this, 8, 8, 200, 110, "Afdrukken van");
  // The order of these items is fixed by the switch on ItemIndex in StartPrintenClick: 0 page, 1
  // document, 2 all documents.
  rgKeuze->Items().Add("Huidige pagina");
  rgKeuze->Items().Add("Document");
  rgKeuze->Items().Add("Alle documenten");
  rgKeuze->SetItemIndex(0);
  bbOk = Maak<TKorBitBtn>(this, 220, 12, 95, 27, "OK");
  bbOk->ModalResult = mrOk;
  bbOk->SetDefault(true);
  bbAnnuleren = Maak<TKorBitBtn>(this, 220, 46, 95, 27, "Annuleren");
  bbAnnuleren->ModalResult = mrCancel;
  bbAnnuleren->Cancel = true;
  // Has no ModalResult, so the dialog stays open after a click; StartPrintenClick gives it its
  // handler.
  bbInstellingen = Maak<TKorBitBtn>(this, 8, 126, 200, 27, "Printer instellingen");
  for (TKorBitBtn* k : {bbOk, bbAnnuleren, bbInstellingen}) k->Font().SetStyle(fsBold);
}

// ---- the window -------------------------------------------------------------------

TRTFView::TRTFView(TComponent* owner) : TForm(owner) {
  SetName("RTFView");
  SetCaption("Tekstverwerker");
  SetBounds(0, 0, 800, 500);
  Map = MetBackslash(GeefHuidigeMap());
  KeyPreview = false;

  Acties = Create<TActionManager>(this);
  // Copies `doe` into the handler, because the action outlives this constructor. A shortcut of 0
  // means none.
  auto actie = [this](const std::string& caption, TShortCut toets, std::function<void()> doe) {
    auto* a = Create<TAction>(this);
    a->SetCaption(caption);
    a->SetShortCut(toets);
    a->SetActionList(Acties);
    a->OnExecute = [doe](TObject*) { doe(); };
    return a;
  };
  aNieuw = actie("Nieuw", 0, [this] { NewDoc1Click(); });
  aOpenen = actie("Openen", ShortCut('O', ssCtrl), [this] { OpenDoc1Click(); });
  aOpslaan = actie("Opslaan", ShortCut('S', ssCtrl), [this] { SaveDoc1Click(false); });
  aOpslaanAls = actie("Opslaan als...", 0, [this] { SaveDoc1Click(true); });
  aInvoegen = actie("Bestand invoegen...", 0, [this] { Bestandinvoegen1Click(); });
  aAfdrukken = actie("Afdrukken...", 0, [this] { StartPrintenClick(); });
  aAfdrukvoorbeeld = actie("Afdrukvoorbeeld", 0, [this] { AfdrukvoorbeeldClick(); });
  aSluitDocument = actie("Sluit document", ShortCut(VK_F4, ssCtrl), [this] { CloseDoc1Click(); });
  aAfsluiten = actie("Afsluiten", 0, [this] { ExitBut1Click(); });
  aKnippen = actie("Knippen", ShortCut('X', ssCtrl), [this] { Cut1Click(); });
  aPlakken = actie("Plakken", ShortCut('V', ssCtrl), [this] { Paste1Click(); });
  aKopieren = actie("Kopiëren", ShortCut('C', ssCtrl), [this] { Copy1Click(); });
  aOngedaan = actie("Ongedaan maken", ShortCut('Z', ssCtrl), [this] { Undo1Click(); });
  aAllesSelecteren = actie("Alles selecteren", ShortCut('A', ssCtrl), [this] { SelectAll1Click(); });
  aKoptekst = actie("Koptekst bewerken", 0, [this] { EditHeader1Click(); });
  aLettertype = actie("Lettertype...", 0, [this] { Lettertype1Click(); });
  aZoeken = actie("Zoeken...", ShortCut('F', ssCtrl), [this] { Zoeken1Click(); });
  aVervangen = actie("Vervangen...", ShortCut('H', ssCtrl), [this] { Vervangen1Click(); });
  aVerborgen = actie("Verborgen tekens", 0, [this] { HiddenCharClick(); });
  aHelp = actie("Help", ShortCut(VK_F1, 0), [this] { Help2Click(); });
  aInfo = actie("Info", 0, [this] { Info1Click(); });

  MainMenu1 = Create<TActionMainMenuBar>(this);
  MainMenu1->SetParent(this);
  MainMenu1->SetAlign(alTop);
  VulHoofdmenu();

  pBalk = Maak<TPanel>(this, 0, 0, 800, 28);
  pBalk->SetAlign(alTop);
  pBalk->SetBevelOuter(bvNone);
  int x = 2;
  WPToolBarOpmaak = Create<TWPToolBar>(pBalk, wptOpmaak);
  WPToolBarOpmaak->SetParent(pBalk);
  WPToolBarOpmaak->SetLeft(x);
  x += WPToolBarOpmaak->Width() + 4;
  WPToolBarBewerken = Create<TWPToolBar>(pBalk, wptBewerken);
  WPToolBarBewerken->SetParent(pBalk);
  WPToolBarBewerken->SetLeft(x);
  x += WPToolBarBewerken->Width() + 4;
  // Places a button at x and moves x on by 25, so the order of the calls below is the order on the
  // bar. The lambda itself refers to local variables and may be used only inside the constructor.
  auto knop = [&](const std::string& hint, const std::string& tekst, std::function<void()> doe,
                  bool wissel = false) {
    auto* k = controlbouw::MetHint(Maak<TSpeedButton>(pBalk, x, 2, 24, 24, tekst), hint);
    k->SetFlat(true);
    if (wissel) {
      // Each toggle button gets a group number of its own, because buttons in one group release
      // each other. The counter is static: the first window uses 101 to 103 for its three toggles,
      // the next goes on at 104.
      static int groep = 100;
      k->SetGroupIndex(++groep);
      k->SetAllowAllUp(true);
    }
    k->OnClick = [doe](TObject*) { doe(); };
    x += 25;
    return k;
  };
  sbHelp = knop("Help", "?", [this] { Help2Click(); });
  sbOverig = knop("Overige mogelijkheden", "...", [this] { sbOverigClick(); }, true);
  NewDoc1 = knop("Nieuw", "N", [this] { NewDoc1Click(); });
  OpenDoc1 = knop("Openen", "O", [this] { OpenDoc1Click(); });
  SaveDoc1 = knop("Opslaan", "S", [this] { SaveDoc1Click(false); });
  CloseDoc1 = knop("Sluit huidige document", "X", [this] { CloseDoc1Click(); });
  sbStartPrinten = knop("Afdrukken ", "P", [this] { StartPrintenClick(); });
  sbAfdrukvoorbeeld = knop("Afdrukvoorbeeld", "V", [this] { AfdrukvoorbeeldClick(); });
  EditHeader1 = knop("Kopteksten bewerken", "K", [this] { EditHeader1Click(); }, true);
  HiddenChar = knop("Onzichtbare tekens laten zien", "¶", [this] { HiddenCharClick(); }, true);

  WPRuler1 = Create<TWPRuler>(this);
  WPRuler1->SetParent(this);
  WPRuler1->SetAlign(alTop);
  WPToolBarExtra = Create<TWPToolBar>(this, wptExtra);
  WPToolBarExtra->SetParent(this);
  WPToolBarExtra->SetAlign(alTop);
  WPToolBarExtra->SetVisible(false);

  StatusBar1 = Create<TStatusBar>(this);
  StatusBar1->SetParent(this);
  for (int i = 0; i < 4; ++i) StatusBar1->Panels().push_back(TStatusPanel{"", 50});
  TabSet1 = Create<TTabSet>(this);
  TabSet1->SetParent(this);
  TabSet1->SetAlign(alBottom);
  TabSet1->SetColor(clBtnShadow);
  TabSet1->SelectedColor = clWindow;
  // Code that changes tabs itself takes this handler off for a moment, so that a switch does not
  // run halfway.
  TabSet1->OnChange = [this](TObject*, int nieuw, bool&) { TabSet1Change(nieuw); };

  PopupMenu1 = Create<TPopupMenu>(this);
  PopupMenu1->Add("Kopiëren", ShortCut('C', ssCtrl), [this](TObject*) { Copy1Click(); });
  PopupMenu1->Add("Knippen", ShortCut('X', ssCtrl), [this](TObject*) { Cut1Click(); });
  PopupMenu1->Add("Plakken", ShortCut('V', ssCtrl), [this](TObject*) { Paste1Click(); });
  PopupMenu1->Add("-");
  PopupMenu1->Add("Alles selecteren", ShortCut('A', ssCtrl), [this](TObject*) { SelectAll1Click(); });
  PopupMenu1->Add("Ongedaan maken", ShortCut('Z', ssCtrl), [this](TObject*) { Undo1Click(); });
  PopupMenu1->OnPopup = [this](TObject*) { PopupMenu1Popup(); };

  Header1 = Create<TWPRichText>(this);
  Header1->SetParent(this);
  Header1->SetAlign(alTop);
  // Outside header editing the header stays as a strip one pixel high; EditHeader1Click raises it
  // to 200.
  Header1->SetHeight(1);
  Header1->PageSize = TRtfPagina{};
  // Sizes are in twips, 1440 to the inch, as in RTF: 11909 / 1440 is 8.27 inch, the 210 mm width
  // of A4. The RTF text loaded below repeats the paper size and margins, so change both together.
  Header1->PageSize.Breedte = 11909;
  Header1->PageSize.Hoogte = 16834;
  Header1->PageSize.Boven = 2320;
  Header1->PageSize.Onder = 1880;
  Header1->PrintParameter.PrintHeaderFooter = wprNotOnFirstPage;
  Header1->SetPopupMenu(PopupMenu1);
  Header1->OnChangeCursorPos = [this](TObject* s) { RTFXYPosChanged(s); };
  Header1->LoadRtf("{\\rtf1\\ansi\\deff0\\deftab254{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11909\\paperh16834"
                   "\\margt2320\\margb1880\\pard\\plain\\f0\\fs20\\par}");
}

TRTFView::~TRTFView() = default;

void TRTFView::BeforeDestruction() {
  // The editors belong to the window: the documents let go of them first.
  HuidigeEditor = nullptr;
  // WinRtf outlives the window. Resetting the links here frees the editors while the window still
  // exists; otherwise the documents would keep pointers to controls that the form destroys, and
  // free them a second time.
  for (int i = 0; i < WinRtf.AantalDocumenten(); ++i) WinRtf.Document(i).Editor.reset();
  TForm::BeforeDestruction();
}

void TRTFView::VulHoofdmenu() {
  TActionClientItem* balk = Acties->AddActionBar(MainMenu1);
  // A null action in the list becomes a separator line.
  auto menu = [&](const std::string& caption, std::initializer_list<TAction*> acties) {
    TActionClientItem* m = balk->Add();
    m->Caption = caption;
    for (TAction* a : acties) {
      TActionClientItem* i = m->Add();
      if (a) i->Action = a;
      else i->Caption = "-";
    }
  };
  menu("Bestand", {aNieuw, aOpenen, aOpslaan, aOpslaanAls, aInvoegen, nullptr, aAfdrukken, aAfdrukvoorbeeld, nullptr,
                   aSluitDocument, aAfsluiten});
  menu("Bewerken", {aKnippen, aPlakken, aKopieren, aOngedaan, aAllesSelecteren, nullptr, aKoptekst, aLettertype,
                    nullptr, aZoeken, aVervangen, aVerborgen});
  menu("Help", {aHelp, aInfo});
  MainMenu1->RecreateControls();
}

// Calls itself for controls that hold others, so buttons inside the tool bars are reached too. A
// second run changes nothing, as none of the Dutch texts is a key in the table.
void TRTFView::VervangTeksten(TWinControl* ouder) {
  for (int i = 0; i < ouder->ControlCount(); ++i) {
    TControl* c = ouder->Controls(i);
    for (const auto& [engels, nederlands] : Hints)
      if (c->Hint() == engels) {
        c->SetHint(nederlands);
        break;
      }
    if (auto* w = dynamic_cast<TWinControl*>(c)) VervangTeksten(w);
  }
}

void TRTFView::DoShow() {
  // The window can be shown more than once, but FormShow would then jump back to the first
  // document. The flag is set before the call, so a nested show does not start it again.
  if (!getoond_) {
    getoond_ = true;
    FormShow();
  }
  TForm::DoShow();
}

// Prepares the first showing: translates texts, drops empty documents and makes an editor for the
// rest. With no document left it starts a new one, and NewDoc1Click then does the switching
// itself.
void TRTFView::FormShow() {
  for (int i = 0; i < Acties->ActionCount(); ++i)
    if (auto* a = dynamic_cast<TAction*>(Acties->Actions(i)))
      for (const auto& [engels, nederlands] : MenuTeksten)
        if (a->Caption() == engels) a->SetCaption(nederlands);
  for (int i = 0; i < PopupMenu1->Count(); ++i)
    for (const auto& [engels, nederlands] : MenuTeksten)
      if (PopupMenu1->Items(i)->Caption() == engels) PopupMenu1->Items(i)->SetCaption(nederlands);
  VervangTeksten(this);
  Header1->SetHeight(1);
  WinRtf.VerwijderLegeDocumenten();
  // EditorVan adds the tabs in document order, which makes tab and document numbers agree.
  for (int i = 0; i < WinRtf.AantalDocumenten(); ++i) EditorVan(WinRtf.Document(i));
  if (WinRtf.AantalDocumenten() == 0) {
    NewDoc1Click();
    return;
  }
  TWPRichText* e = EditorVanDocument(WinRtf.Document(0));
  HuidigeEditor = e;
  e->SetAlign(alClient);
  e->SetVisible(true);
  if (e->CanFocus()) e->SetFocus();
  ZetKopEnBalken(WinRtf.Document(0));
  auto wijzig = TabSet1->OnChange;
  // The first editor has already been made visible above, so selecting its tab must not start
  // TabSet1Change.
  TabSet1->OnChange = nullptr;
  TabSet1->SetTabIndex(0);
  TabSet1->OnChange = wijzig;
  RTFXYPosChanged(e);
}

// Returns the editor of the document and makes it on first use from the text in Regels. It also
// sets HuidigeDocumentNaam on every call, also when the editor exists; a caller that merely passes
// through documents must restore that name, as StartPrintenClick does.
TWPRichText* TRTFView::EditorVan(TRTFDocInfo& document) {
  TWPRichText* e = EditorVanDocument(document);
  if (!e) {
    const std::string rtf = document.Regels.Text();
    e = Create<TWPRichText>(this);
    e->SetVisible(false);
    e->SetParent(this);
    e->SetHeight(0);
    e->SetPopupMenu(PopupMenu1);
    e->SetXOffset(20);
    e->PrintParameter.RespectPhysicalMargins = true;
    e->OnChangeCursorPos = [this](TObject* s) { RTFXYPosChanged(s); };
    e->LoadRtf(rtf);
    e->WritingPath = MapVanPad(document.BestandsNaam);
    e->PrintParameter.PrintHeaderFooter = document.KopOpPagina1 ? wprOnAllPages : wprNotOnFirstPage;
    e->SetReadOnly(document.AlleenLezen());
    // Loaded text does not count as a change, or closing would ask to save an untouched document.
    e->SetModified(false);
    e->CursorToStart();
    // From here the document's link decides how long the control lives.
    document.Editor = std::make_unique<TEditorKoppeling>(e);
    if (!document.Naam.empty()) TabSet1->Tabs().Add(document.Naam);
  }
  HuidigeDocumentNaam = document.Naam;
  return e;
}

int TRTFView::DocumentIndex(const TWPRichText* editor) const {
  for (int i = 0; i < WinRtf.AantalDocumenten(); ++i)
    if (EditorVanDocument(WinRtf.Document(i)) == editor) return i;
  return -1;
}

void TRTFView::ZetKopEnBalken(TRTFDocInfo& document) {
  // An unsaved document shows its name, a saved one its full file name. Read-only documents also
  // lose the formatting bars and header editing.
  SetCaption("Tekstverwerker  -  " + (document.NietBewaard ? document.Naam : document.BestandsNaam) +
             (document.AlleenLezen() ? " (alleen-lezen)" : ""));
  const bool aan = !document.AlleenLezen();
  WPToolBarOpmaak->SetEnabled(aan);
  WPToolBarBewerken->SetEnabled(aan);
  EditHeader1->SetEnabled(aan);
}

void TRTFView::TabSet1Change(int nieuweTab) {
  if (nieuweTab < 0 || nieuweTab >= WinRtf.AantalDocumenten()) return;
  // Must come before HuidigeEditor changes: KopModusUit writes the header into the editor it
  // points to, which should still be the one being left.
  if (KopModus) KopModusUit();
  if (HuidigeEditor) {
    // Carries the view options to the next editor, so that showing hidden characters stays on or
    // off when the tab changes.
    BewaardeOpties = HuidigeEditor->ViewOptions();
    HuidigeEditor->SetAlign(alNone);
    HuidigeEditor->SetHeight(0);
    HuidigeEditor->SetVisible(false);
  }
  TRTFDocInfo& document = WinRtf.Document(nieuweTab);
  TWPRichText* e = EditorVan(document);
  e->SetAlign(alClient);
  e->SetViewOptions(BewaardeOpties);
  e->SetVisible(true);
  if (e->CanFocus()) e->SetFocus();
  HuidigeEditor = e;
  // The bars and the ruler act on the editor they were last given, so they must follow the switch.
  WPToolBarOpmaak->SetEditor(e);
  WPToolBarBewerken->SetEditor(e);
  WPToolBarExtra->SetEditor(e);
  WPRuler1->Editor = e;
  ZetKopEnBalken(document);
  RTFXYPosChanged(e);
}

namespace {
// Selects the tab and switches to its document, also when it was selected.
void KiesTab(TRTFView& v, int index) {
  // With the handler off, the two index changes cause no switch; the direct call at the end makes
  // exactly one, whichever tab was selected before.
  auto wijzig = v.TabSet1->OnChange;
  v.TabSet1->OnChange = nullptr;
  v.TabSet1->SetTabIndex(-1);
  v.TabSet1->SetTabIndex(index);
  v.TabSet1->OnChange = wijzig;
  v.TabSet1Change(index);
}
}  // namespace

void TRTFView::NewDoc1Click() {
  TRTFDocInfo* document = WinRtf.NieuwDocument("nieuwe tekst");
  document->BestandsNaam = "Naamloos.rtf";
  EditorVan(*document);
  // Relies on NieuwDocument adding at the end, so that the last index is the new document.
  KiesTab(*this, WinRtf.AantalDocumenten() - 1);
}

void TRTFView::OpenDoc1Click() {
  TOpenDialog dlg;
  dlg.InitialDir = Map;
  dlg.Title = "Openen";
  dlg.AllowMultiSelect = true;
  dlg.FileMustExist = true;
  dlg.DefaultExt = "rtf";
  dlg.Filter = RtfFilter;
  if (!dlg.Execute()) return;
  for (const std::string& bestand : dlg.Files) {
    TRTFDocInfo* document = WinRtf.NieuwDocument(ZonderExtensie(BestandsNaam(bestand)));
    // Set before EditorVan, which copies the read-only state into the editor when making it.
    // Either the file's attribute or the box in the dialog is enough.
    if (IsAlleenLezen(bestand) == 1 || dlg.ReadOnlyChecked) document->ZetAlleenLezen(true);
    document->LaadBestand(bestand);
    EditorVan(*document);
    KiesTab(*this, WinRtf.AantalDocumenten() - 1);
  }
  Map = MapVanPad(dlg.FileName);
}

// Inserts through the clipboard: a hidden editor loads the file, copies its whole content, and the
// current editor pastes it. What stood on the clipboard before is replaced. The helper editor is
// freed at once and gets no tab.
void TRTFView::Bestandinvoegen1Click() {
  TOpenDialog dlg;
  dlg.InitialDir = Map;
  dlg.Title = "Invoegen bestand";
  dlg.FileMustExist = true;
  dlg.HideReadOnly = true;
  dlg.DefaultExt = "rtf";
  dlg.Filter = RtfFilter;
  if (!dlg.Execute()) return;
  TRTFDocInfo tijdelijk;
  tijdelijk.LaadBestand(dlg.FileName);
  auto* e = Create<TWPRichText>(this);
  e->SetVisible(false);
  e->SetParent(this);
  e->LoadRtf(tijdelijk.Regels.Text());
  e->SelectAll();
  e->CopyToClipboard();
  e->Free();
  if (HuidigeEditor) HuidigeEditor->PasteFromClipboard();
}

void TRTFView::SaveDoc1Click(bool opslaanAls) {
  const int index = TabSet1->TabIndex();
  if (index < 0) return;
  BewaarDocument(index, opslaanAls);
}

// Returns false only when the user cancels the file dialog; nothing has then been written or
// renamed. A name is asked for "save as", for a document not saved before and for a read-only one,
// since that may not be written over its own file.
bool TRTFView::BewaarDocument(int index, bool opslaanAls) {
  TRTFDocInfo& document = WinRtf.Document(index);
  TWPRichText* e = EditorVan(document);
  // Used when no dialog is shown: brief.rtf gives brief.pdf in the same folder.
  std::string pdfNaam = ZonderExtensie(document.BestandsNaam) + ".pdf";
  if (opslaanAls || document.NietBewaard || document.AlleenLezen()) {
    TSaveDialog dlg;
    // Starts in the document's own folder, or in the last one used when its name has no folder.
    dlg.InitialDir = MapVanPad(document.BestandsNaam).empty() ? Map : MapVanPad(document.BestandsNaam);
    std::string voorstel = BestandsNaam(document.BestandsNaam);
    if (voorstel.empty()) voorstel = BewaarTekens(document.Naam, NaamTekens());
    dlg.Title = "Opslaan " + document.Naam;
    dlg.HideReadOnly = true;
    dlg.DefaultExt = "rtf";
    dlg.Filter = RtfFilter;
    // The first 16 characters are the length of the word compared, and case is ignored:
    // "Aanbiedingsbrief 2.rtf" gets no PDF choice. A shorter proposal simply does not match.
    const bool pdfMogelijk = KanPdfPrinten() && !SameText(voorstel.substr(0, 16), "aanbiedingsbrief");
    if (pdfMogelijk) {
      dlg.Filter += PdfFilter;
      // An earlier choice for PDF is proposed again.
      if (PdfKeuze) {
        dlg.FilterIndex = 2;
        dlg.DefaultExt = "pdf";
        voorstel = ZetExtensie(voorstel, ".pdf");
      }
    }
    dlg.FileName = voorstel;
    std::string rtfNaam;
    while (true) {
      // Answering no to overwriting brings the dialog back with the chosen name; the loop ends
      // with a usable target or with cancel.
      if (!dlg.Execute()) return false;
      // The typed extension is replaced, so "brief.txt" gives brief.rtf and brief.pdf. The filter
      // picked decides which of the two is written.
      rtfNaam = ZonderExtensie(dlg.FileName) + ".rtf";
      pdfNaam = ZonderExtensie(dlg.FileName) + ".pdf";
      PdfKeuze = pdfMogelijk && dlg.FilterIndex == 2;
      const std::string doel = PdfKeuze ? pdfNaam : rtfNaam;
      if (!BestaatBestand(doel) ||
          ToonMelding("Het bestand " + BestandsNaam(doel) + " is al aanwezig." + "\r\n" + "Wilt u dit overschrijven?",
                      mtWarning, mbYesNo, 0) == mrYes)
        break;
    }
    Map = MapVanPad(rtfNaam);
    e->WritingPath = Map;
    // The document goes on under its new name, and the tab and caption follow. Clearing read-only
    // makes the copy editable, which is how a protected document becomes one the user can change.
    document.Naam = ZonderExtensie(BestandsNaam(rtfNaam));
    document.BestandsNaam = rtfNaam;
    document.NietBewaard = false;
    document.ZetAlleenLezen(false);
    if (index < TabSet1->Tabs().Count()) TabSet1->Tabs().Put(index, document.Naam);
    if (e == HuidigeEditor) ZetKopEnBalken(document);
  }
  // Brings the document's own text up to date first, for the RTF file as well as for the PDF
  // route.
  document.Regels.SetText(e->AsRtf());
  if (PdfKeuze) {
    if (StartPdfPrinter(pdfNaam, "")) {
      DrukDocumentAf(document);
      FinishPdfPrinter();
    } else {
      // A failed start is closed as well, with false in place of the normal finish.
      FinishPdfPrinter(false);
    }
  } else {
    document.BewaarBestand();
  }
  e->SetModified(false);
  return true;
}

// Errors are shown here and not passed on, so a loop over several documents goes on with the next
// one.
void TRTFView::DrukDocumentAf(TRTFDocInfo& document) {
  Slaap(200);
  Application().ProcessMessages();
  // Comes before SetTitel on purpose: EditorVan puts this document's name in HuidigeDocumentNaam,
  // which then becomes the print title.
  TWPRichText* e = EditorVan(document);
  try {
    Printer().SetTitel(HuidigeDocumentNaam);
    e->Print();
  } catch (const std::exception& fout) {
    ToonMelding(std::string("Fout bij afdrukken:\r\n") + fout.what(), mtWarning, mbOKOnly, 0);
  }
}

void TRTFView::StartPrintenClick() {
  if (!HuidigeEditor) return;
  // Printing all documents changes HuidigeDocumentNaam through EditorVan. The saved name is put
  // back on both ways out, so later prints carry the name of the document in view.
  const std::string naam = HuidigeDocumentNaam;
  auto* dlg = Create<TdlgAfdrukken>(this);
  dlg->bbInstellingen->OnClick = [this](TObject*) { PrinterSetup1Click(); };
  try {
    if (dlg->ShowModal() == mrOk) {
      try {
        Printer().SetTitel(HuidigeDocumentNaam);
        switch (dlg->rgKeuze->ItemIndex()) {
          // Prints the single page that holds the cursor.
          case 0: HuidigeEditor->PrintPages({HuidigeEditor->CursorPage()}); break;
          case 1: HuidigeEditor->Print(); break;
          case 2:
            for (int i = 0; i < WinRtf.AantalDocumenten(); ++i) DrukDocumentAf(WinRtf.Document(i));
            break;
          default: break;
        }
      } catch (const std::exception& fout) {
        ToonMelding(std::string("Fout bij afdrukken:\r\n") + fout.what(), mtWarning, mbOKOnly, 0);
      }
    }
  } catch (...) {
    HuidigeDocumentNaam = naam;
    dlg->Free();
    throw;
  }
  HuidigeDocumentNaam = naam;
  dlg->Free();
}

// Goes through Header1 because that editor exists even when there is no current document.
void TRTFView::PrinterSetup1Click() { Header1->PrinterSetupDialog(); }

void TRTFView::AfdrukvoorbeeldClick() {
  if (HuidigeEditor) HuidigeEditor->PreviewDialog("");
}

void TRTFView::CloseDoc1Click() {
  const int index = TabSet1->TabIndex();
  if (index < 0 || index >= WinRtf.AantalDocumenten()) return;
  if (HuidigeEditor && HuidigeEditor->Modified() &&
      ToonMelding(TabSet1->Tabs()[index] + " is gewijzigd. Eerst opslaan?", mtConfirmation, mbYesNo, 0) == mrYes)
    BewaarDocument(index, false);
  TRTFDocInfo* document = &WinRtf.Document(index);
  // VerwijderDocument releases the document's editor. HuidigeEditor must let go first, or
  // TabSet1Change would hide a control that no longer exists.
  if (EditorVanDocument(*document) == HuidigeEditor) HuidigeEditor = nullptr;
  auto wijzig = TabSet1->OnChange;
  // Between deleting the tab and removing the document the numbers do not agree, so no switch may
  // run then.
  TabSet1->OnChange = nullptr;
  TabSet1->Tabs().Delete(index);
  TabSet1->OnChange = wijzig;
  WinRtf.VerwijderDocument(document);
  if (TabSet1->Tabs().Count() == 0) {
    NewDoc1Click();
    return;
  }
  // The document that moved into the freed place is shown, or the last one: closing index 2 of
  // three tabs gives min(2, 1) = 1.
  KiesTab(*this, std::min(index, TabSet1->Tabs().Count() - 1));
}

void TRTFView::ExitBut1Click() { Close(); }

// Asks about changed documents first; the form's own check runs only when the user did not cancel.
bool TRTFView::CloseQuery() { return FormCloseQuery() && TForm::CloseQuery(); }

bool TRTFView::FormCloseQuery() {
  const int aantal = WinRtf.AantalDocumenten();
  bool allesJa = false;
  for (int i = 0; i < WinRtf.AantalDocumenten(); ++i) {
    TWPRichText* e = EditorVanDocument(WinRtf.Document(i));
    // A document without an editor cannot have been changed in this window.
    if (!e || !e->Modified()) continue;
    if (allesJa) {
      BewaarDocument(i, false);
      continue;
    }
    // Shows the document the question is about.
    if (i < TabSet1->Tabs().Count()) KiesTab(*this, i);
    // "Yes to all" is offered only when there is more than one document. After that answer the
    // remaining changed documents are saved without a question.
    const TMsgDlgButtons knoppen = aantal == 1 ? mbYesNoCancel : Knoppen({mbYes, mbNo, mbCancel, mbYesToAll});
    const std::string tab = i < TabSet1->Tabs().Count() ? TabSet1->Tabs()[i] : WinRtf.Document(i).Naam;
    const int antwoord = ToonMelding(tab + " is gewijzigd. Eerst opslaan?", mtConfirmation, knoppen, 0);
    if (antwoord == mrCancel) return false;
    if (antwoord == mrYes) BewaarDocument(i, false);
    if (antwoord == mrYesToAll) {
      allesJa = true;
      BewaarDocument(i, false);
    }
  }
  return true;
}

// The edit commands and the popup menu use this, so they work on the header while it is edited. It
// can be null; callers test for that.
TWPRichText* TRTFView::ActieveEditor() const { return KopModus ? Header1 : HuidigeEditor; }

void TRTFView::Cut1Click() {
  if (auto* e = ActieveEditor()) e->CutToClipboard();
}
void TRTFView::Copy1Click() {
  if (auto* e = ActieveEditor()) e->CopyToClipboard();
}
void TRTFView::Paste1Click() {
  if (auto* e = ActieveEditor()) e->PasteFromClipboard();
}
void TRTFView::Undo1Click() {
  if (auto* e = ActieveEditor()) e->Undo();
}
void TRTFView::SelectAll1Click() {
  if (auto* e = ActieveEditor()) e->SelectAll();
}

// Finds the items by caption, so a caption changed in the constructor must be changed here too.
// Cutting and copying need a selection, pasting needs text on the clipboard.
void TRTFView::PopupMenu1Popup() {
  TWPRichText* e = ActieveEditor();
  const bool selectie = e && e->SelLength() > 0;
  for (int i = 0; i < PopupMenu1->Count(); ++i) {
    TMenuItem* item = PopupMenu1->Items(i);
    if (item->Caption() == "Kopiëren" || item->Caption() == "Knippen") item->Enabled = selectie;
    else if (item->Caption() == "Plakken") item->Enabled = Clipboard().HasText();
  }
}

// Works as a switch: a second call ends header editing. The button state is set in code because
// the menu can start this as well.
void TRTFView::EditHeader1Click() {
  if (KopModus) {
    KopModusUit();
    return;
  }
  if (!HuidigeEditor) return;
  KopModus = true;
  EditHeader1->SetDown(true);
  aKoptekst->SetCaption("Document bewerken");
  HuidigeEditor->SetVisible(false);
  Header1->SetHeight(200);
  Header1->SetVisible(true);
  Header1->CursorToStart();
  if (Header1->CanFocus()) Header1->SetFocus();
  // Starts clean, so that KopModusUit can tell whether the user changed the header.
  Header1->SetModified(false);
  // The bars work on the header while it is edited.
  WPToolBarOpmaak->SetEditor(Header1);
  WPToolBarBewerken->SetEditor(Header1);
  WPToolBarExtra->SetEditor(Header1);
  RTFXYPosChanged(Header1);
  // The header text reaches the document only in KopModusUit, so printing and preview are off
  // until then.
  sbStartPrinten->SetEnabled(false);
  sbAfdrukvoorbeeld->SetEnabled(false);
}

// Ends header editing and hands the text to the current editor. TabSet1Change calls it too, before
// it switches.
void TRTFView::KopModusUit() {
  KopModus = false;
  EditHeader1->SetDown(false);
  aKoptekst->SetCaption("Koptekst bewerken");
  sbStartPrinten->SetEnabled(true);
  sbAfdrukvoorbeeld->SetEnabled(true);
  // CloseDoc1Click can clear HuidigeEditor while the header is being edited. There is then no
  // document to take the text, and the tab switch that follows points the bars at the next editor.
  if (!HuidigeEditor) {
    Header1->SetHeight(1);
    return;
  }
  HuidigeEditor->SetVisible(true);
  Header1->SetHeight(1);
  WPToolBarOpmaak->SetEditor(HuidigeEditor);
  WPToolBarBewerken->SetEditor(HuidigeEditor);
  WPToolBarExtra->SetEditor(HuidigeEditor);
  HuidigeEditor->SetHeaderRtf(Header1->AsRtf());
  // The document counts as changed only when the header was, so just looking at it leads to no
  // question on closing.
  if (Header1->Modified()) HuidigeEditor->SetModified(true);
  if (HuidigeEditor->CanFocus()) HuidigeEditor->SetFocus();
  RTFXYPosChanged(HuidigeEditor);
}

void TRTFView::Lettertype1Click() {
  if (HuidigeEditor) HuidigeEditor->FontDialog();
}
void TRTFView::Zoeken1Click() {
  if (HuidigeEditor) HuidigeEditor->FindDialog();
}
void TRTFView::Vervangen1Click() {
  if (HuidigeEditor) HuidigeEditor->ReplaceDialog();
}

// The button and the menu both come here, so both are set from VerborgenTekens. The header gets
// the same options to match the document.
void TRTFView::HiddenCharClick() {
  if (!HuidigeEditor) return;
  VerborgenTekens = !VerborgenTekens;
  HiddenChar->SetDown(VerborgenTekens);
  aVerborgen->SetChecked(VerborgenTekens);
  const TWPViewOptions opties = VerborgenTekens ? (wpShowCR | wpShowSPC | wpShowTAB) : 0;
  HuidigeEditor->SetViewOptions(opties);
  Header1->SetViewOptions(opties);
}

// Follows the button, which stays down because it is a toggle.
void TRTFView::sbOverigClick() { WPToolBarExtra->SetVisible(sbOverig->Down()); }

void TRTFView::Help2Click() {
  if (!HelpBestand().empty()) HelpTrefwoord("Tekstverwerker");
  else ToonMelding("Geen hulp beschikbaar", mtInformation, mbOKOnly, 0);
}

void TRTFView::Info1Click() {
  ToonMelding("Tekstverwerker\r\nGebouwd op de eigen RTF-laag van het programma (RTF lezen en schrijven, afdrukken en PDF).",
              mtInformation, mbOKOnly, 0);
}

void TRTFView::RTFXYPosChanged(TObject* sender) {
  auto* e = dynamic_cast<TWPRichText*>(sender);
  if (!e) return;
  StatusBar1->SetPanelText(0, "Pag:" + std::to_string(e->CursorPage()));
  // Line and column are counted from 0 by the editor, so the start of a text shows "Reg:1" and
  // "Kol:1".
  StatusBar1->SetPanelText(1, "Reg:" + std::to_string(e->CursorLine() + 1));
  StatusBar1->SetPanelText(2, "Kol:" + std::to_string(e->CursorColumn() + 1));
}

// ---- showing the documents ----------------------------------------------------------

void ToonEditorDocumenten(int modus, bool extern_) {
  // Modus 2 prints without showing the window, 3 shows the documents read-only, and 0 first asks
  // about files made earlier. When the call here returns false nothing is opened.
  if (!WinRtf.VerwijderLegeDocumenten()) return;
  if (extern_) {
    WinRtf.OpenInTekstverwerker(modus);
    return;
  }
  TRTFView* venster = nullptr;
  try {
    venster = Create<TRTFView>(Application().MainForm());
    if (modus == 2) {
      // The window stays invisible but is needed as parent of the editors that DrukDocumentAf
      // makes.
      for (int i = 0; i < WinRtf.AantalDocumenten(); ++i) venster->DrukDocumentAf(WinRtf.Document(i));
    } else {
      // Read-only must be settled before ShowModal, because FormShow makes the editors with that
      // state. One cancel in the questions keeps the whole window from opening.
      bool tonen = true;
      for (int i = 0; i < WinRtf.AantalDocumenten() && tonen; ++i) {
        TRTFDocInfo& document = WinRtf.Document(i);
        if (modus == 3) {
          document.ZetAlleenLezen(true);
        } else if (modus == 0 && !document.BestandsNaam.empty() && BestaatBestand(document.BestandsNaam)) {
          if (ToonMelding("Het editor-bestand " + document.BestandsNaam + " is al eerder gemaakt." + "\r\n" +
                              "Na \"opslaan als...\" kunt u het editorbestand bewerken",
                          mtWarning, mbOKCancel, 0) == mrCancel)
            tonen = false;
          else
            document.ZetAlleenLezen(true);
        }
      }
      if (tonen) {
        // Fits the window on a small screen: on one 640 wide it becomes 640 instead of 800.
        venster->SetBounds(venster->Left(), venster->Top(), Kleinste(800, Screen().Width()),
                           Kleinste(500, Screen().Height()));
        venster->ShowModal();
      }
    }
  } catch (const std::exception& e) {
    if (venster) venster->Free();
    // Cleared so that the last line of the function does not free the window again.
    venster = nullptr;
    ToonMelding(std::string("Kon Editor niet opstarten wegens:\n\r") + e.what(), mtError, mbOKOnly, 0);
  }
  if (venster) venster->Free();
}
