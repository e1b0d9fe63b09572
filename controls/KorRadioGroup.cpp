/*
 * Keeps item texts, a set of radio buttons and one chosen index in step. A change to the items
 * runs ItemsGewijzigd, which rebuilds the buttons and their letters and looks up the earlier
 * choice again. Clicks, letters, arrow keys and bound values end in SetItemIndex, which marks the
 * button and reports through DataGewijzigd. VernieuwBruikbaar decides which buttons are enabled,
 * and SetItemIndex refuses a disabled one, so the order of the two matters. The buttons hand their
 * keys to the group.
 */
#include "controls/KorRadioGroup.h"

#include <algorithm>

#include "controls/KorFocus.h"
#include "framework/KleurSchema.h"
#include "framework/KorBasis.h"
#include "framework/core/StrTypes.h"

using namespace platform;

namespace {

// The keys a button passes on to its group. GroepToets switches over the same set: a key added
// here without a case there is swallowed without effect.
bool IsGroepToets(uint16_t key) {
  switch (key) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_DELETE: return true;
    default: return false;
  }
}

// The accelerator letter of an item text: the character after the first "&",
// or the first character; lower case.
char LetterVan(const std::string& tekst) {
  size_t p = tekst.find('&');
  std::string c = p != std::string::npos && p + 1 < tekst.size() ? tekst.substr(p + 1, 1) : tekst.substr(0, 1);
  return c.empty() ? '\0' : KleineLetters(c)[0];
}

