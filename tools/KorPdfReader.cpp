/*
 * Builds the reader window in code and drives one viewer control that is created late.
 * ToonDocument looks up the title and data file, and LaadEnGa unscrambles that file into a memory
 * stream, hands it to the viewer, rebuilds the contents tree and jumps to the destination. Viewer
 * events come back through PaginaGewijzigd, which keeps the page history behind the two arrow
 * buttons. Three flags separate the program's own actions from the user's: bezig_ during loading
 * and filling, bewegen_ while stepping through the history and zoekt_ during a search.
 */
#include "tools/KorPdfReader.h"

#include <algorithm>
#include <exception>

#include "controls/ControlBouw.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/ImgList.h"
#include "tools/core/AlmanakInstellingen.h"

namespace {

using namespace platform;

// Title colours by a part of the almanac code.
struct TTitelKleur {
  const char* deel;
  TColor kleur;
};
// TitelKleur takes the first row whose part occurs in the code, so the order counts when a code
// contains more than one part.
const TTitelKleur kTitelKleuren[] = {
    {"TIB", RGB(0, 84, 147)}, {"TLH", RGB(0, 122, 94)},  {"TSE", RGB(122, 31, 82)},
    {"TSV", RGB(173, 92, 0)}, {"TPN", RGB(82, 44, 130)}, {"TB", RGB(0, 51, 102)},
};
constexpr TColor kStandaardTitelKleur = RGB(0, 51, 102);

// The form owns the button and `ouder` holds it. Without a theme icon the button stays blank and
// its hint has to explain it. The action is captured by value because the handler outlives this
// call.
TSpeedButton* Knop(TPDFReaderDlg* form, TWinControl* ouder, int links, const char* hint,
                   std::initializer_list<const char*> pictogram, std::function<void()> actie) {
  auto* k = controlbouw::MetHint(Maak<TSpeedButton>({form, ouder}, links, 2, 26, 26), hint);
  k->SetFlat(true);
  TBitmap glyph(16, 16);
  if (ThemaPictogram(pictogram, glyph, clFuchsia)) k->SetGlyph(glyph);
  k->OnClick = [actie](TObject*) { actie(); };
  return k;
}

}  // namespace

