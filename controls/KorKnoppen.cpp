/*
 * Chooses and draws button pictures and moves the focus from a button by key. A custom button's
 * glyph kind comes from its caption through an ordered rule table, another button's from its
 * standard kind, and GlyphIndices turns the kind into a picture number. Loaded settles the kind,
 * but WerkGlyphBij fetches the picture only when painting, so the image module may appear later.
 * TKorButton works through the shared FocusRichting: DoEnter clears it, KeyDown sets it and then
 * moves the focus.
 */
#include "controls/KorKnoppen.h"

#include <array>
#include <string_view>

#include "controls/KorFocus.h"
#include "controls/KorImages.h"
#include "framework/core/StrTypes.h"

using namespace platform;

namespace {

// The glyph kinds of custom buttons: the first rule whose word the caption's
// key text equals (or, for the containing rules, contains) decides.
struct CaptionRegel {
  std::string_view woord;
  bool gelijk;
  TKorGlyphSoort soort;
};
// The first match wins, so "opnieuw" must stay before "nieuw" and "ontkoppel" before "koppel":
// each contains the shorter word. Short words such as "ja" are compared whole because they could
// turn up inside other words.
constexpr std::array<CaptionRegel, 25> CaptionRegels = {{
    {"ok", true, gsOK},
    {"ja", true, gsYes},
    {"nee", true, gsNo},
    {"help", true, gsHelp},
    {"openen", true, gsOpenen},
    {"annul", false, gsCancel},
    {"sluiten", false, gsClose},
    {"opnieuw", false, gsRetry},
    {"afbreken", false, gsAbort},
    {"negeren", false, gsIgnore},
    {"allemaal", false, gsAll},
    {"afdruk", false, gsAfdrukken},
    {"wijzig", false, gsWijzigen},
    {"filter", false, gsFilteren},
    {"instel", false, gsInstellingen},
    {"verwijder", false, gsVerwijderen},
    {"conver", false, gsConverteren},
    {"stop", false, gsStoppen},
    {"vergrend", false, gsVergrendelen},
    {"ontgrend", false, gsOntGrendelen},
    {"bereken", false, gsBerekenen},
    {"bestandsbeh", false, gsBestandsbeheer},
    {"ontkoppel", false, gsOntkoppelen},
    {"koppel", false, gsKoppelen},
    {"nieuw", false, gsNieuw},
}};

// The picture index of each glyph kind, in the kinds' order.
constexpr std::array<int, 31> GlyphIndices = {
    17,  // gsNotSet
    34, 7, 34, 29, 19, 45, 7, 10, 0, 34, 4, 63, 31, 14, 15, 22, 54, 12, 16, 53, 36, 10, 11, 27, 37, 38, 51, 58, 61,
    17,  // gsAnders
};

}  // namespace

TKorGlyphSoort GlyphSoortVanKind(TBitBtnKind kind) {
  switch (kind) {
    case bkOK: return gsOK;
    case bkCancel: return gsCancel;
    case bkHelp: return gsHelp;
    case bkYes: return gsYes;
    case bkNo: return gsNo;
    case bkClose: return gsClose;
    case bkAbort: return gsAbort;
    case bkRetry: return gsRetry;
    case bkIgnore: return gsIgnore;
    case bkAll: return gsAll;
    default: return gsAnders;
  }
}

// The enum value is the array index, so a new kind needs its entry at the same place in
// GlyphIndices; gsHelp is 5 and gives 19.
int GlyphIndex(TKorGlyphSoort soort) { return GlyphIndices[static_cast<size_t>(soort)]; }

