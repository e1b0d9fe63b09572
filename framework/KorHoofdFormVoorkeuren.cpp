// The main window's look and printing: preferences, colour schemes, the
// screen font, the settings switches and the printer choice.
#include <exception>

#include "framework/BitmapAfdruk.h"
#include "framework/GebondenControls.h"
#include "framework/KleurEnFont.h"
#include "framework/KleurSchema.h"
#include "framework/KorDlgForm.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/SchermAfdruk.h"
#include "framework/SchermHulp.h"
#include "framework/Voorkeuren.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/Wijzigvlaggen.h"
#include "platform/Application.h"
#include "platform/PrinterSetup.h"
#include "platform/core/Printers.h"

namespace {

// Runs `herstel` when the scope ends, also after an error.
template <class F>
struct Herstel {
  // Called from the destructor, which is noexcept by default, so an exception leaving this
  // callable would end the program.
  F f;
  ~Herstel() { f(); }
};
template <class F>
Herstel(F) -> Herstel<F>;

}  // namespace

// ---- Preferences -----------------------------------------------------------------------

void TKorHoofdForm::HaalPersoonlijkeInstellingen(const std::string& sectie) {
  LogOpstart("TKorHoofdForm.HaalPersoonlijkeInstellingen");
  EenvoudigValutaSymbool = false;
  ZetValutaTeken();
  // The same record goes through the defaults, the given section and then the network file when
  // there is one, so what is read later wins. Clamping comes after the reading so that it covers
  // values from either file.
  TVoorkeurenRec v = StandaardVoorkeuren();
  LeesVoorkeuren(IniBestand(), sectie, v);
  if (platform::TIniFile* netwerk = NetwerkIni()) LeesVoorkeuren(*netwerk, "Voorkeuren", v);
  KlemVoorkeuren(v);
  PasInstellingenToe(v);
}

void TKorHoofdForm::PasInstellingenToe(const TVoorkeurenRec& v) {
  // Without a letter (nothing chosen) the scheme in force stays.
  if (!v.Kleur.empty()) {
    if (AlleenLezen) {
      ZetKleurSchema('R');
      // Scheme 'R' stays on screen while reading only, so the user's own letter is just remembered
      // here; TKorSubForm::ZetAlleenLezen hands it to ZetKleurSchema once editing is allowed
      // again.
      VoorkeurKleurSchema = v.Kleur[0];
    } else {
      ZetKleurSchema(v.Kleur[0]);
    }
  }
  ZetAutomatischeOpslag(v.AutomatischeOpslag);
  ZetHints(v.Hints);
  if (v.Hints) platform::Application().HintPause = v.Hintpauze;
  ZetEenvoudigValutaSymbool(v.EenvoudigValutaSymbool);
  ZetOverstrikemode(v.Overstrike);
  ZetRssModus(v.RssModus);
  // The stored number is shifted by one place: 0 gives mode 1, 1 gives mode 2, and any other value
  // gives mode 0.
  DisplayPathMode = v.DisplayPathMode == 0 ? 1 : v.DisplayPathMode == 1 ? 2 : 0;
  ZetAfdrukwijze(v.Afdrukwijze);
  ZetGebruikWord(v.GebruikWord);
  ZetMetPdf(v.MetPDF);
  PasVensterEnFontToe(v);
}

