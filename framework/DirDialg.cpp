/*
 * Lets the user choose a storage folder by typing, browsing a tree, or picking an earlier or
 * default folder. The edit field, the history list and the default button lead to SetDirectory,
 * which alone sets gekozen_; a choice in the tree only fills the edit field, and the timer carries
 * it on from there. While SetDirectory updates the controls, bezig_ blocks the tree handler and
 * the timer. DoShow loads the history, the OK button saves it, and CloseQuery decides whether the
 * dialog may close. VraagDir runs the whole sequence and returns the choice.
 */
#include "framework/DirDialg.h"

#include <algorithm>
#include <exception>

#include "framework/core/Foutmelding.h"
#include "framework/core/Mappen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/Stations.h"
#include "framework/core/StrTypes.h"
#include "framework/VensterPositie.h"
#include "platform/Application.h"
#include "platform/ControlBouw.h"
#include "platform/core/Files.h"

using namespace platform;

namespace {
constexpr const char* kSectieHistorie = "Directories";
constexpr const char* kSectiePositie = "DirDlg";
// Number of folders kept in the settings file; the list in memory may grow longer during a
// session.
constexpr size_t kHistorie = 10;

bool ZelfdeTekst(const std::string& a, const std::string& b) { return HoofdLetters(a) == HoofdLetters(b); }

std::string Toonbaar(const std::string& map) { return DisplayPath(Trim(map)); }
}  // namespace

TDirDlg::TDirDlg(TComponent* owner) : TForm(owner) {
  SetCaption("Selecteer opslaggebied");
  SetBorderStyle(bsSizeable);
  Position = poScreenCenter;
  SetClientWidth(420);
  SetClientHeight(440);
  auto label = [this](const char* tekst, int x, int y) {
    return MaakMetTekst<TLabel>(this, "", tekst, x, y, 200, 16);
  };
  LDirectory = label("Opslaggebied", 8, 8);
  ESelectedDir = Create<TEdit>(this);
  ESelectedDir->SetParent(this);
  ESelectedDir->SetBounds(8, 26, 404, 22);
  cxShellTreeView1 = Create<TShellTreeView>(this);
  cxShellTreeView1->SetParent(this);
  cxShellTreeView1->SetBounds(8, 54, 404, 220);
  cxShellTreeView1->OnChange = [this](TObject*) {
    // Without the test on bezig_, a tree change made by SetDirectory would overwrite the edit
    // field halfway through its update.
    if (!bezig_) ESelectedDir->SetCaption(Toonbaar(cxShellTreeView1->Path()));
  };
  LHist = label("Vorige opslaggebieden", 8, 282);
  lbHist = Create<TListBox>(this);
  lbHist->SetParent(this);
  lbHist->SetBounds(8, 300, 404, 100);
  lbHist->OnClick = [this](TObject*) {
    int i = lbHist->ItemIndex();
    if (i >= 0 && i < static_cast<int>(historie_.size())) SetDirectory(historie_[static_cast<size_t>(i)]);
  };
  btnStandaardwaarde = Create<TButton>(this);
  btnStandaardwaarde->SetParent(this);
  btnStandaardwaarde->SetCaption("Standaardwaarde");
  btnStandaardwaarde->SetBounds(8, 408, 110, 25);
  btnStandaardwaarde->SetVisible(false);
  btnStandaardwaarde->OnClick = [this](TObject*) { SetDirectory(standaard_); };
  OKBtn = Create<TButton>(this);
  OKBtn->SetParent(this);
  OKBtn->SetCaption("OK");
  OKBtn->ModalResult = mrOk;
  OKBtn->SetDefault(true);
  OKBtn->SetBounds(256, 408, 75, 25);
  OKBtn->OnClick = [this](TObject*) {
    // Takes over text typed since the last timer tick, so the history gets the folder that is in
    // the field now.
    SetDirectory(ESelectedDir->Caption());
    // With an empty field or no accepted folder yet, nothing is saved; CloseQuery deals with the
    // text itself.
    if (!BestaatOpslaggebied(gekozen_, false)) return;
    BovenaanHistorie(gekozen_);
    BewaarHistorie();
  };
  CancelBtn = Create<TButton>(this);
  CancelBtn->SetParent(this);
  CancelBtn->SetCaption("Annuleren");
  CancelBtn->ModalResult = mrCancel;
  CancelBtn->Cancel = true;
  CancelBtn->SetBounds(337, 408, 75, 25);
  Timer = Create<TTimer>(this);
  Timer->SetInterval(400);
  Timer->SetOnTimer([this](TObject*) { Tik(); });
}

