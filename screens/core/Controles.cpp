/*
 * Checks the current client Kad and the office data and collects the messages in a TWarningList. A
 * check that receives a list makes it the current one through a THuidigeWaarschuwingLijst guard,
 * and VoegWaarschuwingToe writes to whichever list is current, so helpers need no list parameter.
 * The two Waarschuwingen functions run the sending and contact checks first and the content checks
 * after them, while VaControles offers the content checks alone.
 */
#include "screens/core/Controles.h"


#include <exception>

#include "filing/xbrl/VaBerichtBron.h"
#include "filing/xbrl/VerzendKeuzes.h"
#include "filing/xbrl/XbrlDblVaIbTAL.h"
#include "filing/xbrl/XbrlDblVaVbTAL.h"
#include "filing/sending/ZendraFormDLL.h"
#include "framework/core/Datum.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Waarschuwingen.h"
#include "screens/core/VaIbControles.h"
#include "store/clientfile/BoekjaarControle.h"
#include "store/record/KadRecord.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/tables/NummerControles.h"
#include "store/clientfile/StatusVelden.h"
#include "store/clientfile/UitstelFouten.h"

// The list that messages go to, not owned here. While it is nullptr, VoegWaarschuwingToe drops its
// messages.
TWarningList* HuidigeWaarschuwingLijst = nullptr;

// Remembers the list that was current, so guards can nest: WaarschuwingenVaIb sets one and each
// check it calls sets another. They must end in reverse order of creation, which local variables
// do by themselves, also when an exception passes. The list has to outlive its guard.
THuidigeWaarschuwingLijst::THuidigeWaarschuwingLijst(TWarningList& lijst) : vorige_(HuidigeWaarschuwingLijst) {
  HuidigeWaarschuwingLijst = &lijst;
}

THuidigeWaarschuwingLijst::~THuidigeWaarschuwingLijst() { HuidigeWaarschuwingLijst = vorige_; }

namespace {

constexpr long double kMinimaleZendraVersie = 13.3L;
constexpr const char* kSchattingVpb = "VA VPB\\Schatting";
constexpr const char* kVragenVpb = "VA VPB\\Vragen vooraf";

// The main window's version text; empty without a main window.
std::string ProgrammaVersieTekst() {
  return HoofdvensterHaken().Versienummer ? HoofdvensterHaken().Versienummer() : std::string();
}

std::string BedragTekst(long double x) { return TrimSpaties(BedragNaarStr(static_cast<double>(x), 11, 0)); }

}  // namespace

// Without a loaded library the result is 0, which ControleerZendraVersie takes as no version at
// all.
long double GestarteZendraVersie() { return ZendraDLL().Geladen() ? ZendraDLL().Versie() : 0.0L; }

void VoegWaarschuwingToe(int32_t niveau, const std::string& tekst, const std::string& pagina,
                         const std::string& helpOnderwerp) {
  if (!HuidigeWaarschuwingLijst) return;
  std::string adres = pagina;
  int32_t index = -1;
  if (!adres.empty()) {
    const auto& haken = HoofdvensterHaken();
    int32_t gevonden = -1;
    // The title is tried before the key. A hit passes the index on and empties the address;
    // without a hit, or without a main window's hooks, the index stays -1 and the page text goes
    // along unchanged.
    if ((haken.ZoekTocOpTitel && haken.ZoekTocOpTitel(adres, gevonden)) ||
        (haken.ZoekTocOpSleutel && haken.ZoekTocOpSleutel(adres, gevonden))) {
      index = gevonden;
      adres.clear();
    }
  }
  HuidigeWaarschuwingLijst->VoegToe(niveau, tekst, index, adres, 0, 0, helpOnderwerp);
}

void ControleerZendraVersie(long double versie, const std::string& voor) {
  const std::string basis =
      voor + " is Zendra (Zendra) versie " + VersieNaarTekst(kMinimaleZendraVersie) + " (of hoger) nodig.";
  // The margin of 1e-8 absorbs rounding in the floating point version. With the minimum of 13.3,
  // version 0 gives only information, 13.2 gives a warning that also names the current version,
  // and 13.3 or higher gives nothing.
  if (versie > -1e-8L && versie < 1e-8L)
    VoegWaarschuwingToe(NiveauInformatie, basis);
  else if (versie < kMinimaleZendraVersie - 1e-8L)
    VoegWaarschuwingToe(NiveauWaarschuwing, basis + " Uw huidige versie is " + VersieNaarTekst(versie));
}

