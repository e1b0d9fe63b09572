// The main window's error list (the error log newest report first) and the
// e-mail to the support desk.
#include <exception>
#include <stdexcept>

#include "framework/KorHoofdForm.h"
#include "framework/ResultatenVenster.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/Naslag.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/Programmas.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Systeem.h"
#include "platform/MessageDlg.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/Shell.h"
#include "platform/core/SpecialFolders.h"

namespace {

// The support desk's address is a setting of the program section.
constexpr const char* HelpdeskSleutel = "Helpdesk e-mail";
constexpr const char* StandaardHelpdesk = "servicedesk@quilor.nl";
// Upper bound in characters for the whole encoded mail address; MailHelpDesk cuts what goes past
// it.
constexpr std::size_t MaxMailAdres = 2000;
// A carriage return and line feed in percent-encoded form, since a raw line break has no place in
// a mail address.
const std::string RegelEinde = "%0D%0A";

// The file of that name in the folder, found without regard to case; empty when none.
std::string BestandInMap(const std::string& map, const std::string& naam) {
  std::string pad = platform::ZoekZonderHoofdletters(MetBackslash(map) + naam);
  return !pad.empty() && platform::BestaatBestand(pad) ? pad : std::string();
}

// Adds a line for each outcome, including a missing program file or INI, so the support desk can
// see how far the lookup came. An exception ends up as one more line here and does not stop the
// mail. Without a usable program folder nothing is added for that part.
void VoegZendraRegelsToe(platform::TStringList& regels, TKorHoofdForm& h) {
  try {
    std::string map = h.LeesMapInstelling("Bapi", "Bapi_DIR_PROG", "");
    if (!map.empty() && BestaatOpslaggebied(map, false)) {
      std::string ini = BestandInMap(map, "Zendra.INI");
      if (!ini.empty()) {
        platform::TIniFile bestand(ini);
        std::string modus = bestand.ReadString("Zendra", "ZendraMode", "");
        std::string versie = VersieZonderNegen(bestand.ReadString("Zendra", "Versie", "0.0"));
        if (!modus.empty()) {
          // The mode is part of the program's file name: a ZendraMode of "Abc" makes this look for
          // "ZendraAbc.exe".
          std::string programma = BestandInMap(map, "Zendra" + modus + ".exe");
          regels.Add(!programma.empty()
                         ? "Zendra " + modus + " (" + versie + "): " + programma
                         : "Zendra " + modus + " (" + versie + ") - programmabestand niet gevonden");
        } else {
          regels.Add("Zendra (" + versie + ") - Zendramodus niet in Zendra.INI");
        }
      } else {
        regels.Add("Zendra.INI niet gevonden in " + map);
      }
    }
    std::string gegevens = h.LeesMapInstelling("Bapi", "Bapi_DIR", "");
    if (!gegevens.empty() && BestaatOpslaggebied(gegevens, false)) regels.Add("Opslaggebied gegevens Zendra: " + gegevens);
  } catch (const std::exception& e) {
    regels.Add(std::string("Fout bij ophalen gegevens Zendra: ") + e.what());
  }
}

}  // namespace

// Appends to the list without clearing it, because MailHelpDesk puts the log behind its own lines.
// When there is no log file the list stays as it was, without the heading.
void TKorHoofdForm::FoutmeldingenLijst(platform::TStringList& lijst) {
  std::string log = GeefLogNaam();
  if (!platform::BestaatBestand(log)) return;
  platform::TStringList regels;
  regels.LoadFromFile(log);
  lijst.Add("FOUTMELDINGEN");
  platform::TStringList blok;
  // Ignores an empty block, so several blank lines in a row in the log give just one blank line in
  // the list.
  auto voegBlokToe = [&] {
    if (blok.Empty()) return;
    lijst.AddStrings(blok);
    lijst.Add("");
    blok.Clear();
  };
  // Reads the log from the bottom up, with blank lines as the borders between reports. Inserting
  // at 0 keeps the lines within a report in their own order: A1, A2, blank, B1 becomes B1, blank,
  // A1, A2, blank.
  for (int i = regels.Count() - 1; i >= 0; --i) {
    if (Trim(regels[i]).empty()) voegBlokToe();
    else blok.Insert(0, regels[i]);
  }
  // The top report in the log has no blank line above it to trigger the lambda, so it is still
  // waiting in blok when the loop ends.
  voegBlokToe();
}

