/*
 * Dialog that searches a drive for folders containing a given file or files with a chosen
 * extension, and lets the user pick one or print the list. StartZoeken runs the search on the
 * window's own thread and handles messages at each progress report, so the stop button keeps
 * working; stop_ carries the request to the search and bezig_ blocks a second start. The results
 * also go into a list shared by the whole program, from which DoShow fills the next dialog. After
 * mrOk, GeefGekozenMap gives the chosen folder.
 */
#include "controls/ZoekDirs.h"

#include <exception>

#include "framework/MapZoeken.h"
#include "platform/ControlBouw.h"
#include "framework/core/Foutmelding.h"
#include "platform/Application.h"
#include "platform/PrinterTekst.h"

// One list for the life of the program, returned by reference so that StartZoeken can replace its
// contents.
std::vector<std::string>& GevondenOpslaggebieden() {
  static std::vector<std::string> mappen;
  return mappen;
}

TfrmZoekDirs::TfrmZoekDirs(platform::TComponent* owner) : platform::TForm(owner) {
  SetCaption("Zoeken opslaggebied");
  SetBorderStyle(platform::bsDialog);
  SetBounds(0, 0, 520, 400);
  zkDrive = platform::Create<TKorDriveCombo>(this);
  zkDrive->SetParent(this);
  zkDrive->SetBounds(12, 12, 200, 22);
  rgPrograms = platform::Create<platform::TRadioGroup>(this);
  rgPrograms->SetParent(this);
  rgPrograms->SetCaption("Zoeken naar bestanden van:");
  rgPrograms->SetBounds(12, 42, 360, 40);
  DirListBox = platform::Create<TKorListBox>(this);
  DirListBox->SetParent(this);
  DirListBox->SetBounds(12, 90, 360, 240);
  DirListBox->OnDblClick = [this](platform::TObject*) { Kies(); };
  LGevonden = platform::Create<platform::TLabel>(this);
  LGevonden->SetParent(this);
  LGevonden->SetBounds(12, 338, 490, 16);
  auto knop = [this](const std::string& tekst, int top) {
    return platform::MaakMetTekst<platform::TButton>(this, "", tekst, 384, top, 124, 25);
  };
  bbZoek = knop("&Start zoeken  ", 90);
  bbZoek->OnClick = [this](platform::TObject*) { StartZoeken(); };
  // In the same place as bbZoek; StartZoeken shows one or the other.
  bbStop = knop("&Stop  zoeken  ", 90);
  bbStop->SetVisible(false);
  bbStop->OnClick = [this](platform::TObject*) { StopZoeken(); };
  bbOk = knop("&Kies opslaggebied  ", 124);
  bbOk->OnClick = [this](platform::TObject*) { Kies(); };
  bbPrint = knop("&Print opslaggebieden  ", 158);
  bbPrint->OnClick = [this](platform::TObject*) { Afdrukken(); };
  bbCancel = knop("&Annuleren  ", 192);
  bbCancel->Cancel = true;
  bbCancel->ModalResult = platform::mrCancel;
  rgPrograms->Items().Clear();
  // Runs parallel to the radio items: item k belongs to extensies_[k], so both must be filled in
  // the same order.
  extensies_.clear();
  ZetStandaard(bbZoek);
}

// Makes one button the default for Enter and clears the mark on the other four.
void TfrmZoekDirs::ZetStandaard(platform::TButton* knop) {
  for (platform::TButton* b : {bbZoek, bbStop, bbOk, bbPrint, bbCancel}) b->SetDefault(b == knop);
}

// A fixed file name takes the place of the choice by extension, so the radio group is hidden.
void TfrmZoekDirs::ZetZoekBestand(const std::string& naam) {
  zoekBestand_ = naam;
  rgPrograms->SetVisible(false);
}

void TfrmZoekDirs::GeefGekozenMap(std::string& map) const {
  int i = DirListBox->ItemIndex();
  // Gives an empty text when no row is selected, so the caller must check for that.
  map = i >= 0 && i < DirListBox->Items().Count() ? DirListBox->Items()[i] : std::string();
}

void TfrmZoekDirs::DoShow() {
  DirListBox->Items().Assign(GevondenOpslaggebieden());
  platform::TForm::DoShow();
}