TPDFReaderDlg::TPDFReaderDlg(TComponent* owner) : TForm(owner) {
  SetCaption(StandaardTarvokTitel);
  SetBounds(0, 0, 900, 680);
  Position = poScreenCenter;
  // Lets the form's KeyDown see the Ctrl shortcuts before the focused control does.
  KeyPreview = true;

  pTitle = new TPanel(this);
  pTitle->SetParent(this);
  pTitle->SetAlign(alTop);
  pTitle->SetHeight(36);
  pTitle->SetBevelOuter(bvNone);
  pTitle->SetAlignment(taLeftJustify);
  pTitle->SetParentFont(false);
  pTitle->Font().SetSize(14);
  pTitle->Font().SetColor(clWhite);
  Image1 = new TImage(this);
  Image1->SetParent(pTitle);
  Image1->SetAlign(alRight);
  Image1->SetWidth(320);

  pButtons = new TPanel(this);
  pButtons->SetParent(this);
  pButtons->SetAlign(alTop);
  pButtons->SetHeight(30);
  pButtons->SetBevelOuter(bvNone);
  sbBefore = Knop(this, pButtons, 4, "Vorig scherm", {"go-previous"}, [this] { VorigScherm(); });
  sbNext = Knop(this, pButtons, 30, "Volgend scherm", {"go-next"}, [this] { VolgendScherm(); });
  sbUitzoomen = Knop(this, pButtons, 64, "Uitzoomen", {"zoom-out"}, [this] { Uitzoomen(); });
  sbInzoomen = Knop(this, pButtons, 90, "Inzoomen", {"zoom-in"}, [this] { Inzoomen(); });
  sbNormaal = Knop(this, pButtons, 116, "Normaal", {"zoom-original"}, [this] { NormaalZoom(); });
  sbScroll = Knop(this, pButtons, 150, "Pagina scrollen (Ctrl+H)", {"transform-move", "view-restore"},
                  [this] { ZetTool(vtScroll); });
  sbTextSelect = Knop(this, pButtons, 176, "Teksten selecteren (Ctrl+T)", {"edit-select-all", "edit-select"},
                      [this] { ZetTool(vtTekstSelectie); });
  // A shared non-zero group makes these two buttons exclude each other, so ZetTool has to press
  // just the chosen one.
  sbScroll->SetGroupIndex(1);
  sbTextSelect->SetGroupIndex(1);
  sbScroll->SetDown(true);
  sbAfdrukken = Knop(this, pButtons, 210, "Printen", {"document-print"}, [this] { Afdrukken(); });
  sbBefore->SetEnabled(false);
  sbNext->SetEnabled(false);

  pStatus = new TPanel(this);
  pStatus->SetParent(this);
  pStatus->SetAlign(alBottom);
  pStatus->SetHeight(20);
  pStatus->SetBevelOuter(bvLowered);
  pStatus->SetAlignment(taLeftJustify);

  pLinks = new TPanel(this);
  pLinks->SetParent(this);
  pLinks->SetAlign(alLeft);
  pLinks->SetWidth(260);
  pLinks->SetBevelOuter(bvNone);
  pZoeken = new TPanel(this);
  pZoeken->SetParent(pLinks);
  pZoeken->SetAlign(alTop);
  pZoeken->SetHeight(30);
  pZoeken->SetBevelOuter(bvNone);
  edZoeken = new TEdit(this);
  edZoeken->SetParent(pZoeken);
  edZoeken->SetBounds(4, 4, 200, 22);
  sbZoeken = new TSpeedButton(this);
  sbZoeken->SetParent(pZoeken);
  sbZoeken->SetBounds(230, 2, 26, 26);
  // Anchored to the right, the button moves along with the panel's edge; SchikZoekveld then
  // stretches the field up to it.
  sbZoeken->SetAnchors(akTop | akRight);
  sbZoeken->SetHint("Het volgende voorkomen van de tekst zoeken ");
  sbZoeken->ShowHint = true;
  sbZoeken->SetFlat(true);
  {
    TBitmap glyph(16, 16);
    if (ThemaPictogram({"edit-find", "system-search"}, glyph, clFuchsia)) sbZoeken->SetGlyph(glyph);
  }
  sbZoeken->OnClick = [this](TObject*) { Zoeken(); };
  pZoeken->OnResize = [this](TObject*) { SchikZoekveld(); };
  // Paging and arrow keys scroll the document while the focus stays in the search field. Setting
  // the key to 0 marks it as handled.
  edZoeken->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
    if (key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN) {
      if (viewer_) viewer_->VerwerkToets(key);
      key = 0;
    } else if (key == VK_RETURN) {
      key = 0;
      Zoeken();
    }
  };
  // Return has already searched at key down; its character and its key-up are swallowed as well,
  // so nothing else reacts to them.
  edZoeken->OnKeyPress = [](TObject*, char& key) {
    if (key == '\r') key = 0;
  };
  edZoeken->OnKeyUp = [](TObject*, uint16_t& key, TShiftState) {
    if (key == VK_RETURN) key = 0;
  };

  tvInhoud = new TTreeView(this);
  tvInhoud->SetParent(pLinks);
  tvInhoud->SetAlign(alClient);
  tvInhoud->OnChange = [this](TObject*, TTreeNode* knoop) { InhoudGekozen(knoop); };
  // Unlike in the search field, the arrow keys are left to the tree, which needs them to move
  // between its entries.
  tvInhoud->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
    if ((key == VK_PRIOR || key == VK_NEXT) && viewer_) {
      viewer_->VerwerkToets(key);
      key = 0;
    }
  };
  pmInhoud = new TPopupMenu(this);
  pmInhoud->Add("Grotere letter ", 0, [this](TObject*) { GroterLetter(); });
  pmInhoud->Add("Kleinere letter", 0, [this](TObject*) { KleinerLetter(); });
  tvInhoud->SetPopupMenu(pmInhoud);

  pViewer = new TPanel(this);
  pViewer->SetParent(this);
  pViewer->SetAlign(alClient);
  pViewer->SetBevelOuter(bvNone);

  pmViewer = new TPopupMenu(this);
  miScrollen = pmViewer->Add("Pagina scrollen", 0, [this](TObject*) { ZetTool(vtScroll); });
  miSelecteren = pmViewer->Add("Teksten selecteren", 0, [this](TObject*) { ZetTool(vtTekstSelectie); });
  pmViewer->Add("-");
  miKopie = pmViewer->Add("Kopie teksten", 0, [this](TObject*) { KopieerTekst(); });
  // Judged at each opening of the menu, since the tool and the selection can change in between.
  pmViewer->OnPopup = [this](TObject*) {
    miKopie->Enabled = viewer_ && viewer_->ViewerTool() != vtScroll && !viewer_->SelectedText().empty();
  };
}