// Guards the StrNaarInt call on tab positions: "80" passes, "" and "-3" do not.
bool AlleenCijfersNietLeeg(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---- Buttons ---------------------------------------------------------------------------

TGroupButton::TGroupButton(TKorCustomRadioGroup* groep) : TRadioButton(groep), groep_(groep) {
  // Stays hidden until ArrangeButtons has given it a place and shows it.
  SetVisible(false);
  SetEnabled(groep->Enabled());
  ShowHint = false;
  SetParent(groep);
}

void TGroupButton::Click() {
  // While VernieuwKnoppen puts the mark back on the chosen button, bijwerken_ keeps that from
  // counting as a click on the group.
  if (!groep_->bijwerken_) groep_->Click();
}

// KnopGeklikt sets the mark, which may lead back here; inKlik_ ends that second round. The flag is
// also cleared when an exception passes, or the button would ignore later clicks.
void TGroupButton::Geklikt() {
  if (inKlik_) return;
  inKlik_ = true;
  try {
    groep_->KnopGeklikt(this);
  } catch (...) {
    inKlik_ = false;
    throw;
  }
  inKlik_ = false;
}

void TGroupButton::DblClick() {
  Geklikt();
  TRadioButton::DblClick();
}

// Asks for the arrows and Tab as ordinary key messages; otherwise dialog navigation would use them
// up before KeyDown.
LRESULT TGroupButton::DialogCode() const { return TRadioButton::DialogCode() | DLGC_WANTARROWS | DLGC_WANTTAB; }

// For a group key the focus goes to the group first, so that GroepToets starts from there. The key
// is then cleared whether or not the group acted on it, and the button's own handling does not
// run.
void TGroupButton::KeyDown(uint16_t& key, TShiftState shift) {
  if (IsGroepToets(key)) {
    if (groep_->CanFocus()) groep_->SetFocus();
    groep_->KeyDown(key, shift);
    key = 0;
    return;
  }
  TRadioButton::KeyDown(key, shift);
}

void TGroupButton::KeyPress(char& key) {
  groep_->GroepTeken(key);
  TRadioButton::KeyPress(key);
}

void TGroupButton::DoExit() {
  TRadioButton::DoExit();
  Invalidate();
}

// ---- Group -----------------------------------------------------------------------------

TKorCustomRadioGroup::TKorCustomRadioGroup(TComponent* owner)
    : TCustomGroupBox(owner), items_([this](TStrings::Wijziging, int) { ItemsGewijzigd(); }) {
  SetHeight(18);
  // Nothing is chosen yet, so the group itself must be reachable with Tab.
  SetTabStop(true);
}

void TKorCustomRadioGroup::Loaded() {
  TCustomGroupBox::Loaded();
  VernieuwKnoppen();
  ArrangeButtons(true);
}

// ---- Values ----------------------------------------------------------------------------

void TKorCustomRadioGroup::SetWaarde(const TWaardeRec& waarde) {
  // SetItemIndex refuses a disabled button, so without this a value for a button disabled earlier
  // would not be selected. VernieuwBruikbaar restores the enabled states afterwards, also when
  // selecting throws, and drops the choice if its letter is not enabled.
  for (TGroupButton* k : knoppen_) k->SetEnabled(true);
  try {
    switch (waarde.Soort) {
      case val1KarStr:
      case valJN: SetSelectedCh(waarde.Tekst.Str()); break;
      // With ZerobasedOffset 1 a value of 3 selects index 2, and 0 gives -1, no choice. GetWaarde
      // adds the offset back.
      case valInt: SetItemIndex(waarde.Int - ZerobasedOffset); break;
      default: break;
    }
  } catch (...) {
    VernieuwBruikbaar();
    laatsteSoort_ = waarde.Soort;
    throw;
  }
  VernieuwBruikbaar();
  laatsteSoort_ = waarde.Soort;
}

void TKorCustomRadioGroup::GetWaarde(TWaardeRec& waarde) {
  waarde = TWaardeRec();
  if (laatsteSoort_ == valInt) {
    waarde.Soort = valInt;
    waarde.Int = itemIndex_ + ZerobasedOffset;
    return;
  }
  waarde.Soort = soort_ == sgJaNee || soort_ == sgNeeJa ? valJN : val1KarStr;
  waarde.Tekst = KleineLetters(SelectedCh());
}

void TKorCustomRadioGroup::DataGewijzigd() {
  if (itemNr_ != 0) {
    ControlGewijzigd(itemNr_, this);
    return;
  }
  if (variabele_.Aanwezig()) variabele_.ZetTekst(SelectedCh());
  if (OnDataModify) OnDataModify(this);
}

void TKorCustomRadioGroup::KoppelVariabele(const TVarRef& variabele) {
  variabele_ = variabele;
  // The variable is linked before its text is selected, so in an unbound group a changed choice is
  // written straight back to it. If the index stays the same, nothing is written.
  SetSelectedCh(variabele.Tekst());
}

void TKorCustomRadioGroup::VervangTeksten(const std::function<std::string(const std::string&)>& vervang) {
  std::vector<std::string> nieuw;
  for (const std::string& s : items_.Lines()) nieuw.push_back(vervang(s));
  // Assigning equal texts would still rebuild the buttons and reset the enabled letters, so it
  // happens only when a text differs.
  if (nieuw != items_.Lines()) items_.Assign(nieuw);
}

// ---- Selection -------------------------------------------------------------------------

void TKorCustomRadioGroup::ZetKnopAan(int index, bool aan) {
  if (index < 0 || index >= ButtonCount()) return;
  knoppen_[static_cast<size_t>(index)]->SetChecked(aan);
}

void TKorCustomRadioGroup::SetItemIndex(int index) {
  // Sets the flag for the length of this call and puts the old value back on every way out, so a
  // nested call does not clear it too early. DoEnter reads it to leave the frame and focus alone.
  struct Vlag {
    bool& v;
    bool oud;
    explicit Vlag(bool& b) : v(b), oud(b) { v = true; }
    ~Vlag() { v = oud; }
  } zetten{indexZetten_};
  int n = items_.Count();
  // The order of the limits matters: MustBeSelected turns -1 into 0, and the upper limit then
  // turns 0 back into -1 when there are no items. With 3 items, 7 becomes 2.
  if (index < -1) index = -1;
  if (index == -1 && MustBeSelected) index = 0;
  if (index > n - 1) index = n - 1;
  if (index == itemIndex_) return;
  // Refused before anything is changed, so the earlier choice and its mark stay as they were.
  if (index != -1 && (index >= ButtonCount() || !knoppen_[static_cast<size_t>(index)]->Enabled())) return;
  if (itemIndex_ >= 0 && itemIndex_ < ButtonCount() && knoppen_[static_cast<size_t>(itemIndex_)]->Enabled())
    ZetKnopAan(itemIndex_, false);
  itemIndex_ = index;
  if (index == -1) {
    // Without a choice the group takes the tab stop; with one it gives it up, which DoEnter takes
    // as the sign to pass the focus on to a button.
    SetTabStop(true);
  } else {
    SetTabStop(false);
    ZetKnopAan(index, true);
  }
  // VernieuwBruikbaar sets stil_ to drop a choice without reporting it.
  if (!stil_) DataGewijzigd();
}

// The position in ReturnedChars goes before the item's letter: with "123", index 1 gives "2". An
// index past its end, or an item without a letter, gives an empty string.
std::string TKorCustomRadioGroup::SelectedCh() const {
  if (itemIndex_ < 0) return std::string();
  if (!ReturnedChars.empty())
    return static_cast<size_t>(itemIndex_) < ReturnedChars.size() ? ReturnedChars.substr(itemIndex_, 1) : std::string();
  if (static_cast<size_t>(itemIndex_) >= letters_.size() || letters_[static_cast<size_t>(itemIndex_)] == '\0')
    return std::string();
  return std::string(1, letters_[static_cast<size_t>(itemIndex_)]);
}

// Empty text means no choice, or item 0 with MustBeSelected. ReturnedChars is searched with the
// text as it stands, case included, and the first match counts. Letters are compared in lower case
// from the end, so of "Ja" and "Jaar" the "j" selects the second.
void TKorCustomRadioGroup::SetSelectedCh(const std::string& tekst) {
  if (tekst.empty()) {
    SetItemIndex(-1);
  } else if (!ReturnedChars.empty()) {
    size_t p = ReturnedChars.find(tekst);
    SetItemIndex(p == std::string::npos ? -1 : static_cast<int>(p));
  } else {
    char c = KleineLetters(tekst.substr(0, 1))[0];
    int gevonden = -1;
    for (int i = static_cast<int>(letters_.size()) - 1; i >= 0; --i)
      if (letters_[static_cast<size_t>(i)] == c) {
        gevonden = i;
        break;
      }
    SetItemIndex(gevonden);
  }
}

void TKorCustomRadioGroup::SetEnabledChars(const std::string& tekst) {
  if (!Enabled()) return;
  enabledChars_ = KleineLetters(tekst);
  VernieuwBruikbaar();
}

void TKorCustomRadioGroup::KnopGeklikt(TGroupButton* knop) {
  auto it = std::find(knoppen_.begin(), knoppen_.end(), knop);
  // Buttons and items share their order, so the button's place in the list is the item index.
  if (it != knoppen_.end()) SetItemIndex(static_cast<int>(it - knoppen_.begin()));
}

// ---- Properties ---------------------------------------------------------------------------

void TKorCustomRadioGroup::SetItems(const TStringList& lijst) {
  items_.Assign(lijst);
  ArrangeButtons(true);
}

void TKorCustomRadioGroup::SetSoortgroep(TSoortGroep soort) {
  switch (soort) {
    case oudGeen: soort = sgGeen; break;
    case oudJaNee: soort = sgJaNee; break;
    case oudNeeJa: soort = sgNeeJa; break;
    case oudManVrouw: soort = sgManVrouw; break;
    default: break;
  }
  soort_ = soort;
  // Leaves the present items alone; the other kinds replace them, and the assignment rebuilds the
  // buttons.
  if (soort == sgGeen) return;
  if (soort == sgJaNee) items_.Assign(std::vector<std::string>{"Ja", "Nee"});
  else if (soort == sgNeeJa) items_.Assign(std::vector<std::string>{"Nee", "Ja"});
  else items_.Assign(std::vector<std::string>{"Man", "Vrouw"});
  // In the default horizontal layout this gives two buttons of (120 - 10) / 2 = 55 wide, at 8 and
  // 63.
  SetWidth(120);
}

void TKorCustomRadioGroup::SetArrangement(TArrangement a) {
  schikking_ = a;
  ArrangeButtons(true);
}

void TKorCustomRadioGroup::SetGapHorz(int g) {
  g = std::max(g, 0);
  if (g == gapHorz_) return;
  gapHorz_ = g;
  VernieuwKnoppen();
}

void TKorCustomRadioGroup::SetGapVert(int g) {
  g = std::max(g, 0);
  if (g == gapVert_) return;
  gapVert_ = g;
  VernieuwKnoppen();
}

void TKorCustomRadioGroup::SetBestFit(bool) {
  // The value passed is not kept. The width ends where it began, after two changes that each give
  // the group a new size, and the layout then sizes the group itself.
  SetWidth(Width() + 1);
  SetWidth(Width() - 1);
  ArrangeButtons(true);
}

void TKorCustomRadioGroup::SetBorderColor(TColor kleur) {
  randKleur_ = kleur;
  // The frame is all that Paint draws, so without it the colour needs no repaint.
  if (kader_) Invalidate();
}

void TKorCustomRadioGroup::SetStaatOpKorVlak(bool aan) {
  if (aan == opVlak_) return;
  opVlak_ = aan;
  SetParentColor(!aan);
  if (aan) SetColor(KleurVlak);
}

void TKorCustomRadioGroup::ZetAlleenLezen(bool aan) {
  if (negeer_ || aan == alleenLezen_) return;
  alleenLezen_ = aan;
  VernieuwBruikbaar();
}

void TKorCustomRadioGroup::SetNegeerAlleenLezen(bool aan) {
  // Read-only must be lifted first: once negeer_ is set, ZetAlleenLezen returns at once and the
  // group would stay read-only.
  if (aan) ZetAlleenLezen(false);
  negeer_ = aan;
}

void TKorCustomRadioGroup::SetItemTabbed(bool aan) {
  itemTabbed_ = aan;
  ArrangeButtons(true);
}

void TKorCustomRadioGroup::SetItemTabs(const TStringList& tabs) {
  itemTabs_ = tabs;
  ArrangeButtons(true);
}

void TKorCustomRadioGroup::SetEnabled(bool aan) {
  // The base goes first because VernieuwBruikbaar reads Enabled().
  TCustomGroupBox::SetEnabled(aan);
  VernieuwBruikbaar();
}

// ---- Buttons ---------------------------------------------------------------------------

void TKorCustomRadioGroup::ItemsGewijzigd() {
  // Item changes can still be reported while the group is being taken down, when its buttons must
  // no longer be touched.
  if (Destroying()) return;
  // The character is read while the letters still belong to the old items, since the index may
  // mean another item afterwards. If "n" moves from item 1 to item 0, SetSelectedCh finds it at 0.
  // Resetting the index directly reports nothing; finding the choice again does go through
  // DataGewijzigd.
  std::string gekozen = SelectedCh();
  if (itemIndex_ >= 0) ZetKnopAan(itemIndex_, false);
  itemIndex_ = -1;
  SetTabStop(true);
  VernieuwKnoppen();
  SetSelectedCh(gekozen);
  ArrangeButtons(true);
}

// Existing buttons are reused, and extra ones are added or removed at the end. Each call also
// resets enabledChars_ to the letters of all items, so a restriction through SetEnabledChars has
// to be set after the items and gaps.
void TKorCustomRadioGroup::VernieuwKnoppen() {
  int n = items_.Count();
  while (ButtonCount() < n) knoppen_.push_back(Create<TGroupButton>(this));
  while (ButtonCount() > n) {
    TGroupButton* k = knoppen_.back();
    // Taken off the list before it is freed, so the list does not hold a dead pointer.
    knoppen_.pop_back();
    k->Free();
  }
  letters_.clear();
  enabledChars_.clear();
  for (int i = 0; i < n; ++i) {
    TGroupButton* k = knoppen_[static_cast<size_t>(i)];
    k->SetCaption(items_[i]);
    char c = LetterVan(items_[i]);
    // An item without a letter still gets its '\0', because letters_ is indexed by button number.
    letters_.push_back(c);
    if (c != '\0') enabledChars_ += c;
  }
  if (itemIndex_ >= 0 && itemIndex_ < n) {
    bijwerken_ = true;
    ZetKnopAan(itemIndex_, true);
    bijwerken_ = false;
  }
  ArrangeButtons(false);
}

void TKorCustomRadioGroup::VernieuwBruikbaar() {
  bool veranderd = false;
  for (int i = 0; i < ButtonCount(); ++i) {
    TGroupButton* k = knoppen_[static_cast<size_t>(i)];
    bool was = k->Enabled();
    bool aan;
    // Read-only or a disabled group disables the buttons but keeps the choice; only a letter that
    // is not enabled clears it.
    if (alleenLezen_ || !Enabled()) {
      aan = false;
    } else if (letters_[static_cast<size_t>(i)] != '\0' &&
               enabledChars_.find(letters_[static_cast<size_t>(i)]) != std::string::npos) {
      aan = true;
    } else {
      if (i == itemIndex_) {
        // Drops the choice without a report. MustBeSelected is off meanwhile, or -1 would turn
        // into item 0. This comes before the button is disabled because SetItemIndex takes the
        // mark only off an enabled button. With letters j and n, "j" enabled and index 1 chosen,
        // the index becomes -1.
        stil_ = true;
        bool moet = MustBeSelected;
        MustBeSelected = false;
        SetItemIndex(-1);
        MustBeSelected = moet;
        stil_ = false;
      }
      aan = false;
    }
    if (aan != was) {
      k->SetEnabled(aan);
      veranderd = true;
    }
  }
  if (veranderd) Invalidate();
}

void TKorCustomRadioGroup::ArrangeButtons(bool zetMaat) {
  int n = ButtonCount();
  if (n == 0) return;
  TArrangement a = schikking_;
  // With no more buttons than columns, the columns would be a single row, so the horizontal layout
  // is used.
  if (n <= 1 || (n == 2 && (a == baTwoCols || a == baThreeCols)) || (n == 3 && a == baThreeCols)) a = baHorizontal;
  TCanvas& c = Canvas();
  c.SetFont(Font());
  // A button never lower than its mark, or a small font cuts the mark.
  const int mark = knoppen_[0]->MarkHoogte();
  // Divides the present width evenly and leaves the group's size alone, even with zetMaat.
  // ItemTabs play no part here: they count only in the horizontal layout below, with
  // OldHorzSizingMethod off.
  if (OldHorzSizingMethod && a == baHorizontal) {
    int b = (Width() - 10) / n;
    int h = std::max(c.TextMetrics().Height, mark);
    for (int i = 0; i < n; ++i) {
      TGroupButton* k = knoppen_[static_cast<size_t>(i)];
      k->SetBounds(b * i + 8, (Height() - h + 1) / 2, b, h);
      k->SetVisible(true);
      k->Invalidate();
    }
    return;
  }
  int x = c.TextWidth("X");
  int h = std::max(c.TextHeight("Mg"), mark);
  int links = gapHorz_;
  int grootsteH = 0;
  int kolomLinks = gapHorz_, kolomBoven = 1, kolomBreedst = 0;
  int eersteBoven = 1, totaal = 0, vorigeKolomLinks = gapHorz_;
  // The last index of the first column, rounded so that the first column is the fullest: 5 items
  // in two columns give s = 2, so 3 and 2; 7 in three columns give 3, 3 and 1.
  int s = a == baTwoCols ? (n - 1) / 2 : a == baThreeCols ? (n - 1) / 3 : n;
  for (int i = 0; i < n; ++i) {
    TGroupButton* k = knoppen_[static_cast<size_t>(i)];
    int w = c.TextWidth(k->Caption()) + x + 12;
    if (!(a == baHorizontal && i == n - 1)) w += x + gapHorz_;
    int l = 0, t = 0;
    switch (a) {
      case baHorizontal: {
        l = links;
        if (itemTabbed_ && i < itemTabs_.Count() && AlleenCijfersNietLeeg(itemTabs_[i])) {
          // A tab position replaces the running left edge, and the following buttons continue from
          // it: after "80" the next one starts at 80 + w unless it has a tab of its own.
          l = StrNaarInt(itemTabs_[i]);
          links = l;
        }
        t = Height() - h > 1 ? (Height() - h) / 2 : 1;
        links += w;
        grootsteH = std::max(grootsteH, h + 1);
        break;
      }
      case baVertical:
      case baTwoCols:
      case baThreeCols: {
        l = kolomLinks;
        t = kolomBoven + (gapVert_ > 0 ? gapVert_ / 2 : 0);
        // With h 15 and gapVert_ 1, three buttons stand at 1, 17 and 33; kolomBoven ends at 49 and
        // a vertical group becomes 51 high.
        kolomBoven += h + gapVert_;
        kolomBreedst = std::max(kolomBreedst, w);
        if (a == baVertical) break;
        if (i == s) {
          // The first column is the highest, so its end is kept for the group's height before the
          // next column starts at the top.
          eersteBoven = kolomBoven;
          vorigeKolomLinks = kolomLinks = kolomBreedst;
          totaal = gapHorz_ + kolomBreedst;
          kolomBoven = 1;
          kolomBreedst = 0;
        } else if (a == baThreeCols && i == 2 * s + 1) {
          kolomLinks = vorigeKolomLinks + kolomBreedst;
          totaal += kolomBreedst;
          kolomBoven = 1;
          kolomBreedst = 0;
        }
        break;
      }
      default: {
        // Reached only with a value outside TArrangement: the buttons go to the corner and the
        // layout is broken off with an exception.
        for (TGroupButton* b : knoppen_) b->SetBounds(0, 0, b->Width(), b->Height());
        MessageBeep(0);
        throw EKorFouten("Foutieve TheArrangement in ArrangeButtons");
      }
    }
    k->SetBounds(l, t, w, h);
    k->SetVisible(true);
    k->Invalidate();
  }
  // Resize passes false, so the bounds set below cannot start another round of sizing.
  if (!zetMaat) return;
  switch (a) {
    case baHorizontal: SetBounds(Left(), Top(), links + 1, grootsteH + gapVert_ + 1); break;
    case baVertical: SetBounds(Left(), Top(), gapHorz_ + kolomBreedst + 1, kolomBoven + gapVert_ + 1); break;
    default: SetBounds(Left(), Top(), totaal + kolomBreedst + 1, eersteBoven + gapVert_ + 1); break;
  }
}

void TKorCustomRadioGroup::Resize() {
  TCustomGroupBox::Resize();
  ArrangeButtons(false);
}

void TKorCustomRadioGroup::FontGewijzigd() {
  TCustomGroupBox::FontGewijzigd();
  // A new font changes the text widths, so the group takes a new size as well.
  ArrangeButtons(true);
}

// ---- Focus, keys, painting ---------------------------------------------------------------

void TKorCustomRadioGroup::DoEnter() {
  MeldFocusAanHoofdvenster(this);
  if (!indexZetten_) {
    kader_ = true;
    Invalidate();
    // Entered by keyboard while a choice exists: the group has the focus but no tab stop, so the
    // focus goes on to its first button with a tab stop. FocusRichting is cleared below so that a
    // later entry by other means does not do the same.
    if (FocusRichting != FocusGeen && Focused() && !TabStop()) {
      if (TWinControl* knop = FindNextControl(nullptr, true, true, true)) knop->SetFocus();
    }
  }
  TCustomGroupBox::DoEnter();
  FocusRichting = FocusGeen;
  BringToFront();
}

void TKorCustomRadioGroup::DoExit() {
  kader_ = false;
  Invalidate();
  TCustomGroupBox::DoExit();
}

LRESULT TKorCustomRadioGroup::DialogCode() const {
  return TCustomGroupBox::DialogCode() | DLGC_WANTARROWS | DLGC_WANTTAB;
}

void TKorCustomRadioGroup::VerlaatGroep(uint8_t richting) {
  // With the tab stop on the group alone, the search for the next control does not end on one of
  // its own buttons.
  for (TGroupButton* k : knoppen_) k->SetTabStop(false);
  SetTabStop(true);
  VerlaatControl(this, richting);
}

bool TKorCustomRadioGroup::GroepToets(uint16_t& key, TShiftState shift) {
  if (!IsGroepToets(key)) return false;
  TShiftState mods = shift & (ssShift | ssCtrl | ssAlt);
  // With WithShiftKey, Ctrl+Down counts as Right and Ctrl+Up as Left. Ctrl is dropped from mods so
  // that the check on modifiers lets them through.
  if (WithShiftKey && (shift & ssCtrl)) {
    if (key == VK_DOWN) key = VK_RIGHT;
    else if (key == VK_UP) key = VK_LEFT;
    mods &= static_cast<TShiftState>(~ssCtrl);
  }
  // Tab and Enter take Shift for their direction; the other keys with a
  // modifier are left alone, except in a vertical group.
  bool isTabOfEnter = key == VK_TAB || key == VK_RETURN;
  if (!isTabOfEnter && mods != 0 && schikking_ != baVertical) return false;
  int n = ButtonCount();
  auto bruikbaar = [&](int i) { return knoppen_[static_cast<size_t>(i)]->CanFocus(); };
  auto kies = [&](int i) {
    SetItemIndex(i);
    if (i >= 0 && i < n && bruikbaar(i)) knoppen_[static_cast<size_t>(i)]->SetFocus();
  };
  switch (key) {
    case VK_BACK:
    case VK_DELETE:
      SetSelectedCh("");
      if (CanFocus()) SetFocus();
      break;
    case VK_TAB:
    case VK_RETURN: VerlaatGroep(shift & ssShift ? FocusAchteruit : FocusVooruit); break;
    case VK_UP: VerlaatGroep(FocusAchteruit); break;
    case VK_DOWN: VerlaatGroep(FocusVooruit); break;
    case VK_LEFT:
    case VK_RIGHT: {
      if (n == 0) break;
      bool links = key == VK_LEFT;
      // Without a choice, Left starts at the last usable button and Right at the first.
      if (itemIndex_ < 0) {
        int gevonden = links ? 0 : n - 1;
        if (links) {
          for (int i = n - 1; i >= 0; --i)
            if (bruikbaar(i)) {
              gevonden = i;
              break;
            }
        } else {
          for (int i = 0; i < n; ++i)
            if (bruikbaar(i)) {
              gevonden = i;
              break;
            }
        }
        kies(gevonden);
      } else {
        // The previous or next button takes the focus, and so the choice.
        TWinControl* huidig = GetParentForm(this) ? GetParentForm(this)->ActiveControl() : nullptr;
        int van = itemIndex_;
        for (int i = 0; i < n; ++i)
          if (knoppen_[static_cast<size_t>(i)] == huidig) van = i;
        for (int stap = 1; stap < n; ++stap) {
          // Wraps around at both ends: with 3 buttons, Left from 0 gives (-1 % 3 + 3) % 3 = 2.
          // Unusable buttons are skipped, and stap stays below n so the starting button is not
          // tried again.
          int i = ((links ? van - stap : van + stap) % n + n) % n;
          if (bruikbaar(i)) {
            kies(i);
            break;
          }
        }
      }
      break;
    }
    default: break;
  }
  // A cleared key tells the caller that it has been used.
  key = 0;
  return true;
}

void TKorCustomRadioGroup::KeyDown(uint16_t& key, TShiftState shift) {
  if (GroepToets(key, shift)) TCustomGroupBox::KeyDown(key, shift);
}

void TKorCustomRadioGroup::GroepTeken(char key) {
  // Items without a letter hold '\0' in letters_, so an empty key would otherwise match them.
  if (key == '\0') return;
  char c = KleineLetters(std::string(1, key))[0];
  for (int i = static_cast<int>(letters_.size()) - 1; i >= 0; --i)
    if (letters_[static_cast<size_t>(i)] == c) {
      SetItemIndex(i);
      if (TWinControl* knop = FindNextControl(nullptr, true, true, true)) knop->SetFocus();
      return;
    }
}

void TKorCustomRadioGroup::KeyPress(char& key) {
  GroepTeken(key);
  TCustomGroupBox::KeyPress(key);
}

void TKorCustomRadioGroup::Paint() {
  // The base painting is not called, so no box or caption is drawn: only the focus frame, and that
  // only while the group is enabled and not read-only.
  if (!kader_ || !Enabled() || alleenLezen_) return;
  TCanvas& c = Canvas();
  c.Brush().Color = randKleur_;
  c.FrameRect(ClientRect());
}
