/*
 * Builds the van-declaration screen in code and ties its controls to fields of the current client
 * record Kad. The constructor makes the page, VulVarList binds it, Bereken composes the name and
 * runs the check, and ZetZichtbaarheid turns the answers and the check's results into visible
 * rows, texts and an enabled send button. Those results are shared through UzgbMeldingen and
 * UzgbVerzendbaar, so the check has to run before the layout is set. Sending accepts the input,
 * tests UzgbVerzendbaar again, builds the message and then shows where it went. The tick box for
 * what happens after sending is kept in the ini file, not in the client record.
 */
#include "screens/UzgbScherm.h"

#include <exception>

#include "controls/ControlBouw.h"
#include "filing/sending/StatusUpdates.h"
#include "filing/uzgb/MaakUzgbXbrl.h"
#include "framework/KorForm.h"
#include "framework/VarList.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "mainwindow/frame/KorFrame.h"
#include "mainwindow/QhHoofdForm.h"
#include "platform/MessageDlg.h"
#include "printing/printouts/UzgbAfdruk.h"
#include "printing/ui/FrmUzgbSchermAf.h"
#include "screens/core/UzgbSchermRegels.h"
#include "store/clientfile/UzgbControle.h"
#include "store/record/KadRecord.h"

using namespace platform;

namespace {

// The ini key that NaStart reads and cbxStartZendraClick writes; both must use the same one or the
// choice is not remembered.
constexpr const char* kStartZendra = "StartZendra";
// Pixels: captions start at 16, values at 200, and each row is 22 below the one before.
constexpr int kLabelX = 16, kVeldX = 200, kRegel = 22;

// Passes the field's capacity along with its address, so a binding knows the room the record has
// for the text.
TVarRef Veld(KadTekst t) { return TVarRef::RecordTekst(t.Adres(), t.Capaciteit()); }

// Puts the text 3 pixels below the row's y; callers pass the row's top, as they do for the
// controls beside it.
TNewLabel* Label(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int w = 220) {
  return controlbouw::LabelVast(ouder, naam, tekst, x, y + 3, w);
}

TCalcLabel* Toon(TWinControl* ouder, const char* naam, int x, int y, int w) {
  auto* l = Plaats<TCalcLabel>(ouder, naam);
  l->SetHetType(valTekstMetAcc);
  l->SetBounds(x, y + 3, w, 16);
  return l;
}

// A one-row grid with a text column per width (in characters).
TKolomGrid* Grid(TWinControl* ouder, const char* naam, int x, int y, std::initializer_list<int> kolommen,
                 TvalType soort = valTekstMetAcc) {
  // Estimated width: 9 pixels a character plus 14 a column, and 4 for the grid. Columns {12, 1, 2}
  // give 4 + 122 + 23 + 32 = 181.
  int breedte = 4;
  for (int k : kolommen) breedte += 9 * k + 14;
  TKolomGrid* g = controlbouw::Grid(ouder, naam, x, y, breedte, 24, static_cast<int32_t>(kolommen.size()), 1);
  int i = 0;
  for (int k : kolommen) {
    g->Kolom(i).SetValidatie(soort);
    g->Kolom(i).SetMaxKars(static_cast<int16_t>(k));
    ++i;
  }
  g->Loaded();
  return g;
}

// Letters and items go by position: with "twmg" the second item, "Werk", stands for 'w' in the
// record. Adding or moving an item means changing the letters with it.
TKorRadioGroup* Groep(TWinControl* ouder, const char* naam, const std::string& titel, int x, int y,
                      std::vector<std::string> items, const std::string& letters, int veldX = kVeldX) {
  auto* g = Plaats<TKorRadioGroup>(ouder, naam);
  g->SetCaption(titel);
  g->SetSoortgroep(sgGeen);
  g->ReturnedChars = letters;
  g->SetArrangement(baHorizontal);
  // Beside its caption, a label of its own; the items side by side, each as
  // wide as its text.
  g->OldHorzSizingMethod = false;
  g->SetBounds(veldX, y, 100, 22);
  g->Items().Assign(items);
  g->ArrangeButtons(true);
  // Centres a 16-high caption on the group, so the height is read after the buttons are arranged.
  // The 3 taken off cancels the 3 that Label adds: a group 22 high gives 3 - 3 + 3, a caption 3
  // below its top.
  Label(ouder, ("lbl" + std::string(naam)).c_str(), titel, x, g->Top() + (g->Height() - 16) / 2 - 3,
        veldX - x - 4);
  return g;
}

}  // namespace

