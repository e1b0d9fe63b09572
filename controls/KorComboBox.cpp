/*
 * Exchanges typed values with a combo box and handles its keys, search, history and undo.
 * SetWaarde turns a value into an item index and GetWaarde turns the choice back into a value;
 * leaving the box and closing its list report to the binding list through ControlGewijzigd.
 * alleenLezenKeuze_ (only items can be chosen) decides most key, menu and undo behaviour, and is
 * separate from alleenLezen_, the form-wide switch that disables the box. The search text and its
 * time are shared by all boxes, so DoEnter empties the text.
 */
#include "controls/KorComboBox.h"

#include "controls/KorFocus.h"
#include "framework/KleurSchema.h"
#include "framework/core/StrTypes.h"
#include "framework/VarList.h"
#include "platform/Clipboard.h"
#include "platform/core/DatumTijd.h"
#include "platform/Forms.h"

using namespace platform;

namespace {

// The search text and the moment of the last search key, shared by all combo boxes.
std::string zoekTekst;
TDateTime laatsteZoekToets = 0;
// A TDateTime counts days of 86400 seconds, so this is three seconds.
constexpr TDateTime ZoekPauze = 3.0 / 86400.0;

bool IsTekstType(TvalType t) { return t == valTekst || t == valTekstMetAcc; }
bool IsKeuzeType(TvalType t) {
  return t == val1KarStr || t == valJN || t == valTekst || t == valPosInt || t == valInt || t == valTekstMetAcc;
}

// The kind fits the box's type: the same kind, any of the six for a letter box,
// and the kinds the binding list moves a positive integer and an accented
// text with (valInt, valTekst).
bool PastBijType(TvalType soort, TvalType type) {
  // The fit is one-way: a valInt value goes into a valPosInt box, but a valPosInt value into a
  // valInt box is refused.
  if (!IsKeuzeType(soort)) return false;
  return soort == type || type == val1KarStr || type == valJN || (soort == valInt && type == valPosInt) ||
         (soort == valTekst && type == valTekstMetAcc);
}

}  // namespace

const std::string& TKorCustomComboBox::ZoekTekst() { return zoekTekst; }

TKorCustomComboBox::TKorCustomComboBox(TComponent* owner) : TCustomComboBox(owner) {
  zoekTekst.clear();
  TFont f = Font();
  f.SetName("Courier New");
  f.SetSize(10);
  Font() = f;
  SetHeight(20);
  menu_ = Create<TPopupMenu>(this);
  ongedaan_ = menu_->Add("Ongedaan maken", ShortCut('Z', ssCtrl), [this](TObject*) { Ongedaan(); });
  menu_->Add("-");
  kopieer_ = menu_->Add("Kopieer", ShortCut('C', ssCtrl), [this](TObject*) {
    // The menu handlers test the state themselves and do not rely on VoorMenu having run.
    if (SelLength() > 0) Clipboard().SetAsText(SelText());
  });
  plak_ = menu_->Add("Plak", ShortCut('V', ssCtrl), [this](TObject*) {
    if (!alleenLezenKeuze_ && Clipboard().HasText()) SetSelText(Clipboard().AsText());
  });
  knip_ = menu_->Add("Knip", ShortCut('X', ssCtrl), [this](TObject*) {
    if (alleenLezenKeuze_ || SelLength() == 0) return;
    Clipboard().SetAsText(SelText());
    SetSelText("");
  });
  menu_->OnPopup = [this](TObject*) { VoorMenu(); };
  SetPopupMenu(menu_);
  SetTekstAlleenLezen(alleenLezenKeuze_);
}

// ---- Properties ------------------------------------------------------------------

void TKorCustomComboBox::SetHetType(TvalType t) {
  // The type only switches these flags on. Going from valPosInt back to valTekst leaves the box
  // read-only and MustBeSelected until their setters clear them, and those accept false only after
  // the type has changed.
  if (t == valJN || t == valPosInt || t == valInt) alleenLezenKeuze_ = true;
  if (t == valPosInt) moetGekozen_ = true;
  if (!IsTekstType(t)) hoofdletters_ = false;
  type_ = t;
  SetTekstAlleenLezen(alleenLezenKeuze_);
}