void TKorHoofdForm::PasVensterEnFontToe(const TVoorkeurenRec& v) {
  // The page panel may shrink while the window is fitted, and holds the
  // minimum height afterwards, also after an error.
  ZetPaneelMinHoogte(0);
  // The lambda reads FormulierMinHoogte when the scope ends, so normally the panel gets the new
  // minimum computed below; if something throws before that, it gets the old one.
  Herstel minimum{[this] { ZetPaneelMinHoogte(FormulierMinHoogte); }};
  VoorkeurFontGrootte = v.FormGrootte;
  FontNaam = v.Font;
  // Scaling runs from the old size to the new one, so HuidigeFontGrootte must still hold the old
  // size here and is updated only at the end. Sizes of zero or less, or an unchanged size, skip
  // it.
  if (v.FormGrootte > 0 && HuidigeFontGrootte > 0 && v.FormGrootte != HuidigeFontGrootte)
    SchaalControls(*this, v.FormGrootte, HuidigeFontGrootte);
  ::ZetKleurEnFont(*this, v.FormGrootte, v.Font);
  FormulierWijdte = FormulierWijdteVoor(v.FormGrootte);
  FormulierMinHoogte = FormulierMinHoogteVoor(v.FormGrootte);
  // The saved position and size apply only to a normal window; a maximised one just has its
  // subforms fitted to the panel.
  if (WindowState() == platform::wsNormal) {
    if (FormulierPaneel)
      FormulierPaneel->SetBounds(FormulierPaneel->Left(), FormulierPaneel->Top(), FormulierWijdte,
                                 FormulierMinHoogte);
    SetBounds(v.Left, v.Top, v.Width, v.Height);
  } else if (WindowState() == platform::wsMaximized) {
    PasSubFormsAan();
  }
  HuidigeFontGrootte = v.FormGrootte;
}

void TKorHoofdForm::ZetPaneelMinHoogte(int hoogte) {
  if (!FormulierPaneel) return;
  // Works on a copy of the constraints and writes it back, so the panel's other limits stay as
  // they were.
  platform::TSizeConstraints c = FormulierPaneel->Constraints();
  c.MinHeight = hoogte;
  FormulierPaneel->SetConstraints(c);
}

void TKorHoofdForm::PasVoorkeurenToeEnBewaar(const TVoorkeurenRec& v) {
  PasInstellingenToe(v);
  TTressomaINI& ini = GeefIni();
  SchrijfVoorkeuren(ini, ini.pc_SectieNaam, v);
}

// ---- Colour schemes and the font ----------------------------------------------------------

void TKorHoofdForm::PasKleurSchemaToe() {
  VergrendelScherm(this);
  {
    // The inner block ends before the repaint below, so the screen is unlocked first, and also
    // when one of the handlers throws.
    Herstel ontgrendel{[this] { OntgrendelScherm(this); }};
    BepaalKleurSchema();
    SetColor(KleurAchtergrond);
    for (auto& [naam, sub] : SubForms)
      if (sub) sub->SetColor(KleurAchtergrond);
    if (OpKleurWissel) OpKleurWissel();
    if (OpKleurWisselBoom) OpKleurWisselBoom();
    if (ActieBalk) ActieBalk->ZetVerloop(KleurTab, KleurTabUit);
  }
  if (HuidigeSubForm) HuidigeSubForm->Invalidate();
}

void TKorHoofdForm::SysteemKleurWissel() {
  TKorForm::SysteemKleurWissel();
  platform::Application().ProcessMessages();
  Invalidate();
  for (auto& [naam, sub] : SubForms)
    if (sub) sub->Invalidate();
}

void TKorHoofdForm::BepaalKleurSchema() {
  TSchemaKleuren kleuren{};
  // Without colours for this scheme, the colours and font in force stay. Otherwise the colours are
  // set before ZetFont, which restyles the main window and its subforms.
  if (!GeefSchemaKleuren(KleurSchema, MeerDan256Kleuren(), AlleenLezenReden, kleuren)) return;
  ZetSchemaKleuren(kleuren);
  ZetFont(Font());
}

void TKorHoofdForm::ZetFont(const platform::TFont& font) {
  // BepaalKleurSchema passes the window's own Font(), so the copy keeps the name steady while that
  // same object is assigned and restyled.
  const platform::TFont kopie = font;
  Font().Assign(kopie);
  ::ZetKleurEnFont(*this, HuidigeFontGrootte, kopie.Name());
  for (auto& [naam, sub] : SubForms)
    if (sub) ::ZetKleurEnFont(*sub, HuidigeFontGrootte, kopie.Name());
}