// Lays the page out from top to bottom with y as the running position, so a row added in between
// moves everything below it. The fields are bound later, in VulVarList; nothing here reads the
// client.
TsubFrmUZGB::TsubFrmUZGB(TComponent* owner) : TKlantSchermBasis(owner) {
  SetBounds(0, 0, 820, 640);
  nbUzgb = Create<TKorNb>(this);
  nbUzgb->SetParent(this);
  nbUzgb->SetBounds(0, 0, 800, 620);
  nbUzgb->SetAlign(alClient);
  TPanel* p = nbUzgb->VoegPaginaToe("Uitsluitend zakelijk gebruik bestelauto");

  int y = 8;
  Label(p, "lblNaamGebruiker", "Naam gebruiker bestelauto", kLabelX, y);
  clAchternaam = Toon(p, "clAchternaam", kVeldX, y, 440);
  y += kRegel;
  Label(p, "lblBSNGebruiker", "BSN", kLabelX, y);
  clBSNGebruikerBest = Toon(p, "clBSNGebruikerBest", kVeldX, y, 120);
  lblKlant = Label(p, "lblKlant", "", kVeldX + 140, y, 300);
  y += kRegel;
  ErgGebruiker = Groep(p, "ErgGebruiker", "Gebruiker bestelauto", kLabelX, y, {"1 Werknemer", "2 Ondernemer zelf"}, "12");
  y += kRegel;
  lblTelefoonOndernemer = Label(p, "lblTelefoonOndernemer", "Telefoonnummer ondernemer", kLabelX, y);
  cLTelefoonOndernemer = Toon(p, "cLTelefoonOndernemer", kVeldX, y, 300);
  y += kRegel;
  ergWelkeTelefoon = Groep(p, "ergWelkeTelefoon", "Telefoon", kLabelX, y, {"Thuis", "Werk", "Mobiel", "Geen"}, "twmg");
  y += kRegel;
  ErgIndienen = Groep(p, "ErgIndienen", "Soort verklaring ", kLabelX, y, {"1 Indienen     ", "2 Intrekken"}, "12");
  y += kRegel;
  Label(p, "lblKenteken", "Kenteken / land", kLabelX, y);
  KgKenteken = Grid(p, "KgKenteken", kVeldX, y, {10});
  KgLandKenteken = Grid(p, "KgLandKenteken", kVeldX + 120, y, {2});
  // The caption to the left already has the component name lblKenteken, so this message label is
  // named lblKentekenMelding; lblDatum follows the same pattern.
  lblKenteken = Label(p, "lblKentekenMelding", "", kVeldX + 180, y, 260);
  y += kRegel;
  Label(p, "lblIngangsdatum", "Ingangsdatum", kLabelX, y);
  KgIngangsdatum = Grid(p, "KgIngangsdatum", kVeldX, y, {10}, valDatumEE);
  lblDatum = Label(p, "lblDatumMelding", "", kVeldX + 140, y, 300);
  y += kRegel;
  ErgRedenIntrekking = Groep(p, "ErgRedenIntrekking", "Reden intrekking ", kLabelX, y,
                             {"1 Einde gebruik", "2 Mag niet meer privé rijden", "3 Gaat privé rijden (tot 500 km)",
                              "4 Gaat privé rijden (boven 500 km)", "5 Ten onrechte ingediend "},
                             "12345", kLabelX + 112);
  // Groep arranged the items in one line; they are arranged again in two columns before the height
  // is used for the next row. The caption label is not moved along.
  ErgRedenIntrekking->SetArrangement(baTwoCols);
  ErgRedenIntrekking->ArrangeButtons(true);
  y += ErgRedenIntrekking->Height() + 2;
  lblInhoudingsplichtige = Label(p, "lblInhoudingsplichtige", "Inhoudingsplichtige ", kLabelX, y);
  y += kRegel;
  lblNaamIhp = Label(p, "lblNaamIhp", "Naam", kLabelX, y);
  KgNaamIhp = Grid(p, "KgNaamIhp", kVeldX, y, {50});
  y += kRegel;
  lblLoonheffingsnummer = Label(p, "lblLoonheffingsnummer", "Loonheffingsnummer", kLabelX, y);
  kgBsnInhoudingsplichtige = Grid(p, "kgBsnInhoudingsplichtige", kVeldX, y, {12, 1, 2});
  // The middle cell shows the record's value but can't be typed in; only the parts on either side
  // are input.
  kgBsnInhoudingsplichtige->Kolom(1).SetReadonly(true);
  y += kRegel;
  lblTelihp = Label(p, "lblTelihp", "Telefoonnummer", kLabelX, y);
  KgTelihp = Grid(p, "KgTelihp", kVeldX, y, {12});
  y += kRegel;
  // A caption wider than the others: its cells after it.
  Label(p, "lblOndertekenaar", "Ondertekenaar (voorletters, tussenv., naam)", kLabelX, y, 244);
  KgVoorletter = Grid(p, "KgVoorletter", kLabelX + 248, y, {10});
  KgToevoeging = Grid(p, "KgToevoeging", KgVoorletter->Left() + KgVoorletter->Width() + 4, y, {10});
  KgNaam = Grid(p, "KgNaam", KgToevoeging->Left() + KgToevoeging->Width() + 4, y, {35});
  // 28 characters shown of the 35 typed.
  KgNaam->Kolom(0).SetMaxKars(28);
  KgNaam->Kolom(0).SetMaxIntikLengte(35);
  // Grid() made room for 35 characters, 4 + 329 = 333 pixels, so the size is set again now that
  // the column shows 28.
  KgNaam->SetSizeGridGoed();
  y += kRegel;
  Label(p, "lblFunctie", "Functie", kLabelX, y);
  KgFunctie = Grid(p, "KgFunctie", kVeldX, y, {35});
  y += kRegel + 2;
  lblVerzending = Label(p, "lblVerzending", "", kLabelX, y, 600);
  y += 20;
  lblVerzendDatum = Label(p, "lblVerzendDatum", "", kLabelX, y, 600);
  lblControlecijfer = Label(p, "lblControlecijfer", "", kLabelX + 590, y, 40);
  y += 20;

  sbVerzenden = Create<TKorSpeedButton>(p);
  sbVerzenden->SetName("sbVerzenden");
  sbVerzenden->SetParent(p);
  sbVerzenden->SetCaption("Verzendbestand maken");
  sbVerzenden->SetBounds(kLabelX, y, 156, 26);
  sbVerzenden->OnClick = [this](TObject*) { sbVerzendenClick(); };
  bbPrint = Create<TKorBitBtn>(p);
  bbPrint->SetName("bbPrint");
  bbPrint->SetParent(p);
  bbPrint->SetCaption("&Afdrukken");
  bbPrint->SetBounds(kLabelX + 162, y, 100, 26);
  bbPrint->OnClick = [this](TObject*) { bbPrintClick(); };
  cbxStartZendra = Create<TKorCheckBox>(p);
  cbxStartZendra->SetName("cbxStartZendra");
  cbxStartZendra->SetParent(p);
  cbxStartZendra->SetBounds(kLabelX + 270, y + 3, 360, 20);
  y += 28;
  lblZendrakeuze = Label(p, "lblZendrakeuze", "", kLabelX, y - 3, 300);
  // Ticked before the handler is attached, so this default can't overwrite the stored choice.
  // NaStart removes the tick if the ini file says so.
  cbxStartZendra->SetChecked(true);
  cbxStartZendra->OnClick = [this](TObject*) { cbxStartZendraClick(); };
}