void TKorCustomComboBox::SetAlleenLezen(bool aan) {
  if (!aan && (type_ == valJN || type_ == valPosInt || type_ == valInt)) return;
  alleenLezenKeuze_ = aan;
  SetTekstAlleenLezen(aan);
}

void TKorCustomComboBox::SetMustBeSelected(bool aan) {
  if (!aan && type_ == valPosInt) return;
  moetGekozen_ = aan;
}

void TKorCustomComboBox::SetCaseSensitive(bool aan) {
  if (aan && !IsTekstType(type_)) return;
  hoofdletters_ = aan;
}

void TKorCustomComboBox::SetEnabled(bool aan) {
  // A request made while the switch is on is dropped, not remembered: eigenEnabled_ keeps the
  // state from before.
  if (alleenLezen_) return;
  eigenEnabled_ = aan;
  TCustomComboBox::SetEnabled(aan);
}

void TKorCustomComboBox::ZetAlleenLezen(bool aan) {
  if (negeer_) return;
  alleenLezen_ = aan;
  // Switching off restores the box's own state, so a box that was disabled by itself stays
  // disabled.
  TCustomComboBox::SetEnabled(aan ? false : eigenEnabled_);
}

void TKorCustomComboBox::SetNegeerAlleenLezen(bool aan) {
  // The switch is lifted before negeer_ is set, because ZetAlleenLezen does nothing once negeer_
  // is true.
  if (aan) ZetAlleenLezen(false);
  negeer_ = aan;
}

// ---- Values ------------------------------------------------------------------------

bool TKorCustomComboBox::CompareItem(const std::string& a, const std::string& b) const {
  std::string x = a, y = b;
  if (type_ == val1KarStr || type_ == valJN) {
    // For letter kinds "Ja" equals "j"; an empty text stays empty here and matches only another
    // empty one.
    x = x.substr(0, 1);
    y = y.substr(0, 1);
  }
  if (hoofdletters_) return x == y;
  return KleineLetters(x) == KleineLetters(y);
}

void TKorCustomComboBox::SetWaarde(const TWaardeRec& waarde) {
  TvalType soort = waarde.Soort;
  if (!PastBijType(soort, type_))
    throw EvalError("Verkeerd validatietype in SetWaarde bij " + Name());
  int i = -1;
  if (soort == valPosInt || soort == valInt) {
    // An index outside the list counts as no choice: with five items 0 to 4 are kept, and 5 or -2
    // becomes -1.
    i = waarde.Int;
    if (i < -1 || i >= Items().Count()) i = -1;
  } else {
    std::string tekst = waarde.Tekst.Str();
    // Searched from the end, so among items that compare equal the last one is chosen.
    for (int j = Items().Count() - 1; j >= 0; --j)
      if (CompareItem(Items()[j], tekst)) {
        i = j;
        break;
      }
  }
  // A box that must have a choice falls back to its first item; with an empty list it stays at -1.
  if (moetGekozen_ && i == -1 && Items().Count() > 0) i = 0;
  SetItemIndex(i);
  // Set after the index, so an editable box shows the given text literally, also when no item
  // matches or only the case differs.
  if (!alleenLezenKeuze_ && IsTekstType(type_)) SetText(waarde.Tekst.Str());
  undoIndex_ = i;
  laatsteIndex_ = i;
}

void TKorCustomComboBox::GetWaarde(TWaardeRec& waarde) {
  waarde = TWaardeRec();
  waarde.Soort = type_;
  int i = ItemIndex();
  // Without a choice the item is empty, so a read-only text box gives an empty text, while the
  // index kinds give -1.
  std::string item = i >= 0 && i < Items().Count() ? Items()[i] : std::string();
  switch (type_) {
    case val1KarStr: waarde.Tekst = KleineLetters((alleenLezenKeuze_ ? item : Trim(Text())).substr(0, 1)); break;
    case valJN: waarde.Tekst = KleineLetters(item.substr(0, 1)); break;
    case valTekst:
    case valTekstMetAcc: waarde.Tekst = alleenLezenKeuze_ ? item : Trim(Text()); break;
    case valPosInt:
    case valInt: waarde.Int = i; break;
    default: break;
  }
}

// ---- Focus and list ---------------------------------------------------------------------

void TKorCustomComboBox::Change() {
  gewijzigd_ = true;
  TCustomComboBox::Change();
}