void TKorHoofdForm::ZetKleurEnFont(platform::TCustomForm& form) {
  ::ZetKleurEnFont(form, HuidigeFontGrootte, FontNaam.empty() ? Font().Name() : FontNaam);
}

// ---- The window's measures ---------------------------------------------------------------

void TKorHoofdForm::WijzigVensterMaat() {
  if (!FormulierPaneel) return;
  VensterMaatWijzigt = true;
  Herstel klaar{[this] { VensterMaatWijzigt = false; }};
  // Adds the panel's shortfall to the window, so the space around the panel is kept: with a window
  // of 1000, a panel of 700 and a wanted width of 760, the window becomes 1060.
  SetWidth(Width() + FormulierWijdte - FormulierPaneel->Width());
}

void TKorHoofdForm::Resize() {
  TKorForm::Resize();
  PasSubFormsAan();
}

void TKorHoofdForm::Resizing(platform::TWindowState staat) {
  TKorForm::Resizing(staat);
  if (OpVensterStatus) OpVensterStatus(staat);
}

void TKorHoofdForm::PasSubFormsAan() {
  if (vernietigen_) return;
  if (FormulierPaneel) {
    int x = 0, y = 0;
    PositieOpForm(FormulierPaneel, x, y);
    for (auto& [naam, sub] : SubForms)
      if (sub) sub->SetBounds(x, y, FormulierPaneel->Width(), FormulierPaneel->Height());
  }
  if (BoomPaneel && BoomScherm) {
    int x = 0, y = 0;
    PositieOpForm(BoomPaneel, x, y);
    BoomScherm->SetBounds(x, y, BoomPaneel->Width(), BoomPaneel->Height());
  }
}

// ---- Settings switches ---------------------------------------------------------------------

void TKorHoofdForm::ZetHints(bool aan) {
  if (ShowHint != aan) ShowHint = aan;
}

void TKorHoofdForm::ZetOverstrikemode(bool aan) {
  if (aan == Overstrikemode) return;
  Overstrikemode = aan;
  for (auto& [naam, sub] : SubForms)
    if (sub) ::ZetOverschrijfModus(sub, aan);
}

// ---- Printers and printing ---------------------------------------------------------------

bool TKorHoofdForm::LeesHuidigePrinter() {
  try {
    SelecteerPrinter(IniBestand().ReadString(IniBestand().pc_SectieNaam, "HuidigePrinter", ""));
    return true;
  } catch (const std::exception& e) {
    MeldFout(e.what(), true);
    return false;
  }
}

void TKorHoofdForm::SelecteerPrinter(const std::string& naam) {
  platform::TPrinter& printer = platform::Printer();
  // The list is refreshed before the name is looked up, so a printer added in the meantime can be
  // found. An unknown name leaves index -1.
  printer.Refresh();
  if (!printer.KiesPrinter(naam)) printer.SetPrinterIndex(-1);
}

void TKorHoofdForm::Printerinstellingen() {
  platform::PrinterSetupDialoog(platform::Printer());
  IniBestand().WriteString(IniBestand().pc_SectieNaam, "HuidigePrinter", HuidigePrinterNaam());
}

void TKorHoofdForm::Afdrukinstellingen() {
  // Print settings must not mark the file as changed: the flag is taken beforehand and put back
  // afterwards, also after an error.
  const bool gewijzigd = BestandGewijzigd;
  Herstel terug{[gewijzigd] { BestandGewijzigd = gewijzigd; }};
  SetOpslagPrinter();
  if (HoofdvensterHaken().AfdrukinstellingenDialoog) HoofdvensterHaken().AfdrukinstellingenDialoog();
}

void TKorHoofdForm::Afdrukken() {
  if (HuidigeSubForm) HuidigeSubForm->AfdrukkenScherm();
}

void TKorHoofdForm::Schermafdruk() {
  platform::Screen().SetCursor(platform::crBezig);
  Herstel cursor{[] { platform::Screen().SetCursor(platform::crDefault); }};
  AfdrukScherm(this);
}