void TKorHoofdForm::ToonFoutmeldingen() {
  platform::TStringList lijst;
  FoutmeldingenLijst(lijst);
  ToonResultatenMetKop(lijst, BestandsNaam(GeefLogNaam()), "", "");
}

// Returns true only when the opener reported code 0. A user who stops at the version question, a
// refusal by MagHelpdeskMailen and an exception all give false.
bool TKorHoofdForm::MailHelpDesk(const platform::TStringList* extra) {
  try {
    TTressomaINI& ini = IniBestand();
    const std::string versie = ini.pc_Versienummer;
    // The question comes up only when there is a news reader and it says this version is not the
    // newest. Any answer other than Yes ends the method before anything is collected.
    if (RssLezer && !RssLezer->IsNieuwsteVersie(versie) &&
        platform::MessageDlgMetTitel("Uw huidige versie (" + versie + ") is NIET de nieuwste versie.\r\n"
                                     "Mogelijk is uw probleem met de nieuwste versie verholpen.\r\n"
                                     "Download en installeer daarom eerst de nieuwste versie !\r\n\r\n"
                                     "Wilt u nu toch een e-mail aan onze Service Desk sturen?",
                                     "Helpdesk e-mailen", platform::mtConfirmation, platform::mbYesNo, platform::mbNo,
                                     0) != platform::mrYes)
      return false;

    platform::TStringList regels;
    regels.Add(std::string(43, '='));
    regels.Add("Om onze technische support desk zo goed mogelijk van dienst te kunnen zijn, verzoeken wij u "
               "onderstaande informatie mee te sturen:");
    regels.Add("Applicatie: " + ini.pc_DisplayNaam + " versie " + versie);
    regels.Add("Windows versie: " + WindowsVersieTekst());
    regels.Add("Programma_naam: " + platform::ProgrammaPad());
    regels.Add("Lokale instellingen: " + GeefLokaleIniNaam());
    std::string netwerk = GetTressomaNetwerkIniNaam();
    if (!netwerk.empty() && platform::BestaatBestand(netwerk)) regels.Add("Netwerkinstellingen: " + netwerk);
    if (!DirDitJaar.empty()) regels.Add("Opslaggebied: " + DirDitJaar);
    VoegZendraRegelsToe(regels, *this);
    // Asked before the extra lines and the error log are appended, so the list passed here holds
    // only the system details.
    if (!MagHelpdeskMailen(regels)) return false;
    if (extra) {
      regels.Add("");
      regels.AddStrings(*extra);
    }
    // The log goes last and starts with its newest report, so the cut at MaxMailAdres takes the
    // oldest reports first.
    FoutmeldingenLijst(regels);

    std::string adres = "Mailto: " + LeesInstelling(ini.pc_SectieNaam, HelpdeskSleutel, StandaardHelpdesk) +
                        "?Subject=" + ini.pc_SectieNaam + " " + versie + "&Body=" + RegelEinde + RegelEinde +
                        RegelEinde + RegelEinde;
    // The line end is added after the encoding; encoded along with the text, its percent signs
    // would be changed as well.
    for (const std::string& r : regels.Lines()) adres += UrlCodeerTekens(r) + RegelEinde;
    if (adres.size() > MaxMailAdres) {
      // Looks back from position 2000 for the start of a line end, so the cut falls between two
      // lines and not halfway a percent code. Without any line end the address is cut at exactly
      // 2000.
      std::size_t knip = adres.rfind(RegelEinde, MaxMailAdres);
      adres.resize(knip == std::string::npos ? MaxMailAdres : knip);
    }
    // The desktop's opener takes the scheme without the blank behind it.
    std::string open = "mailto:" + TrimLinks(adres.substr(7));
    int code = platform::OpenMetOpener(open, false);
    if (code != 0) throw std::runtime_error(ShellFoutTekst(code));
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in MailHelpDesk: %0D%0A") + e.what());
    return false;
  }
}