void TKorCustomComboBox::DoEnter() {
  MeldFocusAanHoofdvenster(this);
  TCustomComboBox::DoEnter();
  zoekTekst.clear();
  gefocust_ = true;
  // invoerIndex_ is where undo returns to in a choice-only box; laatsteIndex_ and laatsteTekst_
  // are what DropDown puts back.
  invoerIndex_ = laatsteIndex_ = ItemIndex();
  laatsteTekst_ = Text();
  SetSelLength(0);
}

void TKorCustomComboBox::DoExit() {
  // Only an exit that follows a DoEnter stores history and reports the value; gefocust_ is cleared
  // so that it happens once per visit.
  if (gefocust_) {
    if (!alleenLezenKeuze_ && IsTekstType(type_) && GeschiedenisOpslaan) {
      std::string tekst = Trim(Text());
      bool bekend = false;
      // Known texts are compared trimmed but with regard to case, so "Jan" and "jan" become two
      // items.
      for (const std::string& item : Items().Lines()) bekend = bekend || Trim(item) == tekst;
      if (!bekend && !tekst.empty()) {
        Items().Insert(0, tekst);
        SetItemIndex(0);
      }
    }
    ControlGewijzigd(itemNr_, this);
    gefocust_ = false;
  }
  TCustomComboBox::DoExit();
}

void TKorCustomComboBox::DropDown() {
  // The start value -2 means that no choice has been recorded yet, and the box is left alone. With
  // -1 there was no item, so the text has to be put back separately.
  if (laatsteIndex_ >= -1) {
    SetItemIndex(laatsteIndex_);
    if (laatsteIndex_ == -1) SetText(laatsteTekst_);
  }
  // The list chooses in the colour scheme's selection colours.
  ZetKeuzeKleuren(KleurSelectie, KleurSelectieTekst);
  TCustomComboBox::DropDown();
}

void TKorCustomComboBox::CloseUp() {
  // Recorded for the next DropDown, which starts from this choice.
  laatsteTekst_ = Text();
  laatsteIndex_ = ItemIndex();
  ControlGewijzigd(itemNr_, this);
  TCustomComboBox::CloseUp();
}

// ---- Keys --------------------------------------------------------------------------

LRESULT TKorCustomComboBox::DialogCode() const { return TCustomComboBox::DialogCode() | DLGC_WANTTAB; }

void TKorCustomComboBox::KeyDown(uint16_t& key, TShiftState shift) {
  bool geenMod = (shift & (ssShift | ssCtrl | ssAlt)) == 0;
  switch (key) {
    case VK_ESCAPE:
      // Escape is used up only when it closes the list; otherwise it goes on to the inherited
      // handling.
      if (DroppedDown()) {
        SetDroppedDown(false);
        key = 0;
        return;
      }
      break;
    case VK_PRIOR:
    case VK_NEXT:
      SetDroppedDown(false);
      // Paging belongs to the owner form. The key is cleared even if the owner is no form, so it
      // does not move the choice.
      if (auto* f = dynamic_cast<TCustomForm*>(Owner())) f->Perform(WM_KEYDOWN, key, shift);
      key = 0;
      return;
    case VK_UP:
    case VK_DOWN:
      // Plain arrows leave the box while the list is closed; with an open list or a modifier they
      // reach the inherited handling.
      if (geenMod && !DroppedDown()) {
        VerlaatControl(this, key == VK_UP ? FocusAchteruit : FocusVooruit);
        key = 0;
        return;
      }
      break;
    case VK_LEFT:
    case VK_RIGHT:
      // In a choice-only box a plain Left or Right just beeps, while Shift switches between
      // everything and nothing selected.
      if (!alleenLezenKeuze_) break;
      if (!(shift & ssShift)) {
        MessageBeep(0);
        key = 0;
        return;
      }
      if (SelLength() == 0) SelectAll();
      else SetSelLength(0);
      break;
    // Only the direction is noted here; KeyPress makes the move.
    case VK_TAB: FocusRichting = shift & ssShift ? FocusAchteruit : FocusVooruit; break;
    default: break;
  }
  if (key != 0) TCustomComboBox::KeyDown(key, shift);
}