// Empties the texts left by a check or a send. ZetZichtbaarheid fills the six labels of the loop
// again; the send label stays empty until the next send.
void TsubFrmUZGB::WisMeldingen() {
  lblZendrakeuze->SetCaption("");
  for (TNewLabel* l : {lblKlant, lblKenteken, lblDatum, lblVerzending, lblVerzendDatum, lblControlecijfer})
    l->SetCaption("");
}

// Ties each control to its record field by number; a wrong number would show and overwrite another
// answer. The send label is emptied here too, so an old outcome doesn't stay beside newly bound
// data.
void TsubFrmUZGB::VulVarList() {
  TKlantSchermBasis::VulVarList();
  lblZendrakeuze->SetCaption("");
  // Despite its name this label shows the full name, from the screen's own naam_ that Bereken
  // fills; the record has no such field bound here.
  KoppelCalcLabelString(*clAchternaam, TVarRef(naam_));
  KoppelCalcLabelString(*clBSNGebruikerBest, Veld(Kad.FiscaalNummer()));
  KoppelCalcLabelString(*cLTelefoonOndernemer, Veld(Kad.VaTekst35(3085)));
  KoppelRadioGroepString(*ErgGebruiker, Veld(Kad.VaKeuze(5048)));
  KoppelRadioGroepString(*ergWelkeTelefoon, Veld(Kad.VaKeuze(5052)));
  KoppelRadioGroepString(*ErgIndienen, Veld(Kad.VaKeuze(5049)));
  KoppelGridCelString(0, 0, *KgKenteken, Veld(Kad.VaTekst35(3096)));
  KoppelGridCelString(0, 0, *KgLandKenteken, Veld(Kad.VaTekst35(3097)));
  KoppelGridCelString(0, 0, *KgIngangsdatum, Veld(Kad.VaTekst35(3094)));
  KoppelRadioGroepString(*ErgRedenIntrekking, Veld(Kad.VaKeuze(5050)));
  KoppelGridCelString(0, 0, *KgNaamIhp, Veld(Kad.VaTekst60(4009)));
  // One number spread over three record fields, a cell for each.
  KoppelGridCelString(0, 0, *kgBsnInhoudingsplichtige, Veld(Kad.VaTekst35(3104)));
  KoppelGridCelString(1, 0, *kgBsnInhoudingsplichtige, Veld(Kad.VaKeuze(5051)));
  KoppelGridCelString(2, 0, *kgBsnInhoudingsplichtige, Veld(Kad.VaTekst35(3105)));
  KoppelGridCelString(0, 0, *KgTelihp, Veld(Kad.VaTekst35(3098)));
  KoppelGridCelString(0, 0, *KgVoorletter, Veld(Kad.VaTekst35(3100)));
  KoppelGridCelString(0, 0, *KgToevoeging, Veld(Kad.VaTekst35(3101)));
  KoppelGridCelString(0, 0, *KgNaam, Veld(Kad.VaTekst35(3099)));
  KoppelGridCelString(0, 0, *KgFunctie, Veld(Kad.VaTekst35(3102)));
}