void TDirDlg::ZetStandaard(const std::string& map) {
  // A default that is not an existing storage folder becomes empty, which also hides its button.
  standaard_ = BestaatOpslaggebied(map, false) ? map : std::string();
  btnStandaardwaarde->SetVisible(!standaard_.empty());
}

void TDirDlg::Tik() {
  // Picks up typing and tree choices without a handler on the edit field. Unfinished paths do no
  // harm, because SetDirectory ignores a folder that does not exist.
  if (!bezig_) SetDirectory(ESelectedDir->Caption());
}

void TDirDlg::SetDirectory(const std::string& tekst) {
  try {
    // The work goes on with a copy because `tekst` can refer to an entry of historie_, which
    // BovenaanHistorie rearranges below.
    std::string map = Trim(tekst);
    if (map.empty()) {
      gekozen_.clear();
      bezig_ = true;
      ESelectedDir->SetCaption("");
      cxShellTreeView1->SetPath("");
      bezig_ = false;
      return;
    }
    // An unknown folder leaves gekozen_ at the last valid choice and the typed text untouched.
    if (!BestaatOpslaggebied(map, false)) return;
    std::string opgeslagen = NaarUNCPadZonderBackslash(map);
    // Stops here on nearly every timer tick. Without this test, each tick would put the current
    // folder in the history again.
    if (ZelfdeTekst(opgeslagen, gekozen_)) return;
    // The folder being left goes into the history, not the new one; the final choice is added by
    // the OK button.
    if (!gekozen_.empty()) BovenaanHistorie(gekozen_);
    bezig_ = true;
    if (!ZelfdePad(cxShellTreeView1->Path(), opgeslagen)) {
      // The tree must show hidden folders before the path is set, or it could not select a folder
      // inside one.
      if (InVerborgenMap(opgeslagen)) cxShellTreeView1->SetShowHidden(true);
      cxShellTreeView1->SetPath(UNCNaarStationsLetter(opgeslagen));
    }
    gekozen_ = opgeslagen;
    // The field is rewritten only when its text differs, so a user who is typing is not disturbed
    // without need.
    if (Trim(ESelectedDir->Caption()) != Toonbaar(opgeslagen)) ESelectedDir->SetCaption(Toonbaar(opgeslagen));
    bezig_ = false;
  } catch (const std::exception& e) {
    // Has to be cleared here too, since a bezig_ that stays true would stop the timer and the tree
    // handler from working.
    bezig_ = false;
    MeldFout(std::string("SetDirectory: ") + e.what());
  }
}

void TDirDlg::BovenaanHistorie(const std::string& map) {
  auto gelijk = [&](const std::string& h) { return ZelfdeTekst(h, map); };
  // Removes earlier entries for the same folder, ignoring case, before it goes on top. With A, B,
  // C in the list, choosing "c" gives c, A, B.
  historie_.erase(std::remove_if(historie_.begin(), historie_.end(), gelijk), historie_.end());
  historie_.insert(historie_.begin(), map);
  ToonHistorie();
}

void TDirDlg::ToonHistorie() {
  std::vector<std::string> regels;
  for (const auto& h : historie_) regels.push_back(Toonbaar(h));
  lbHist->Items().Assign(regels);
}

void TDirDlg::BewaarHistorie() {
  if (!HoofdvensterBestaat()) return;
  TIniHouder ini = HaalIniBestand();
  for (size_t i = 0; i < kHistorie; ++i) {
    std::string sleutel = "PrevDir" + std::to_string(i);
    // Writes PrevDir0 to PrevDir9. Slots beyond the list are deleted, so that old entries do not
    // return at the next opening.
    if (i < historie_.size()) ini->WriteString(kSectieHistorie, sleutel, historie_[i]);
    else ini->DeleteKey(kSectieHistorie, sleutel);
  }
}