void ControleerVerzendContact(TWarningList& lijst) {
  THuidigeWaarschuwingLijst huidig(lijst);
  ControleerZendraVersie(GestarteZendraVersie());
  // The version check above still applies to such a sender; only the contact checks below are
  // skipped.
  if (IndienerZonderBecon) return;
  const TKantoorGegevens& k = KantoorGegevens;
  if (k.ContactVoorletters.Str().empty() || k.ContactAchternaam.Str().empty())
    VoegWaarschuwingToe(NiveauFout, "Vul de naam en voorletter in van de contactpersoon ");
  if (!IsGeldigBeconNummer(AlleenCijfers(k.ContactBecon.Str())))
    VoegWaarschuwingToe(NiveauFout, "Ongeldig beconnumer (" + k.ContactBecon.Str() + ")");
  // Length and emptiness are judged on the digits alone, so separators do not count. With 16
  // digits the message quotes the first 14; a text without a single digit counts as empty and
  // gives the error below.
  const std::string telefoon = AlleenCijfers(k.ContactTelefoon.Str());
  if (telefoon.size() > 14)
    VoegWaarschuwingToe(NiveauWaarschuwing,
                        "Telefoon contactpersoon voor VA mag niet langer zijn dan 14 tekens. Verzonden wordt " +
                            telefoon.substr(0, 14));
  if (telefoon.empty())
    VoegWaarschuwingToe(NiveauFout,
                        "Vul het telefoonnummer in van de contactpersoon Verzonden wordt zonder "
                        "punten/spaties/streepjes e.d.");
}

void WaarschuwingenVaIb(TWarningList& lijst) {
  THuidigeWaarschuwingLijst huidig(lijst);
  ControleerVerzendContact(lijst);
  ControleerVaIbInhoud(lijst);
}

void WaarschuwingenVaVpb(TWarningList& lijst) {
  THuidigeWaarschuwingLijst huidig(lijst);
  ControleerVerzendContact(lijst);
  ControleerVaVpb(lijst);
}

void ControleerVaIbInhoud(TWarningList& lijst) {
  THuidigeWaarschuwingLijst huidig(lijst);
  ControleerVaIb(lijst);
  // The check for duplicates builds the whole message, and is run here only while the send dialog
  // is open.
  if (VerzendDialoogOpen) ControleerVaIbDubbel(lijst);
}

void ControleerVaIbDubbel(TWarningList& lijst) {
  THuidigeWaarschuwingLijst huidig(lijst);
  TXbrlDblVaIbTAL dubbel;
  try {
    // An instance that cannot be built or parsed is skipped: the send reports it.
    if (!dubbel.Check(TVaBerichtBron(Kad, KantoorGegevens, IndienerZonderBecon, ProgrammaVersieTekst()), 3)) return;
  } catch (const std::exception&) {
    return;
  }
  for (int i = 0; i < dubbel.Meldingen.Count(); ++i) VoegWaarschuwingToe(NiveauFout, dubbel.Meldingen[i]);
}

void ControleerVaVpbDubbel(TWarningList& lijst) {
  THuidigeWaarschuwingLijst huidig(lijst);
  // The message has a single tuple: the check reports nothing, so the
  // message is not built for it.
  TXbrlDblVaVbTAL dubbel;
  dubbel.Check();
  for (int i = 0; i < dubbel.Meldingen.Count(); ++i) VoegWaarschuwingToe(NiveauFout, dubbel.Meldingen[i]);
}