// The name is cut to 79 characters, the capacity of naam_. The check comes last, and its results
// are what ZetZichtbaarheid and the send step read.
void TsubFrmUZGB::Bereken() {
  TKlantSchermBasis::Bereken();
  naam_ = KapAf(VoegNaamSamen(Kad.Voornaam(), Kad.Tussenvoegsel(), Kad.Achternaam()), 79);
  ControleerUZGB();
}

// Derives the whole layout from the user type (5048), the kind of declaration (5049) and the
// check's results. Hiding a row leaves its record field as it was, so an earlier answer returns
// when the row does.
void TsubFrmUZGB::ZetZichtbaarheid() {
  TKlantSchermBasis::ZetZichtbaarheid();
  const TUzgbMeldingen& m = UzgbMeldingen;
  const TUzgbIndeling i = UzgbIndeling(Kad.VaKeuze(5048), Kad.VaKeuze(5049), UzgbVerzendbaar, m);
  for (TControl* c : std::initializer_list<TControl*>{lblInhoudingsplichtige, lblNaamIhp, KgNaamIhp,
                                                      lblLoonheffingsnummer, kgBsnInhoudingsplichtige, lblTelihp,
                                                      KgTelihp})
    c->SetVisible(i.Inhoudingsplichtige);
  for (TControl* c : std::initializer_list<TControl*>{lblTelefoonOndernemer, cLTelefoonOndernemer, ergWelkeTelefoon})
    c->SetVisible(i.TelefoonOndernemer);
  ErgRedenIntrekking->SetVisible(i.RedenIntrekking);
  sbVerzenden->SetEnabled(i.Verzenden);
  lblKlant->SetCaption(m.Klant);
  lblKenteken->SetCaption(m.Kenteken);
  lblDatum->SetCaption(m.Datum);
  // Mind the names: this label takes the layout's VerzendTekst, while the check's own text
  // Verzenden goes to lblVerzendDatum below.
  lblVerzending->SetCaption(i.VerzendTekst);
  lblVerzendDatum->SetCaption(m.Verzenden);
  lblControlecijfer->SetCaption(m.Controlecijfer);
  // The digit is filled in but kept off the screen, whatever the check gives.
  lblControlecijfer->SetVisible(false);
}