void TPDFReaderDlg::BeforeDestruction() {
  // Set first, so a tree change during the teardown is ignored by InhoudGekozen.
  bezig_ = true;
  titels_.clear();
  historie_.clear();
  try {
    // The viewer goes while the form, which its handlers capture, is still whole. An exception
    // from it is dropped so the destruction continues, and the cleared pointer turns later viewer
    // actions into no-ops.
    if (viewer_) viewer_->Free();
  } catch (const std::exception&) {
  }
  viewer_ = nullptr;
  TForm::BeforeDestruction();
}

bool TPDFReaderDlg::HeeftDocument(const std::string& code) { return !AlmanakDataBestand(code).empty(); }

bool TPDFReaderDlg::ToonDocument(const std::string& code, const std::string& bestemming) {
  // Stored before anything is shown, because DoShow reads the code, title, data file and
  // destination from these members.
  code_ = code;
  bestemming_ = bestemming;
  if (!LeesAlmanakInstellingen(code, titel_, dataBestand_)) return false;
  if (!Visible()) {
    // Loaded before it shows: data that is no document shows no window.
    MaakViewer();
    if (!LaadEnGa(dataBestand_, bestemming_)) return false;
    // Show leads to DoShow, which calls LaadEnGa again. The file is by then the loaded one, so
    // only the jump to the destination is repeated.
    Show();
  } else if (!LaadEnGa(dataBestand_, bestemming_)) {
    return false;
  }
  Application().ProcessMessages();
  BringToFrontEnActiveer();
  return true;
}

// Can be called repeatedly: after the first call it returns at once. ToonDocument, DoShow and
// LaadEnGa each call it, so none depends on another having run.
void TPDFReaderDlg::MaakViewer() {
  if (viewer_) return;
  viewer_ = new TPdfViewer(this);
  viewer_->SetParent(pViewer);
  viewer_->SetAlign(alClient);
  viewer_->SetPopupMenu(pmViewer);
  viewer_->ViewMode = 1;
  viewer_->OnPageChange = [this](TObject*) { PaginaGewijzigd(); };
  // A zoom change returns to the scroll tool; going through ZetTool keeps the buttons in step with
  // the viewer.
  viewer_->OnZoomChanged = [this](TObject*) { ZetTool(vtScroll); };
  viewer_->OnPrintProgress = [this](TObject*, int pagina, int totaal) {
    pStatus->SetCaption("Printing " + std::to_string(pagina) + " of " + std::to_string(totaal));
  };
  viewer_->OnKeyPress = [this](TObject*, char& key) {
    switch (key) {
      case 'T': case 't': viewer_->SetViewerTool(vtTekstSelectie); break;
      case 'Z': case 'z': viewer_->SetViewerTool(11); break;
      case 'G': case 'g': viewer_->SetViewerTool(257); break;
      default: break;
    }
  };
}

// Every showing starts at 100 percent with the title and colour of the current almanac.
void TPDFReaderDlg::DoShow() {
  zoom_ = 100;
  TColor kleur = TitelKleur(code_);
  pTitle->SetColor(kleur);
  std::string titel = Trim(titel_).empty() ? std::string(StandaardTarvokTitel) : titel_;
  pTitle->SetCaption("  " + titel);
  SetCaption(titel);
  // Reads the colour of pTitle, so it has to come after SetColor above.
  TekenKleurverloop();
  MaakViewer();
  viewer_->SetZoom(zoom_);
  if (!dataBestand_.empty()) LaadEnGa(dataBestand_, bestemming_);
  SchikZoekveld();
  // bezig_ starts out true, so choices in the contents tree have no effect until the first load
  // and layout are done.
  bezig_ = false;
  TForm::DoShow();
}

