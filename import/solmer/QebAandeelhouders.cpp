/*
 * Reads, clears, copies and tidies the shareholder rows of a corporate-tax return. One table links
 * each field to its name and, where needed, to the file versions that hold it; reading, clearing
 * and the test for an empty row all work from that table. The list reads its rows through it,
 * Opschonen drops the empty ones but leaves a blank row at the end, and Bereken normalises the
 * filled rows and checks their related persons.
 */
#include "import/solmer/QebAandeelhouders.h"

#include <algorithm>
#include <string>

#include "framework/core/NaamAdres.h"
#include "framework/core/StrTypes.h"
#include "store/tables/Landcodes.h"
#include "store/tables/NummerControles.h"

namespace {

constexpr int32_t AdresGesplitst = 2009001;  // street, number and addition apart

using A = TAandeelData;
constexpr TQebPoort Fiscaal = Boven(2008000);
constexpr TQebPoort Informeel = Boven(2017000);
// A new field must be entered here as well as in the struct, or it will not be read, cleared or
// seen by the empty test. The address gates complement each other: a file has either the one-line
// address or its three parts, with 2009001 as the first version that has the parts.
constexpr TQebVeld<A> AandeelVelden[] = {
    QebVeld<&A::Volgnummer>("Volgnummer"),
    QebVeld<&A::Naam>("Naam"),
    QebVeld<&A::FiscNumAandeelhouder>("FiscNumAandeelhouder", Fiscaal),
    QebVeld<&A::xIdentDigra>("xIdentDigra", Fiscaal),
    QebVeld<&A::Woonplaats>("Woonplaats"),
    QebVeld<&A::Landcode>("Landcode", Boven(2007000)),
    QebVeld<&A::adres2008>("adres2008", Onder(AdresGesplitst)),
    QebVeld<&A::StraatNaam>("StraatNaam", Vanaf(AdresGesplitst)),
    QebVeld<&A::HuisNum>("HuisNum", Vanaf(AdresGesplitst)),
    QebVeld<&A::ToevNum>("ToevNum", Vanaf(AdresGesplitst)),
    QebVeld<&A::TotaalBezit>("TotaalBezit"),
    QebVeld<&A::NominaleWaarde>("NominaleWaarde"),
    QebVeld<&A::Pref>("Pref"),
    QebVeld<&A::Prior>("Prior"),
    QebVeld<&A::Perc>("Perc"),
    QebVeld<&A::BetaaldeRente>("BetaaldeRente"),
    QebVeld<&A::OntvangenRente>("OntvangenRente"),
    QebVeld<&A::Schuld>("Schuld"),
    QebVeld<&A::Vordering>("Vordering"),
    QebVeld<&A::xVergoed>("xVergoed"),
    QebVeld<&A::xInformeel>("xInformeel"),
    QebVeld<&A::NomW_bj>("NomW_bj"),
    QebVeld<&A::xDatum>("xDatum"),
    QebVeld<&A::Opmerking1>("Opmerking1"),
    QebVeld<&A::Opmerking2>("Opmerking2"),
    QebVeld<&A::opmerking3>("opmerking3"),
    QebVeld<&A::Remark1>("Remark1"),
    QebVeld<&A::Remark2>("Remark2"),
    QebVeld<&A::Remark3>("Remark3"),
    // Answers held in long texts, written as plain texts.
    QebVeld<&A::IsInformeel>("IsInformeel", Informeel),
    QebVeld<&A::IsCooperatie>("IsCooperatie", Informeel),
    QebVeld<&A::HeeftVoordeelvanAandeelhouder>("HeeftVoordeelvanAandeelhouder", Informeel),
    QebVeld<&A::OmVangInformeelKapitaal>("OmVangInformeelKapitaal", Informeel),
    QebVeld<&A::RedenInformeelKapitaal1>("RedenInformeelKapitaal1", Informeel),
    QebVeld<&A::RedenInformeelKapitaal2>("RedenInformeelKapitaal2", Informeel),
    QebVeld<&A::RedenInformeelKapitaal3>("RedenInformeelKapitaal3", Informeel),
    QEB_PERSOON_VELDEN(A, QebMoederMij, "MoederMij"),
    QEB_PERSOON_VELDEN(A, QebPersoon1, "Persoon1"),
    QEB_PERSOON_VELDEN(A, QebPersoon2, "Persoon2"),
    QEB_PERSOON_VELDEN(A, QebPersoon3, "Persoon3"),
    QebVeld<&A::Postcode>("Postcode", Boven(2018000)),
    QebVeld<&A::EngRedenInformeelKapitaal1>("EngRedenInformeelKapitaal1", Boven(2017001)),
    QebVeld<&A::EngRedenInformeelKapitaal2>("EngRedenInformeelKapitaal2", Boven(2017001)),
    QebVeld<&A::EngRedenInformeelKapitaal3>("EngRedenInformeelKapitaal3", Boven(2017001)),
    QebVeld<&A::Dividendaandeelhouder>("Dividendaandeelhouder", Boven(2019000)),
};

}  // namespace

