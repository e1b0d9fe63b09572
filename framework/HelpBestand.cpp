// The main window's lookup of the help file: next to the program, else where
// the user once chose it, and always used from a local drive.
#include <exception>

#include "framework/core/Bestanden.h"
#include "framework/HoofdInstellingen.h"
#include "framework/core/Instellingen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/Programmas.h"
#include "framework/core/Stations.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"
#include "platform/Help.h"
#include "platform/core/SpecialFolders.h"

std::string HelpBestandsNaam;

namespace {
constexpr const char* kSleutelHelpbestand = "Helpbestand";
constexpr const char* kSleutelHelpDir = "HelpDir";
constexpr const char* kSleutelNegeer = "IgnoreNetwerkHelp";
const std::string kRegel = "\r\n";

std::string ProgrammaMap() { return MapVanPad(platform::ProgrammaPad()); }
}  // namespace

// Tries three sources in order: the program's own folder, the stored setting "Helpbestand", and
// finally the user. An empty result means that no help file was found or chosen, which
// SetHelpBestand accepts as "no help".
std::string TKorHoofdInstellingen::ZoekHelpBestand() {
  // Filled only while empty, so a name set earlier is kept. With Toepassing "Abc" the name becomes
  // "Abc.html".
  if (HelpBestandsNaam.empty()) HelpBestandsNaam = Toepassing + ".html";
  std::string pad = VoegSamen(ProgrammaMap(), HelpBestandsNaam);
  if (platform::BestaatBestand(pad)) return pad;
  pad = LeesInstelling(ProgrammaSectie(), kSleutelHelpbestand, "");
  if (!pad.empty()) return pad;
  if (ToonMelding("Kan het helpbestand niet vinden. \r\nWilt u het helpbestand zelf zoeken? ", platform::mtWarning,
                  platform::Knoppen({platform::mbYes, platform::mbNo}), 0) == platform::mrYes) {
    pad = KiesBestand(HelpBestandsNaam, "Helpbestand", "html", 0, ProgrammaMap());
    // Stored so that the next start finds the choice through the setting and does not ask again.
    SchrijfInstelling(ProgrammaSectie(), kSleutelHelpbestand, pad);
  }
  return pad;
}

// Settles which file becomes the platform's help file. A file on a local drive is used where it
// is; one on another drive is first copied to a folder that is taken from the settings or asked
// for. HelpNietLokaal records whether the file found was on a non-local drive, even when a local
// copy is used afterwards.
void TKorHoofdInstellingen::SetHelpBestand() {
  try {
    std::string gevonden = ZoekHelpBestand();
    std::string help;
    if (gevonden.empty()) {
      // No help file chosen: nothing to copy or to ask about.
      HelpNietLokaal = false;
    } else if (IsLokaalStation(gevonden)) {
      HelpNietLokaal = false;
      help = gevonden;
    } else {
      HelpNietLokaal = true;
      TTressomaINI& ini = IniBestand();
      std::string map = ReadDirectory(ini, kSectieAlgemeen, kSleutelHelpDir);
      // Without a stored "HelpDir" the folder of the stored help file is tried, then the default
      // help folder. A help file stored with a network path therefore yields a network folder
      // here, which leads to the question below unless "IgnoreNetwerkHelp" is set.
      if (map.empty()) map = MapVanPad(LeesInstelling(ProgrammaSectie(), kSleutelHelpbestand, ""));
      if (map.empty()) map = GeefHelpMap();
      // "IgnoreNetwerkHelp" is set when the user accepted a non-local folder in KiesLokaleHelpMap;
      // it keeps that question from returning at each start.
      if (IsLokaalStation(map) || ini.ReadBool(kSectieAlgemeen, kSleutelNegeer, false)) {
        help = KopieerNaarMap(gevonden, map);
      } else {
        ToonMelding("Om de help te kunnen raadplegen moet het helpbestand (" + BestandsNaam(gevonden) + ") " + kRegel +
                        "op een lokale schijf staan. Selecteer in het volgende scherm een lokaal " + kRegel +
                        "opslaggebied waarheen het helpbestand kan worden verplaatst. ",
                    platform::mtInformation, platform::mbOKOnly, 0);
        std::string lokaal;
        // When the user cancels, the file is used from where it was found, without a copy.
        help = KiesLokaleHelpMap(lokaal) ? KopieerNaarMap(gevonden, lokaal) : gevonden;
      }
    }
    platform::ZetHelpBestand(help);
  } catch (const std::exception& e) {
    ToonMelding(std::string("Fout in SetHelpBestand:\r\n") + e.what() + "\r\n" + "Geen hulp beschikbaar.",
                platform::mtError, platform::mbOKOnly, 0);
    // An error must not stop the start-up: the user is told and the program goes on with an empty
    // help file name.
    platform::ZetHelpBestand("");
  }
}

// Asks until the user picks a local folder, confirms a non-local one, or cancels. `map` serves as
// the start folder and as the result, so after a "No" the dialog reopens with the refused folder.
// False means cancelled, or that no folder dialog was handed in.
bool TKorHoofdInstellingen::KiesLokaleHelpMap(std::string& map) {
  TTressomaINI& ini = IniBestand();
  map = ReadDirectory(ini, kSectieAlgemeen, kSleutelHelpDir);
  if (map.empty()) map = GeefHelpMap();
  for (;;) {
    if (!VraagMap || !VraagMap("Lokaal opslaggebied helpbestand", map, "")) return false;
    // Each new choice withdraws the earlier permission for a non-local folder; it is written again
    // only after a "Yes" below.
    ini.DeleteKey(kSectieAlgemeen, kSleutelNegeer);
    if (IsLokaalStation(map)) break;
    if (ToonMelding("Het gekozen opslaggebied bevindt zich niet op een lokale schijf. \r\n(" + map + ")" + kRegel +
                        "De help kan dan alleen worden gebruikt in combinatie met een " + kRegel +
                        "speciale systeeminstelling. Wil u dit opslaggebied gebruiken? ",
                    platform::mtConfirmation, platform::Knoppen({platform::mbYes, platform::mbNo}),
                    0) == platform::mrYes) {
      ini.WriteBool(kSectieAlgemeen, kSleutelNegeer, true);
      break;
    }
  }
  // The default folder is not stored: removing the key lets "HelpDir" hold only a departure from
  // the default.
  if (ZelfdePad(map, GeefHelpMap())) ini.DeleteKey(kSectieAlgemeen, kSleutelHelpDir);
  else WriteDirectory(ini, kSectieAlgemeen, kSleutelHelpDir, map);
  return true;
}