void TDirDlg::DoShow() {
  if (HoofdvensterBestaat()) {
    TIniHouder ini = HaalIniBestand();
    LeesVensterPositie(*this, *ini, kSectiePositie);
    historie_.clear();
    for (size_t i = 0; i < kHistorie; ++i) {
      std::string map = ini->ReadString(kSectieHistorie, "PrevDir" + std::to_string(i), "");
      // Empty slots and folders that no longer exist are passed over, which closes the gaps in the
      // list.
      if (!BestaatOpslaggebied(map, false)) continue;
      std::string opgeslagen = NaarUNCPadZonderBackslash(map);
      // Two stored spellings can lead to the same folder after conversion; the first, most recent
      // one is kept.
      if (std::none_of(historie_.begin(), historie_.end(), [&](const std::string& h) { return ZelfdeTekst(h, opgeslagen); }))
        historie_.push_back(opgeslagen);
    }
    ToonHistorie();
  }
  Timer->SetEnabled(true);
  TForm::DoShow();
}

void TDirDlg::DoClose(TCloseAction& actie) {
  // Stops the ticks before the window closes, so that the choice no longer changes.
  Timer->SetEnabled(false);
  if (HoofdvensterBestaat()) {
    TIniHouder ini = HaalIniBestand();
    SchrijfVensterPositie(*this, *ini, kSectiePositie);
  }
  TForm::DoClose(actie);
}

bool TDirDlg::CloseQuery() {
  if (!TForm::CloseQuery()) return false;
  // Only OK is checked; any other result closes the dialog whatever the field contains.
  if (ModalResult() != mrOk) return true;
  std::string tekst = Trim(ESelectedDir->Caption());
  if (!tekst.empty() && platform::BestaatMap(tekst)) {
    // Makes sure gekozen_ follows the field, because VraagDir reads the choice after the dialog
    // has closed.
    SetDirectory(tekst);
    return true;
  }
  if (tekst.empty()) {
    ToonMelding("Geen geldig opslaggebied gekozen", mtInformation, mbOKOnly, 0);
    // Returning false keeps the dialog open, so the user can correct the text. The same happens
    // when creating the folder is declined or fails.
    return false;
  }
  if (ToonMelding("Map " + tekst + " bestaat niet. Map aanmaken?", mtConfirmation, Knoppen({mbOK, mbCancel}), 0) !=
      mrOk)
    return false;
  try {
    std::string fout;
    if (!MaakMappen(tekst, fout)) {
      ToonMelding("Kan map " + tekst + " niet maken.", mtError, mbOKOnly, 0);
      return false;
    }
    // Can only follow the creation, since SetDirectory ignores a folder that does not exist.
    SetDirectory(tekst);
    return true;
  } catch (const std::exception& e) {
    ErrorMessage(std::string("Fout bij maken opslaggebied:\r\n") + e.what(), mtError, mbOKOnly, 0, 0);
    return false;
  }
}

bool VraagDir(const std::string& titel, std::string& map, const std::string& standaard) {
  TDirDlg* dlg = nullptr;
  try {
    dlg = Create<TDirDlg>(Application().MainForm());
    dlg->SetCaption(titel);
    dlg->ZetStandaard(standaard);
    // The given folder comes first, then a valid default, then the current folder. The button's
    // visibility tells whether the default is valid, so ZetStandaard must have run before this.
    std::string begin = BestaatOpslaggebied(map, false) ? map : !dlg->btnStandaardwaarde->Visible() ? HuidigeMap()
                                                                                                  : standaard;
    dlg->SetDirectory(begin);
    // OK with an empty choice counts as cancelled. The caller's `map` is overwritten only on
    // success and otherwise keeps its value.
    bool ok = dlg->ShowModal() == mrOk && !dlg->Gekozen().empty();
    if (ok) map = dlg->Gekozen();
    dlg->Free();
    return ok;
  } catch (const std::exception& e) {
    // The dialog may not exist yet if creating it failed, hence the test before freeing it.
    if (dlg) dlg->Free();
    ErrorMessage("Fout bij opvragen opslaggebied\n\r" + map + "\n\r" + e.what(), mtError, mbOKOnly, 0, 0);
    return false;
  }
}