bool TPDFReaderDlg::LaadEnGa(const std::string& dataBestand, const std::string& bestemming) {
  MaakViewer();
  // An already loaded file skips straight to the jump and keeps its history. If unscrambling
  // fails, the method returns before the viewer is touched, so the earlier document stays loaded.
  if (dataBestand != geladen_) {
    TMemoryStream stroom;
    scrambler_ = TKorScrambler();
    scrambler_.LeesInstellingen();
    if (!scrambler_.LeesInStream(dataBestand, stroom)) return false;
    // The old value is restored afterwards rather than set to false, because the first load
    // happens while bezig_ is still true.
    bool vorigBezig = bezig_;
    bezig_ = true;
    bool geladen = viewer_->LaadUitStream(stroom);
    if (!geladen) {
      // Forgetting the name makes a next request for any file load again instead of taking the
      // shortcut above.
      geladen_.clear();
      VulInhoud();
      bezig_ = vorigBezig;
      historie_.clear();
      historieIndex_ = -1;
      ToonMelding("Het bestand " + dataBestand + " bevat geen document dat getoond kan worden.", mtError,
                  mbOKOnly, 0);
      return false;
    }
    VulInhoud();
    bezig_ = vorigBezig;
    geladen_ = dataBestand;
    // Page numbers of the previous document mean nothing in this one, including those recorded
    // while loading. Clearing before the jump lets the destination page open the new history.
    historie_.clear();
    historieIndex_ = -1;
    ZetHistorieKnoppen();
  }
  viewer_->GoToNamedDest(bestemming);
  return true;
}

std::string TPDFReaderDlg::SchoneTitel(const std::string& titel) {
  std::string s = Trim(titel);
  for (char& c : s) {
    if (c == 9 || c == 10 || c == 11 || c == 13) c = ' ';
    // 0x96 is the en dash in Windows-1252. Comparing with a char literal works whether char is
    // signed or not.
    if (c == '\x96') c = '-';
  }
  return s;
}

// Ignores case: "tlh2020" becomes "TLH2020", contains "TLH" and gets RGB(0, 122, 94). A code
// without a known part gets the standard colour.
TColor TPDFReaderDlg::TitelKleur(const std::string& code) {
  std::string c = HoofdLetters(code);
  for (const auto& k : kTitelKleuren)
    if (c.find(k.deel) != std::string::npos) return k.kleur;
  return kStandaardTitelKleur;
}

void TPDFReaderDlg::VulInhoud() {
  bool vorig = bezig_;
  // Keeps InhoudGekozen from navigating on the change events of clearing and filling. The previous
  // value is restored because LaadEnGa calls this with the flag already set.
  bezig_ = true;
  tvInhoud->BeginUpdate();
  tvInhoud->Clear();
  titels_.clear();
  // The conditional yields a temporary list, which the const reference keeps alive until the
  // method ends.
  const auto& items = viewer_ ? viewer_->Outline() : std::vector<TPdfOverzichtItem>();
  if (!items.empty()) {
    const int start = items.front().Niveau;
    int vorigNiveau = start;
    TTreeNode* ouder = nullptr;
    TTreeNode* laatste = nullptr;
    // Item 0 is the root and gets no node. With levels 0, 1, 2, 1 the second item has no parent
    // yet and lands at the top, the third hangs under it, and for the fourth boomNiveau is 0, so
    // the loop climbs until `ouder` is null and it lands at the top again.
    for (size_t i = 1; i < items.size(); ++i) {
      HoudVensterLevend();
      int niveau = items[i].Niveau;
      // The tree level this item takes: the first level below the root is 0.
      int boomNiveau = niveau - start - 1;
      if (niveau > vorigNiveau) {
        ouder = laatste;
      } else if (niveau < vorigNiveau) {
        while (ouder && ouder->Level() > boomNiveau - 1) ouder = ouder->Parent();
      }
      laatste = tvInhoud->AddChild(ouder, SchoneTitel(items[i].Titel));
      titels_.push_back(items[i].Titel);
      // The node carries the index of its raw title, because its visible text has been cleaned and
      // may no longer equal the outline's.
      laatste->Data = static_cast<intptr_t>(titels_.size() - 1);
      vorigNiveau = niveau;
    }
  }
  tvInhoud->EndUpdate();
  bezig_ = vorig;
}

