/*
 * Works on the office's contact data in the global KantoorGegevens and on the feedback file's name
 * and start folder, for dialogs that keep their windows to themselves. Two functions change that
 * record in memory and do not save it; the checks only read their data and put a message to the
 * user when something is amiss.
 */
#include "filing/uitstel/UitstelInzender.h"

#include <exception>
#include <vector>

#include "framework/core/Datum.h"
#include "framework/core/NaamAdres.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/core/Drives.h"
#include "store/clientfile/KantoorGegevens.h"

namespace {

const char* const ContactAanpassen = "Klik op de knop \"Contact aanpassen\" in dit scherm";

}  // namespace

// One filled part is enough to get a name instead of the placeholder. The placeholder is for
// display only: ControleerUitstelContact tests the fields themselves.
std::string UitstelContactNaamTekst() {
  const TKantoorGegevens& k = KantoorGegevens;
  std::string naam;
  if (k.ContactVoorletters.Str().empty() && k.ContactTussenvoegsels.Str().empty() && k.ContactAchternaam.Str().empty())
    naam = "*** Vul naam in ***";
  else
    naam = VoegNaamSamen(k.ContactVoorletters, k.ContactTussenvoegsels, k.ContactAchternaam);
  return naam.substr(0, 60);
}

void NeemKantoorBeconOver() {
  if (KantoorGegevens.ContactBecon.Str().empty()) KantoorGegevens.ContactBecon = KantoorGegevens.BeconNummer;
}

void NormaliseerUitstelBsn() { KantoorGegevens.BsnOfFiUitstel = NegenCijfers(KantoorGegevens.BsnOfFiUitstel); }

bool ControleerUitstelContact() {
  const TKantoorGegevens& k = KantoorGegevens;
  std::string tekst;
  // The name is tested before the phone, so with both missing the user sees only the name warning
  // first.
  if (k.ContactVoorletters.Str().empty() && k.ContactTussenvoegsels.Str().empty() && k.ContactAchternaam.Str().empty())
    tekst = "Consulentnaam is niet ingevuld.";
  else if (k.ContactTelefoon.Str().empty())
    tekst = "Telefoon contactpersoon is niet ingevuld.";
  if (tekst.empty()) return true;
  ToonMelding(tekst + "\r\n" + ContactAanpassen, platform::mtWarning, platform::mbOKOnly, 0);
  return false;
}

bool BevestigVroegeAanmaak(const std::string& aanmaakDatum, const std::string& werkwoord) {
  // Compares day numbers, because ddmmyyyy texts do not sort by date: "28022022" comes after
  // "01032022" as text but is a day earlier. On 1 March itself no question is asked.
  if (DagNummer(aanmaakDatum) >= DagNummer(UitstelVerzendbaarVanaf)) return true;
  const std::string tekst = "Een nu aangemaakt bestand " + werkwoord + " voor " +
                            DatumMetTeken(UitstelVerzendbaarVanaf, '-') + " verzonden worden.\n\r" +
                            "Let op dat het niet te vroeg verzonden wordt!\n\rWilt u doorgaan?";
  return ToonMelding(tekst, platform::mtWarning, platform::mbYesNo, 0) == platform::mrYes;
}

std::string TerugkoppelBestandsnaam(const std::string& type) {
  static const char* const namen[] = {"BCNUIT21.001", "BCNMG121.001", "BCNMG221.001", "BCNNOA21.001"};
  // The length test comes first, so that type[0] exists. Type "3" then gives index 2,
  // "BCNMG221.001".
  if (type.size() != 1 || type[0] < '1' || type[0] > '4') return {};
  return namen[type[0] - '1'];
}

std::string TerugkoppelStartMap() {
  try {
    const std::vector<platform::TStation> stations = platform::Stations();
    if (!stations.empty()) return MetBackslash(stations.back().map);
  } catch (const std::exception&) {
  }
  // Reached both with an empty drive list and after a read error, so the caller has a folder to
  // start in either way.
  return "/";
}