TQebVelden<TAandeelData> TAandeelData::Velden() { return AandeelVelden; }

void TAandeelData::Wis() {
  QebWisVelden(*this, Velden());
  // The check status is not a stored value, so it is reset separately for the parent company and
  // the three persons.
  for (TAPersoonGegevens& p : Personen) p.Status = QebPersoonNietGecontroleerd;
}

bool TAandeelData::IsLeeg() const {
  // The fields named here are passed over, so a row with nothing but a sequence number or a date
  // still counts as empty. The persons are then asked in turn, and one filled person makes the row
  // filled.
  if (!QebVeldenLeeg(*this, Velden(), {"Volgnummer", "xIdentDigra", "adres2008", "xVergoed", "xInformeel", "xDatum"}))
    return false;
  return std::all_of(Personen.begin(), Personen.end(), [](const TAPersoonGegevens& p) { return p.IsLeeg(); });
}

void TAandeelData::Kopieer(const TAandeelData& ander) {
  // Keeps aside what must survive, copies the whole row and puts the kept values back. A field
  // added to the struct is therefore copied by itself, unless it is also saved and restored here.
  // The persons' check statuses stay those of the target row too.
  TQebTekst<255> voordeel = HeeftVoordeelvanAandeelhouder;
  long double dividend = Dividendaandeelhouder;
  std::array<int32_t, 4> status{};
  for (std::size_t i = 0; i < Personen.size(); ++i) status[i] = Personen[i].Status;
  *this = ander;
  HeeftVoordeelvanAandeelhouder = voordeel;
  Dividendaandeelhouder = dividend;
  for (std::size_t i = 0; i < Personen.size(); ++i) Personen[i].Status = status[i];
}

bool TAandeelData::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  // Version 2009000 still takes the split, 2009001 does not. For newer files the one-line address
  // is emptied, because it is not read and could otherwise keep an old value.
  if (lezer.BestandVersie < AdresGesplitst)
    SplitsAdres(adres2008, StraatNaam, HuisNum, ToevNum);
  else
    adres2008 = "";
  return true;
}

bool IsIngevuld(const TAandeelData& rij) { return !rij.IsLeeg(); }

bool TAandeelList::Lees(TQebReader& lezer) {
  // Removes the blank row that a new list starts with, which would otherwise stay ahead of the
  // rows from the file.
  Clear();
  LeesRegels(lezer);
  return true;
}

void TAandeelList::Opschonen() {
  // Removing comes before adding, so repeated calls still leave just one blank row, at the end.
  VerwijderLegeRegels();
  NieuweRegel();
}

void TAandeelList::Bereken() {
  for (int i = 0; i < Count(); ++i) {
    TAandeelData& a = Regel(i);
    if (a.IsLeeg()) continue;
    std::string nummer = Trim(a.FiscNumAandeelhouder);
    if (IsGeldigBSN(nummer)) {
      // Restores leading zeros that were dropped: a valid number of eight digits gets one zero in
      // front.
      if (nummer.size() < 9) nummer.insert(0, 9 - nummer.size(), '0');
    } else {
      a.Woonplaats = a.Woonplaats.Str().substr(0, 24);
    }
    // Written back for other numbers as well, which are thus stored trimmed but not padded.
    a.FiscNumAandeelhouder = nummer;
    // Goes through a plain string because the check changes the text it is given, after which the
    // result is put back in the field.
    std::string land = a.Landcode;
    ControleerLandcode(land, true, true, true);
    a.Landcode = land;
    a.OmVangInformeelKapitaal = std::max(a.OmVangInformeelKapitaal, 0.0L);
    a.Dividendaandeelhouder = std::max(a.Dividendaandeelhouder, 0.0L);
    // The persons matter only if the capital is informal and the answer on the shareholder's
    // benefit is exactly "n".
    const bool controleer = IsJa(a.IsInformeel) && a.HeeftVoordeelvanAandeelhouder.Str() == "n";
    for (std::size_t p : {QebPersoon1, QebPersoon2, QebPersoon3}) {
      // Reset even when no check follows, so that a result from an earlier calculation does not
      // remain after the answers change. The parent company is not in this loop and keeps its
      // status.
      a.Personen[p].Status = QebPersoonNietGecontroleerd;
      if (controleer) ControleerPersoon(a.Personen[p]);
    }
  }
}