// Compares the raw title kept in titels_ with the outline and starts at 1, as VulInhoud does, to
// pass over the root. An index beyond the list is ignored.
void TPDFReaderDlg::InhoudGekozen(TTreeNode* knoop) {
  if (bezig_ || !knoop || !viewer_) return;
  size_t index = static_cast<size_t>(knoop->Data);
  if (index >= titels_.size()) return;
  const auto& items = viewer_->Outline();
  for (size_t i = 1; i < items.size(); ++i)
    if (items[i].Titel == titels_[index]) {
      viewer_->GoToOutlineItem(static_cast<int>(i));
      return;
    }
}

// The first search for a text starts with FindText; repeating the same text goes on with FindNext.
// The trimmed text is written back to the field, and an empty one searches nothing.
void TPDFReaderDlg::Zoeken() {
  std::string tekst = Trim(edZoeken->Text());
  edZoeken->SetText(tekst);
  if (tekst.empty() || !viewer_) return;
  // A hit on another page fires PaginaGewijzigd, which would otherwise clear laatsteZoek_ and make
  // each repeat start over. The flag and the cursor are reset on both the normal and the exception
  // path.
  zoekt_ = true;
  Screen().SetCursor(crHourGlass);
  try {
    if (tekst != laatsteZoek_) {
      laatsteZoek_ = tekst;
      viewer_->FindText(tekst);
    } else {
      viewer_->FindNext();
    }
  } catch (...) {
    zoekt_ = false;
    Screen().SetCursor(crDefault);
    throw;
  }
  zoekt_ = false;
  Screen().SetCursor(crDefault);
}

void TPDFReaderDlg::PaginaGewijzigd() {
  // When the page changes outside a search, the next search for the same text starts anew with
  // FindText.
  if (!zoekt_) laatsteZoek_.clear();
  if (bezig_ && geladen_.empty()) return;
  // The page came from the history itself, so recording it would cut off the pages ahead.
  if (bewegen_) {
    ZetHistorieKnoppen();
    return;
  }
  sbNext->SetEnabled(false);
  sbBefore->SetEnabled(!historie_.empty());
  int pagina = viewer_->CurrentPage();
  if (!historie_.empty() && historie_.back() == pagina) return;
  // Visiting a new page after going back drops the pages ahead: with 3, 7, 12 and index 0, going
  // to page 20 leaves 3, 20 and index 1.
  if (historieIndex_ >= 0) historie_.erase(historie_.begin() + historieIndex_ + 1, historie_.end());
  historie_.push_back(pagina);
  historieIndex_ = static_cast<int>(historie_.size()) - 1;
}

void TPDFReaderDlg::ZetHistorieKnoppen() {
  sbBefore->SetEnabled(historieIndex_ > 0);
  sbNext->SetEnabled(historieIndex_ < static_cast<int>(historie_.size()) - 1);
}

// The clamp keeps the index inside the history, which is known not to be empty here. bewegen_ is
// raised around the page change so PaginaGewijzigd does not record the step.
void TPDFReaderDlg::VorigScherm() {
  if (historie_.empty() || !viewer_) return;
  historieIndex_ = std::clamp(historieIndex_ - 1, 0, static_cast<int>(historie_.size()) - 1);
  bewegen_ = true;
  viewer_->SetCurrentPage(historie_[static_cast<size_t>(historieIndex_)]);
  bewegen_ = false;
  ZetHistorieKnoppen();
}

void TPDFReaderDlg::VolgendScherm() {
  if (historie_.empty() || !viewer_) return;
  historieIndex_ = std::clamp(historieIndex_ + 1, 0, static_cast<int>(historie_.size()) - 1);
  bewegen_ = true;
  viewer_->SetCurrentPage(historie_[static_cast<size_t>(historieIndex_)]);
  bewegen_ = false;
  ZetHistorieKnoppen();
}

// Moves in steps of 10 and stops at 50, as Inzoomen stops at 200. Starting from 100, both limits
// are hit exactly.
void TPDFReaderDlg::Uitzoomen() {
  if (zoom_ > 50) zoom_ -= 10;
  if (viewer_) viewer_->SetZoom(zoom_);
}