void TfrmZoekDirs::Activate() {
  platform::TForm::Activate();
  const int n = rgPrograms->Items().Count();
  if (!zoekBestand_.empty()) {
    rgPrograms->SetVisible(false);
  } else {
    rgPrograms->SetVisible(n > 1);
    if (n > 1) {
      // Height for two choices per row: 3 items need 2 rows, 2 * 24 + 16 = 64.
      rgPrograms->SetHeight(((n + 1) / 2) * 24 + 16);
      rgPrograms->SetItemIndex(0);
    }
  }
  LGevonden->SetCaption("");
  if (DirListBox->CanFocus()) DirListBox->SetFocus();
  // Stays off until a search has found something.
  bbOk->SetEnabled(false);
}

void TfrmZoekDirs::StartZoeken() {
  // The search handles messages while it runs, so another start could arrive before this one ends.
  if (bezig_) return;
  bezig_ = true;
  stop_ = false;
  platform::Screen().SetCursor(platform::crBezig);
  LGevonden->SetCaption("Bezig met zoeken..");
  DirListBox->Items().Clear();
  for (platform::TButton* b : {bbOk, bbCancel, bbPrint}) b->SetEnabled(false);
  bbZoek->SetVisible(false);
  bbStop->SetVisible(true);
  ZetStandaard(bbStop);
  if (!zoekBestand_.empty()) {
    patroon_ = zoekBestand_;
    omschrijving_ = ZoekOmschrijving;
  } else {
    const int k = rgPrograms->ItemIndex();
    // With "txt" as the chosen extension the pattern is "*.txt"; an index outside the list leaves
    // "*.".
    patroon_ = "*." + (k >= 0 && k < static_cast<int>(extensies_.size()) ? extensies_[static_cast<size_t>(k)] : "");
    omschrijving_ = k >= 0 && k < rgPrograms->Items().Count() ? rgPrograms->Items()[k] : ZoekOmschrijving;
  }
  const std::string station = zkDrive->Drive();
  std::vector<std::string> gevonden;
  try {
    ZoekBreedte(
        station, patroon_,
        [this](const std::string& map) {
          // Shows the folder being searched, then handles messages so that the caption is
          // repainted and a click on stop gets through.
          LGevonden->SetCaption(map);
          platform::Application().ProcessMessages();
        },
        [&gevonden](const std::string&, const std::string& map) { gevonden.push_back(map); },
        [this] { return stop_; });
  } catch (...) {
    platform::Screen().SetCursor(platform::crDefault);
    bezig_ = false;
    throw;
  }
  platform::Screen().SetCursor(platform::crDefault);
  if (!gevonden.empty())
    LGevonden->SetCaption("Gevonden opslaggebieden " + omschrijving_ + " in " + station + ":");
  else
    LGevonden->SetCaption("Geen opslaggebieden " + omschrijving_ + " in " + station + ": gevonden.");
  // All three go on first; bbOk is switched off again below when nothing was found.
  for (platform::TButton* b : {bbOk, bbCancel, bbPrint}) b->SetEnabled(true);
  bbStop->SetVisible(false);
  bbZoek->SetVisible(true);
  DirListBox->Items().Assign(gevonden);
  if (!gevonden.empty()) {
    DirListBox->SetItemIndex(0);
    if (DirListBox->CanFocus()) DirListBox->SetFocus();
    ZetStandaard(bbOk);
  } else {
    bbOk->SetEnabled(false);
    ZetStandaard(bbZoek);
  }
  // An empty result is stored too, so the next dialog does not show folders from an older search.
  GevondenOpslaggebieden() = gevonden;
  bezig_ = false;
}

void TfrmZoekDirs::Kies() {
  // Raised before closing, so that a search still running is asked to end.
  stop_ = true;
  platform::Application().ProcessMessages();
  SetModalResult(platform::mrOk);
}

void TfrmZoekDirs::Afdrukken() {
  try {
    platform::TPrinterTekstKanaal kanaal("Courier New", 10);
    kanaal.Schrijf("     Gevonden opslaggebieden van " + omschrijving_ + " op station " + zkDrive->Drive() + ":\r\n");
    kanaal.Schrijf("\r\n");
    for (const std::string& m : DirListBox->Items().Lines()) kanaal.Schrijf("     " + m + "\r\n");
    // Closed inside the try block, so an error on finishing the print job is reported like one
    // while writing.
    kanaal.Sluit();
  } catch (const std::exception& e) {
    MeldFout(std::string("TfrmZoekDirs.bbPrintClick() Printerfout: ") + e.what());
  }
}