TKorGlyphSoort GlyphSoortVanCaption(std::string& caption) {
  std::string sleutel;
  // Only a to z survive, so accelerator signs, spaces and dots drop out: "&Nieuw..." becomes
  // "nieuw" and gives gsNieuw.
  for (char c : KleineLetters(Trim(caption)))
    if (c >= 'a' && c <= 'z') sleutel += c;
  if (sleutel == "cancel") caption = "Annuleren";
  else if (sleutel == "terug") caption = "Sluiten";
  // The key is rebuilt from the new caption so that the rules match it: "cancel" is now
  // "annuleren", which contains "annul".
  if (sleutel == "cancel" || sleutel == "terug") sleutel = KleineLetters(Trim(caption));
  for (const CaptionRegel& r : CaptionRegels) {
    bool past = r.gelijk ? sleutel == r.woord : sleutel.find(r.woord) != std::string::npos;
    if (past) return r.soort;
  }
  return gsNotSet;
}

// ---- Picture button ------------------------------------------------------------------

void TKorBitBtn::Loaded() {
  TBitBtn::Loaded();
  std::string caption = Caption();
  TKorGlyphSoort uitCaption = GlyphSoortVanCaption(caption);
  // The rename also applies to buttons with a standard kind or a preset glyph kind, so it comes
  // before the early return.
  if (caption != Caption()) SetCaption(caption);
  if (soort_ != gsNotSet) return;
  if (Kind() != bkCustom) SetGlyphSoort(GlyphSoortVanKind(Kind()));
  else SetGlyphSoort(uitCaption);
}

void TKorBitBtn::SetGlyphSoort(TKorGlyphSoort soort) {
  soort_ = soort;
  Invalidate();
}

void TKorBitBtn::WerkGlyphBij() {
  // A standard kind overrides a glyph kind that was set by hand.
  TKorGlyphSoort soort = Kind() != bkCustom ? GlyphSoortVanKind(Kind()) : soort_;
  if (soort != soort_) SetGlyphSoort(soort);
  if (soort_ == gsNotSet || soort_ == gsAnders || !dmKorImages) return;
  int index = GlyphIndex(soort_);
  if (index >= dmKorImages->imlButtonGlyphs->Count()) {
    DebugMelding("TKorBitBtn: Kan glyph index [" + std::to_string(index) +
                 "] niet vinden in dmKorImages.imlButtonGlyphs");
    return;
  }
  // getoond_ is the picture last loaded; a repaint with the same index leaves the glyph alone.
  if (index == getoond_) return;
  TBitmap beeld, hoog;
  dmKorImages->imlButtonGlyphs->GetBitmap(index, beeld, &hoog);
  SetGlyph(beeld, &hoog);
  getoond_ = index;
}

void TKorBitBtn::Teken() {
  WerkGlyphBij();
  TBitBtn::Teken();
}

// ---- Button ------------------------------------------------------------------------

void TKorButton::DoEnter() {
  FocusRichting = FocusGeen;
  MeldFocusAanHost(this);
  TButton::DoEnter();
}

// Without these flags dialog navigation would take Tab and the arrows before KeyDown could see
// them.
LRESULT TKorButton::DialogCode() const { return TButton::DialogCode() | DLGC_WANTARROWS | DLGC_WANTTAB; }

void TKorButton::KeyDown(uint16_t& key, TShiftState shift) {
  TButton::KeyDown(key, shift);
  if (shift & ssAlt) return;
  switch (key) {
    case VK_TAB:
      if (!(shift & ssCtrl)) FocusRichting = shift & ssShift ? FocusAchteruit : FocusVooruit;
      break;
    case VK_LEFT:
    case VK_UP: FocusRichting = FocusAchteruit; break;
    case VK_RIGHT:
    case VK_DOWN: FocusRichting = FocusVooruit; break;
    default: break;
  }
  // DoEnter left the direction at FocusGeen, so a first key that is no movement key ends here.
  if (FocusRichting == FocusGeen) return;
  if (TCustomForm* f = GetParentForm(this)) f->SelectNext(this, FocusRichting == FocusVooruit, true);
}

// ---- Speed button ------------------------------------------------------------------

void TKorSpeedButton::MouseLeave() {
  TSpeedButton::MouseLeave();
  Repaint();
}
