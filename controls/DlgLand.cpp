/*
 * Lets the user pick a country from radio buttons in a scrolling box. The caller first loads a
 * list with ZetLijst, then may preselect with ZoekCode, and reads the result with GeefCode. The
 * radio items and landen_ share one order, so an item index is also the index of its country.
 * Schik places the controls from the current form size and has to run after each change of size or
 * list made here.
 */
#include "controls/DlgLand.h"

#include <algorithm>

#include "controls/ControlsHaken.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/MessageDlg.h"

using namespace platform;


namespace {

constexpr int KnoppenHoogte = 41;
// The room a radio button needs beside its text: its mark and the gaps.
constexpr int MerkRuimte = 32;

}  // namespace

TdlgLand::TdlgLand(TComponent* owner) : TForm(owner) {
  SetCaption("Landcode invoegen");
  // The form gets keys before the focused radio button does, which ToetsTeken needs for its search
  // by letter.
  KeyPreview = true;
  Position = poScreenCenter;
  SetClientWidth(678);
  SetClientHeight(136);
  // Taken after the client width is set, so it includes the borders; ZetLijst uses it as the
  // minimum width for kinds other than 1.
  ontwerpBreedte_ = Width();

  Zoek = Create<TLabel>(this);
  Zoek->SetParent(this);
  Zoek->SetCaption("Zoek: 1e letter + Pijl omlaag");
  Zoek->SetBounds(8, 4, 200, 16);
  Lijst = Create<TScrollBox>(this);
  Lijst->SetParent(this);
  rgLand = Create<TRadioGroup>(this);
  rgLand->SetParent(Lijst);
  rgLand->SetCaption("Selecteer het land");
  rgLand->SetColumns(4);
  Ok = Create<TButton>(this);
  Ok->SetParent(this);
  Ok->SetCaption("Ok");
  Ok->ModalResult = mrOk;
  Ok->SetDefault(true);
  Annuleren = Create<TButton>(this);
  Annuleren->SetParent(this);
  Annuleren->SetCaption("Annuleren");
  Annuleren->ModalResult = mrCancel;
  Annuleren->Cancel = true;
  OnKeyPress = [this](TObject*, char& key) { ToetsTeken(key); };
  Schik();
}

void TdlgLand::Schik() {
  const int b = ClientWidth(), h = ClientHeight();
  const int lijstHoogte = std::max(h - 24 - KnoppenHoogte, 20);
  Lijst->SetBounds(0, 22, b, lijstHoogte);
  // Rounds up so that a partly filled row gets room: 10 countries in 4 columns take (10 + 3) / 4 =
  // 3 rows. An empty list still counts as one.
  const int rijen = std::max((rgLand->Items().Count() + rgLand->Columns() - 1) / rgLand->Columns(), 1);
  // The group may grow larger than the box around it; the scroll ranges below follow its size to
  // keep the rest reachable.
  rgLand->SetBounds(4, 0, std::max({Lijst->ClientWidth() - 8, groepBreedte_, 40}),
                    std::max(rijen * 24 + 24, lijstHoogte - 4));
  Lijst->VertScrollBar().SetRange(rgLand->Height());
  Lijst->HorzScrollBar().SetRange(rgLand->Width() + 8);
  Ok->SetBounds(b - 170, h - KnoppenHoogte + 8, 75, 25);
  Annuleren->SetBounds(b - 88, h - KnoppenHoogte + 8, 75, 25);
}

void TdlgLand::ZetLijst(uint8_t soort) {
  const TLandenlijstVuller vuller = ControlsHaken().LandenlijstVuller;
  // Without a hook the kind stays as it was, so on a new dialog GeefCode still reports that no
  // list was set.
  if (!vuller) return;
  soort_ = soort;
  landen_.clear();
  vuller(landen_, soort);
  if (soort == 1) rgLand->SetColumns(10);
  std::vector<std::string> namen;
  namen.reserve(landen_.size());
  for (const TLandRegel& l : landen_) namen.push_back(l.Naam);
  rgLand->Items().Assign(namen);
  const int rijen = static_cast<int>(landen_.size()) / rgLand->Columns();
  // For 200 countries in 10 columns this is 20 * 24 + 136 = 616. A screen of 768 leaves 698 and
  // fits it; one of 600 leaves 530, so the form stops there and the list needs its scroll bar.
  const int nodig = rijen * 24 + 136;
  const int ruimte = Screen().Height() - 70;
  scrollBalk_ = ruimte < nodig;
  SetHeight(std::min(nodig, ruimte));
  // Each column as wide as its longest name beside the button's mark; when
  // the screen is too narrow for that the list scrolls sideways.
  int breedste = 0;
  for (const TLandRegel& l : landen_) breedste = std::max(breedste, FontMeter().TextWidth(rgLand->Font(), l.Naam));
  // Four columns with a longest name of 100 pixels need 4 * (100 + 32) + 16 = 544.
  groepBreedte_ = rgLand->Columns() * (breedste + MerkRuimte) + 16;
  const int breedte = soort == 1 ? std::min(1200, Screen().Width()) : ontwerpBreedte_;
  // Width() - ClientWidth() adds the borders to the width the group needs; that sum is capped at
  // the screen width.
  SetWidth(std::max(breedte, std::min(groepBreedte_ + 8 + Width() - ClientWidth() + 20, Screen().Width())));
  Schik();
}

void TdlgLand::ZoekCode(const std::string& code) {
  int gevonden = -1;
  for (size_t i = 0; i < landen_.size() && gevonden < 0; ++i)
    if (landen_[i].Code == code) gevonden = static_cast<int>(i);
  // The fallback stays within the list: with 60 entries it selects 59, and with none it becomes
  // -1, no selection.
  if (gevonden < 0) gevonden = std::min(95, rgLand->Items().Count() - 1);
  rgLand->SetItemIndex(gevonden);
}

std::string TdlgLand::GeefCode() const {
  if (soort_ == 0) throw Exception("Landenlijst niet geset");
  int i = rgLand->ItemIndex();
  // No selection gives an empty code instead of an error.
  if (i < 0 || i >= static_cast<int>(landen_.size())) return {};
  return landen_[static_cast<size_t>(i)].Code;
}

// Only A to Z in either case take part. The search starts at the top each time, so repeating a
// letter selects the same first country.
void TdlgLand::ToetsTeken(char& key) {
  auto c = static_cast<unsigned char>(key);
  if (!((c >= 65 && c <= 90) || (c >= 97 && c <= 122))) return;
  const char letter = static_cast<char>(c >= 97 ? c - 32 : c);
  for (size_t i = 0; i < landen_.size(); ++i) {
    const std::string& naam = landen_[i].Naam;
    if (naam.empty() || HoofdLetters(naam.substr(0, 1))[0] != letter) continue;
    rgLand->SetItemIndex(static_cast<int>(i));
    if (TRadioButton* knop = rgLand->Buttons(static_cast<int>(i)); knop && knop->CanFocus()) knop->SetFocus();
    // Clearing the key marks it as handled; a letter without a match is passed on unchanged.
    key = 0;
    return;
  }
}