void ControleerVaVpb(TWarningList& lijst) {
  THuidigeWaarschuwingLijst huidig(lijst);
  const TKadConstView k(Kad);
  if (IsGeldigRSIN(k.FiscaalNummer()))
    VoegWaarschuwingToe(NiveauInformatie,
                        "VA VPB 2022 voor " + FiscaalNummerOpmaak(k.FiscaalNummer()) + " " + k.Bedrijfsnaam());
  else
    VoegWaarschuwingToe(NiveauFout, "Ongeldig fiscaal nummer ");
  if (k.VaKeuze(5014) == "j") {
    // Amounts are floating point, so a rate within 1e-8 of zero counts as not filled in.
    const long double koers = k.VaVpbBedrag(6011);
    if (koers > -1e-8L && koers < 1e-8L) VoegWaarschuwingToe(NiveauFout, "Valutakoers moet ingevuld zijn", kSchattingVpb);
    const std::string code = Trim(k.VaTekst50(2004));
    if (code.empty())
      VoegWaarschuwingToe(NiveauFout, "Valutacode functionele valuta moet ingevuld zijn", kSchattingVpb);
    if (code == "ISK")
      VoegWaarschuwingToe(NiveauFout, "Valutacode functionele valuta ISK in 2022 niet meer toegestaan", kSchattingVpb);
  }
  // An amount equal to its maximum is accepted: with a maximum of 1000, a loss of 1000 passes and
  // 1001 gives the error. The prior levies below follow the same rule.
  if (k.VaVpbBedrag(6007) > k.VaVpbBedrag(6016))
    VoegWaarschuwingToe(NiveauFout,
                        "Opgegeven verlies (" + BedragTekst(k.VaVpbBedrag(6007)) + ") hoger dan maximaal toegestaan",
                        kSchattingVpb);
  if (k.VaVpbBedrag(6001) > k.VaVpbBedrag(6018))
    VoegWaarschuwingToe(NiveauFout,
                        "Opgegeven te verrekenen voorheffingen (" + BedragTekst(k.VaVpbBedrag(6001)) +
                            ") hoger dan maximaal toegestaan",
                        kSchattingVpb);
  const std::string vandaag = Vandaag();
  // The dates are texts with the day first, so a plain string comparison would order them wrongly:
  // "31122021" sorts after "01012022" although it is the earlier day.
  if (DatumVoor(vandaag, "01012022"))
    VoegWaarschuwingToe(NiveauFout, "VA VPB2022 insturen op " + vandaag + " is te vroeg. Poort gaat 1 januari " +
                                        "2022" + " open.");
  if (!VaVpbGevuld()) VoegWaarschuwingToe(NiveauWaarschuwing, "Geen bedragen ingevuld");
  if (k.VaKeuze(5056) != "j") {
    TUitstelFoutSet fouten;
    ControleerBoekjaarUitstelVpb(k, false, fouten);
    // Code 34 is an error here and other codes are warnings, whereas ControleerUitstel reports all
    // codes of its own check as errors.
    for (int32_t code : fouten.Codes())
      VoegWaarschuwingToe(code == 34 ? NiveauFout : NiveauWaarschuwing, UitstelFoutTekst(code, 2021), kVragenVpb);
  }
  // A set of its own, because these codes get the text for 2022 and are all errors, unlike the
  // ones above for 2021.
  TUitstelFoutSet vaFouten;
  ControleerBoekjaarVaVpb(vaFouten);
  for (int32_t code : vaFouten.Codes()) VoegWaarschuwingToe(NiveauFout, UitstelFoutTekst(code, 2022), kVragenVpb);
  ControleerVaVpbDubbel(lijst);
}

void ControleerUitstel(TWarningList& lijst) {
  THuidigeWaarschuwingLijst huidig(lijst);
  const TKadConstView k(Kad);
  const std::string tot = k.UitstelTot();
  // The year is the four characters after day and month: "31122021" gives "2021". A text of four
  // characters or fewer gives an empty year, which sorts before "2022" and so also leads to the
  // warning. Comparing as text works because both years have four digits.
  const std::string jaar = tot.size() > 4 ? tot.substr(4, 4) : std::string();
  if (!tot.empty() && InUitstelregeling(k) && jaar < "2022")
    VoegWaarschuwingToe(NiveauWaarschuwing, "Datum 'Uitstel tot' ligt voor het huidige kalenderjaar",
                        "Uitstel\\Status");
  if (k.KlantSoort() == "v") {
    TUitstelFoutSet fouten;
    ControleerBoekjaarUitstelVpb(k, true, fouten);
    for (int32_t code : fouten.Codes())
      VoegWaarschuwingToe(NiveauFout, UitstelFoutTekst(code, 2021), "Uitstel\\Vaste gegevens");
  }
}

const TVaControles& VaControles() {
  // Built once, at the first call, so the returned reference stays valid for later callers. The IB
  // entry goes through ControleerVaIbInhoud and therefore includes the duplicates check when the
  // send dialog is open.
  static const TVaControles controles{[](TWarningList& lijst) { ControleerVaIbInhoud(lijst); },
                                      [](TWarningList& lijst) { ControleerVaVpb(lijst); }};
  return controles;
}