void TsubFrmUZGB::BepaalHelpOnderwerp() { HelpOnderwerp = "UitsluitendZaGeBest"; }

void TsubFrmUZGB::VoorStart() { WisMeldingen(); }

// The caption depends on whether the sending module is loaded, which is known only through the
// main window. A missing ini key reads as true, so only a stored false removes the tick; without a
// main window the tick stays.
void TsubFrmUZGB::NaStart() {
  TqhHoofdForm* h = QhHoofdForm();
  const bool geladen = h && h->KorHoofdFrame1 && h->KorHoofdFrame1->ZendraGeladen;
  cbxStartZendra->SetCaption(UzgbStartZendraTekst(geladen));
  if (h && !h->IniBestand().ReadBool(h->IniBestand().pc_SectieNaam, kStartZendra, true))
    cbxStartZendra->SetChecked(false);
  ZetAllesOpScherm();
}

// Stops without a message if the input is not accepted. The verdict is tested after the input is
// processed, since the button's state dates from the last display and the cell just left may have
// changed the outcome.
void TsubFrmUZGB::sbVerzendenClick() {
  if (!VerwerkInvoer()) return;
  DataGewijzigd();
  if (!UzgbVerzendbaar) {
    ToonMelding(UzgbWeigerTekst + UzgbVerzendReden(UzgbMeldingen), mtError, mbOKOnly, 0);
    return;
  }
  // Lives until the method returns, so the busy state also covers showing the result and the
  // refresh at the end.
  TBezigCursor bezig;
  lblZendrakeuze->SetCaption(UzgbBezigTekst);
  // Three outcomes: placed and ticked opens the module, or the list of returns to send if it isn't
  // loaded; placed and not ticked only reports it in the label; not placed empties the label.
  const bool geplaatst = MaakUZGBxbrl();
  if (geplaatst && cbxStartZendra->Checked()) {
    lblZendrakeuze->SetCaption("");
    TqhHoofdForm* h = QhHoofdForm();
    if (h && h->KorHoofdFrame1 && h->KorHoofdFrame1->ZendraGeladen) h->KorHoofdFrame1->ToonZendra();
    else ToonTeVerzendenAangiften();
  } else if (geplaatst) {
    lblZendrakeuze->SetCaption(UzgbGeplaatstTekst);
  } else {
    lblZendrakeuze->SetCaption("");
  }
  UpdateScherm();
}

void TsubFrmUZGB::bbPrintClick() {
  // A shared switch that the printout reads; reset before each preview, because a send report may
  // have left it on.
  VerzendverslagUzgb = false;
  TqhHoofdForm* h = QhHoofdForm();
  TfrmUzgbSchermAf* voorbeeld = nullptr;
  if (h) {
    h->DoeModaleDialoogZonderData(voorbeeld);
  } else {
    // Without a main window the form is created without an owner, so it must be freed here once
    // the dialog closes.
    voorbeeld = Create<TfrmUzgbSchermAf>(nullptr);
    voorbeeld->ShowModal();
    voorbeeld->Free();
  }
}

// Stores the choice at once, for all clients alike. Without a main window there is no ini file to
// reach, and the choice lasts only as long as this screen.
void TsubFrmUZGB::cbxStartZendraClick() {
  TqhHoofdForm* h = QhHoofdForm();
  if (h) h->IniBestand().WriteBool(h->IniBestand().pc_SectieNaam, kStartZendra, cbxStartZendra->Checked());
}