void TKorCustomComboBox::KeyUp(uint16_t& key, TShiftState shift) {
  switch (key) {
    case VK_BACK:
    case VK_DELETE:
      // A required choice cannot be erased. A choice-only box without that rule is emptied when
      // the key is released, and the search text with it.
      if (moetGekozen_) {
        key = 0;
      } else if (alleenLezenKeuze_) {
        SetText("");
        SetItemIndex(-1);
        zoekTekst.clear();
        Change();
        key = 0;
      }
      break;
    case VK_PRIOR:
    case VK_NEXT: key = 0; break;
    case VK_UP:
    case VK_DOWN:
      // KeyDown lets the arrows pass when Shift is down, so that their release can open or close
      // the list here.
      if (shift & ssShift) {
        SetDroppedDown(!DroppedDown());
        key = 0;
      }
      break;
    case VK_INSERT:
      // Shift+Insert would paste, which a choice-only box does not allow.
      if ((shift & ssShift) && alleenLezenKeuze_) key = 0;
      break;
    default: break;
  }
  if (key != 0) TCustomComboBox::KeyUp(key, shift);
}

void TKorCustomComboBox::KeyPress(char& key) {
  if (key == '\t' || key == '\r') {
    // Only Tab goes back with Shift; Shift+Enter still moves forward.
    bool terug = key == '\t' && (HuidigeShiftState() & ssShift);
    key = 0;
    SetDroppedDown(false);
    Change();
    FocusRichting = terug ? FocusAchteruit : FocusVooruit;
    if (TCustomForm* f = GetParentForm(this)) f->SelectNext(this, !terug, true);
    return;
  }
  TCustomComboBox::KeyPress(key);
  // An editable box keeps the typed character. In a choice-only box it feeds the search and is
  // then cleared.
  if (key == 0 || !alleenLezenKeuze_) return;
  Zoek(key);
  key = 0;
}

void TKorCustomComboBox::Zoek(char teken) {
  TDateTime nu = Now();
  // "a" and "m" typed within three seconds search for "am"; after a longer pause, or once ten
  // characters are held, the new character starts over.
  if (zoekTekst.size() < 10 && (zoekTekst.empty() || nu - laatsteZoekToets < ZoekPauze)) zoekTekst += teken;
  else zoekTekst = std::string(1, teken);
  laatsteZoekToets = nu;
  if (zoekTekst.empty() || zoekTekst[0] == '\0' || zoekTekst[0] == '\x1b') return;
  std::string gezocht = HoofdLetters(zoekTekst);
  int n = Items().Count();
  for (int i = 0; i < n; ++i)
    if (HoofdLetters(Items()[i]).rfind(gezocht, 0) == 0) {
      SetItemIndex(i);
      Change();
      return;
    }
  MessageBeep(0);
  if (n == 0) return;
  // Without a prefix match the first item sorting at or after the search text is chosen, else the
  // last. With Appel, Kers and Peer, "b" gives Kers and "z" gives Peer.
  int gevonden = n - 1;
  for (int i = 0; i < n; ++i)
    if (HoofdLetters(Items()[i]) >= gezocht) {
      gevonden = i;
      break;
    }
  SetItemIndex(gevonden);
  Change();
}

// ---- Edit menu ------------------------------------------------------------------------

void TKorCustomComboBox::VoorMenu() {
  bool bewerkbaar = !alleenLezenKeuze_;
  kopieer_->Enabled = SelLength() > 0;
  plak_->Visible = knip_->Visible = bewerkbaar;
  plak_->Enabled = bewerkbaar && Clipboard().HasText();
  knip_->Enabled = bewerkbaar && SelLength() > 0;
  // A choice-only box can undo when its choice differs from the one on entry, unless that would
  // leave a required choice empty.
  ongedaan_->Enabled = alleenLezenKeuze_ ? ItemIndex() != invoerIndex_ && (!moetGekozen_ || invoerIndex_ != -1)
                                         : gewijzigd_;
}

void TKorCustomComboBox::Ongedaan() {
  if (alleenLezenKeuze_) {
    SetItemIndex(invoerIndex_);
  } else {
    SetSelLength(0);
    // The two indexes change places, so a second undo restores the choice: after SetWaarde gave 2
    // and the user chose 4, undo gives 2 and then 4 again.
    int huidig = ItemIndex();
    SetItemIndex(undoIndex_);
    undoIndex_ = huidig;
  }
  Change();
}