void TPDFReaderDlg::Inzoomen() {
  if (zoom_ < 200) zoom_ += 10;
  if (viewer_) viewer_->SetZoom(zoom_);
}

void TPDFReaderDlg::NormaalZoom() {
  zoom_ = 100;
  if (viewer_) viewer_->SetZoom(zoom_);
}

// A tool other than text selection presses the scroll button. Without a viewer only the button
// changes.
void TPDFReaderDlg::ZetTool(int tool) {
  if (viewer_) viewer_->SetViewerTool(tool);
  (tool == vtTekstSelectie ? sbTextSelect : sbScroll)->SetDown(true);
}

void TPDFReaderDlg::KopieerTekst() {
  if (!viewer_) return;
  std::string tekst = viewer_->SelectedText();
  if (tekst.empty()) return;
  // The year is the last four characters of the code: "TIB2021" gives "2021". A code of four
  // characters or fewer gives an empty year.
  std::string jaar = code_.size() > 4 ? code_.substr(code_.size() - 4) : std::string();
  Clipboard().SetAsText(tekst + "\r\n\r\n" + "\xA9 " + jaar + " " + TarvokUitgever);
}

void TPDFReaderDlg::GroterLetter() {
  if (tvInhoud->Font().Size() < 20) {
    tvInhoud->SetParentFont(false);
    tvInhoud->Font().SetSize(tvInhoud->Font().Size() + 1);
  }
}

// A size of 9 still shrinks to 8 and 8 stays, while GroterLetter stops at 20. The tree leaves the
// parent's font first, so the change stays its own.
void TPDFReaderDlg::KleinerLetter() {
  if (tvInhoud->Font().Size() >= 9) {
    tvInhoud->SetParentFont(false);
    tvInhoud->Font().SetSize(tvInhoud->Font().Size() - 1);
  }
}

void TPDFReaderDlg::Afdrukken() {
  if (viewer_ && viewer_->HeeftDocument()) viewer_->Print(Caption());
}

void TPDFReaderDlg::TekenKleurverloop() {
  // At least one column, since the width is also the divisor below.
  int breedte = std::max(1, Image1->Width());
  int hoogte = Image1->Height() + 1;
  // System colours are resolved to real RGB values first, because the channels are split by
  // shifting bits.
  TColor links = ColorToRGB(pButtons->Color());
  TColor rechts = ColorToRGB(pTitle->Color());
  auto kanaal = [](TColor c, int n) { return static_cast<int>((c >> (8 * n)) & 0xFF); };
  TBitmap beeld(breedte, hoogte);
  for (int x = 0; x < breedte; ++x) {
    // Each column moves its share from left to right: red from 240 to 0 over 320 pixels gives 240
    // - 120 = 120 at x = 160.
    int r = kanaal(links, 0) - MulDiv(x, kanaal(links, 0) - kanaal(rechts, 0), breedte);
    int g = kanaal(links, 1) - MulDiv(x, kanaal(links, 1) - kanaal(rechts, 1), breedte);
    int b = kanaal(links, 2) - MulDiv(x, kanaal(links, 2) - kanaal(rechts, 2), breedte);
    beeld.Canvas().Pen().Color = RGB(r, g, b);
    beeld.Canvas().MoveTo(x, 0);
    beeld.Canvas().LineTo(x, hoogte);
  }
  Image1->SetPicture(beeld);
}

void TPDFReaderDlg::SchikZoekveld() {
  // Leaves the field's left margin free on both sides: with the button at 230 and the field at 4
  // the width is 222. A panel that is too narrow gives 0, not a negative width.
  edZoeken->SetWidth(std::max(0, sbZoeken->Left() - 2 * edZoeken->Left()));
}

void TPDFReaderDlg::KeyDown(uint16_t& key, TShiftState shift) {
  if (shift & ssCtrl) {
    switch (key) {
      case 'C': KopieerTekst(); key = 0; break;
      case 'G': GroterLetter(); key = 0; break;
      case 'K': KleinerLetter(); key = 0; break;
      case 'H': ZetTool(vtScroll); key = 0; break;
      case 'T': ZetTool(vtTekstSelectie); key = 0; break;
      default: break;
    }
  }
  // A shortcut handled above has cleared the key and does not reach the base class.
  if (key) TForm::KeyDown(key, shift);
}
