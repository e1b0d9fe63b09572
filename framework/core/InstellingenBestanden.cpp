/*
 * Applies a choice of central settings file and settings root: it checks the chosen file, creates
 * it when asked, points other settings files at it and moves the local settings along.
 * BevestigKeuze is the outermost step; it runs KeuzeBruikbaar before the first write, then PasToe,
 * and then links either the known files together or only the program's own. PasToe changes the
 * caller's TIniKeuze and the global InstellingenCsidl as it goes, so the order of its steps
 * matters.
 */
#include "framework/core/InstellingenBestanden.h"

#include <algorithm>
#include <exception>

#include "framework/core/Bestanden.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/Resultaten.h"
#include "framework/core/SpecialeMappen.h"
#include "framework/core/StrTypes.h"
#include "framework/core/VoortgangsWeergave.h"
#include "platform/core/Files.h"

using platform::TStringList;

int KopieerInstellingen(platform::TIniFile& bron, platform::TIniFile& doel, const std::function<void()>& naSectie) {
  TStringList secties, sleutels;
  bron.ReadSections(secties);
  int aantal = 0;
  for (int i = 0; i < secties.Count(); ++i) {
    bron.ReadSection(secties[i], sleutels);
    for (int j = 0; j < sleutels.Count(); ++j) {
      const std::string w = bron.ReadString(secties[i], sleutels[j], "");
      // A key that is empty in `bron` leaves the value already in `doel` standing, and does not
      // count in the result.
      if (w.empty()) continue;
      doel.WriteString(secties[i], sleutels[j], w);
      ++aantal;
    }
    // Runs for a section without written values too, so a progress display can take the number of
    // sections as its total.
    if (naSectie) naSectie();
  }
  return aantal;
}

bool VerwijsNaarNetwerkIni(const std::string& bestand, const std::string& netwerkIni, TStringList* resultaat) {
  try {
    std::string fout;
    platform::MaakMappen(MapVanPad(bestand), fout);
    platform::TIniFile ini(bestand);
    const std::string oud = ini.ReadString(kSectieAlgemeen, kNetwerkIniSleutel, "");
    // Compared through HoofdLetters, so a name that differs only in case is no change: nothing is
    // written or added to `resultaat`. False therefore means either "already right" or "failed".
    if (HoofdLetters(oud) == HoofdLetters(netwerkIni)) return false;
    // Saved before the key is overwritten. An empty old value is not saved, so an earlier saved
    // name survives.
    if (!oud.empty()) ini.WriteString(kSectieAlgemeen, kOudNetwerkIniSleutel, oud);
    ini.WriteString(kSectieAlgemeen, kNetwerkIniSleutel, netwerkIni);
    if (resultaat) resultaat->Add("Bijgewerkt: " + bestand);
    return true;
  } catch (const std::exception& e) {
    if (resultaat) resultaat->Add(std::string(e.what()) + ": " + bestand);
    else MeldFout(std::string(e.what()) + ": " + bestand);
    return false;
  }
}

bool MaakNetwerkIni(const std::string& pad, platform::TIniFile& programmaIni) {
  try {
    platform::TIniFile netwerk(pad);
    TStringList sleutels;
    for (const char* sectie : {kSectieAlgemeen, "Bapi"}) {
      programmaIni.ReadSection(sectie, sleutels);
      for (int i = 0; i < sleutels.Count(); ++i) {
        // Copied along, this key would make the new central file itself refer to a central file.
        if (HoofdLetters(sleutels[i]) == HoofdLetters(kNetwerkIniSleutel)) continue;
        const std::string w = programmaIni.ReadString(sectie, sleutels[i], "");
        if (!w.empty()) netwerk.WriteString(sectie, sleutels[i], w);
      }
    }
    // Comes after the copying, so that it wins over a "UNCpaden" value taken from the program
    // settings.
    netwerk.WriteBool(kSectieAlgemeen, "UNCpaden", true);
    return true;
  } catch (const std::exception& e) {
    MeldFout("Fout bij aanmaken " + pad + "\r\n" + e.what());
    return false;
  }
}

namespace {
void Waarschuw(const std::string& tekst) { ToonMelding(tekst, platform::mtWarning, platform::mbOKOnly, 0); }
}  // namespace

bool KeuzeBruikbaar(const TIniKeuze& keuze) {
  if (keuze.NetwerkIni.empty()) {
    Waarschuw("U heeft nog geen centraal inibestand gekozen");
    return false;
  }
  // A file still to be created cannot be tested on disk. PasToe calls this method again after
  // creating it, with the flag lowered, and then the tests below do run.
  if (keuze.NieuwNetwerkIni) return true;
  bool bestaat = false, schrijfbaar = false;
  ControleerTressomaNetWerkINI(keuze.NetwerkIni, bestaat, schrijfbaar);
  if (!bestaat) {
    Waarschuw("Het opgegeven centrale instellingenbestand is niet gevonden: \r\n" + keuze.NetwerkIni);
    return false;
  }
  if (!schrijfbaar) {
    Waarschuw("U heeft geen schrijfrechten op: \r\n" + keuze.NetwerkIni);
    return false;
  }
  return true;
}

TPasToeUitkomst PasToe(TIniKeuze& keuze, platform::TIniFile& programmaIni,
                       const std::function<void(const std::string&)>& naNieuwNetwerk) {
  TPasToeUitkomst u;
  try {
    if (!KeuzeBruikbaar(keuze)) return u;
    const int oudeCsidl = InstellingenCsidl;
    // The old root and the old local name are kept before InstellingenCsidl changes; afterwards
    // they are needed to see whether the local file moves and where to copy it from.
    const std::string oudeLokaal = GeefLokaleIniNaam();
    if (keuze.NieuwNetwerkIni) {
      if (!MaakNetwerkIni(keuze.NetwerkIni, programmaIni)) return u;
      // Lowered so that the second KeuzeBruikbaar looks at the file on disk, and so that applying
      // the same choice again does not create the file once more.
      keuze.NieuwNetwerkIni = false;
      u.veranderd = !keuze.OudNetwerkIni.empty();
    } else {
      u.veranderd = HoofdLetters(ZonderBackslash(keuze.OudNetwerkIni)) != HoofdLetters(ZonderBackslash(keuze.NetwerkIni));
    }
    if (!KeuzeBruikbaar(keuze)) return u;
    SetTressomaNetwerkIniNaam(keuze.NetwerkIni);
    if (u.veranderd) {
      keuze.OudNetwerkIni = keuze.NetwerkIni;
      if (naNieuwNetwerk) naNieuwNetwerk(keuze.NetwerkIni);
    }
    // From here the central file is in use. Only the outer catch takes this back; a failed move of
    // the local settings does not.
    u.gelukt = true;
    if (keuze.Csidl == oudeCsidl && !u.veranderd) return u;
    {
      platform::TIniFile netwerk(keuze.NetwerkIni);
      netwerk.WriteInteger(kSectieAlgemeen, "CSIDL", keuze.Csidl);
    }
    InstellingenCsidl = keuze.Csidl;
    const std::string nieuweLokaal = GeefLokaleIniNaam();
    // Another root that yields the same local file name needs no move, and rootVeranderd stays
    // false.
    if (nieuweLokaal == oudeLokaal) return u;
    u.rootVeranderd = true;
    // Has its own catch because the root has already changed: a copying error is reported, but
    // gelukt and rootVeranderd remain true.
    try {
      if (platform::BestaatBestand(oudeLokaal)) {
        std::string fout;
        platform::MaakMappen(MapVanPad(nieuweLokaal), fout);
        platform::TIniFile bron(oudeLokaal), doel(nieuweLokaal);
        KopieerInstellingen(bron, doel);
        // An exception during the copying skips this step, so the old local file is kept.
        VerwijderBestandStil(oudeLokaal);
      }
    } catch (const std::exception& e) {
      MeldFout(std::string("Fout bij overnemen gegevens naar nieuw lokaal instellingenbestand:\r\n") + e.what());
    }
    return u;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij wijzigen opslaggebieden: \r\n") + e.what());
    u.gelukt = false;
    return u;
  }
}

std::vector<std::string> BekendeInstellingenBestanden(TTressomaINI& ini) {
  std::vector<std::string> b = {GeefProgrammaIniNaam(), ini.FileName()};
  if (ini.GedeeldeLaag()) b.push_back(ini.GedeeldeLaag()->FileName());
  if (ini.WindowsLaag()) b.push_back(ini.WindowsLaag()->FileName());
  TStringList secties;
  ini.ReadSections(secties);
  for (int i = 0; i < secties.Count(); ++i) {
    const std::string programma = ini.ReadString(secties[i], "Programma_naam", "");
    // The program must exist, but its settings file is not tested: an existing "x/prog.exe" adds
    // "x/prog.ini" regardless.
    if (!programma.empty() && platform::BestaatBestand(programma)) b.push_back(ZonderExtensie(programma) + ".ini");
  }
  // std::unique drops only neighbouring duplicates, so the sorting has to come first.
  std::sort(b.begin(), b.end());
  b.erase(std::unique(b.begin(), b.end()), b.end());
  return b;
}

int VerbindAlleProgrammas(const std::vector<std::string>& bestanden, const std::string& netwerkIni,
                          TStringList& resultaat) {
  int aantal = 0;
  try {
    // VerwijsNaarNetwerkIni catches its own errors and lists them in `resultaat`, so one failing
    // file does not keep the rest from being handled.
    for (const std::string& b : bestanden)
      if (VerwijsNaarNetwerkIni(b, netwerkIni, &resultaat)) ++aantal;
  } catch (const std::exception& e) {
    ToonMelding("Fout bij bijwerken inibestanden:\r\n" + std::string(e.what()) + "\r\n" + std::to_string(aantal) +
                    " inibestanden zijn aangepast:",
                platform::mtError, platform::mbOKOnly, 0);
  }
  return aantal;
}

TOkUitkomst BevestigKeuze(TIniKeuze& keuze, TTressomaINI& ini, bool verbindAlle,
                          const std::function<void(const std::string&)>& naNieuwNetwerk) {
  TOkUitkomst u;
  try {
    // Picking an existing central file for the first time is not "applying". With OudNetwerkIni
    // "", NetwerkIni "n.ini" and NieuwNetwerkIni false this is false: the program's own file is
    // pointed at "n.ini" and the dialog closes without PasToe.
    const bool toepassen = !keuze.OudNetwerkIni.empty() || keuze.NieuwNetwerkIni;
    // A refused choice changes nothing.
    if ((toepassen || !keuze.NetwerkIni.empty()) && !KeuzeBruikbaar(keuze)) return u;
    if (!keuze.NetwerkIni.empty() && !keuze.NieuwNetwerkIni && platform::BestaatBestand(keuze.NetwerkIni))
      VerwijsNaarNetwerkIni(GeefProgrammaIniNaam(), keuze.NetwerkIni);
    if (!toepassen) {
      u.sluiten = true;
      return u;
    }
    const TPasToeUitkomst p = PasToe(keuze, ini, naNieuwNetwerk);
    // With sluiten still false the dialog stays open, so the user can choose again.
    if (!p.gelukt) return u;
    if (p.veranderd || verbindAlle) {
      if (verbindAlle) {
        TStringList resultaat;
        // The list includes GeefProgrammaIniNaam, so the program's own file needs no separate call
        // in this branch.
        VerbindAlleProgrammas(BekendeInstellingenBestanden(ini), keuze.NetwerkIni, resultaat);
        // Both changed files and errors add a line, so an empty list means that the files already
        // pointed at the central file.
        if (resultaat.Count() == 0)
          ToonMelding("Geen instellingenbestanden bijgewerkt", platform::mtInformation, platform::mbOKOnly, 0);
        else
          ToonResultaten(resultaat, "Bijgewerkte instellingenbestanden");
      } else {
        VerwijsNaarNetwerkIni(GeefProgrammaIniNaam(), keuze.NetwerkIni);
      }
    }
    u.sluiten = true;
    if (p.veranderd || p.rootVeranderd) {
      ToonMelding("Na een verandering van het centrale of lokale instellingenbestand\r\nwordt het programma afgesloten.",
                  platform::mtInformation, platform::mbOKOnly, 0);
      u.programmaEinde = true;
    }
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in bbOkClick: \r\n") + e.what());
    // Clears a sluiten or programmaEinde that was set before the exception, so the dialog does not
    // close on an error.
    u = {};
  }
  return u;
}

bool WerkOudInstellingenBestandBij(TTressomaINI& ini) {
  platform::TIniFile* doel = ini.WindowsLaag();
  if (!doel) return false;
  try {
    TStringList secties;
    ini.ReadSections(secties);
    int aantal = 0;
    {
      // The total matches the single Stap that KopieerInstellingen makes per section. The inner
      // block ends the display before the message is shown.
      TLopendeVoortgang voortgang("Bijwerken inibestand..", secties.Count());
      aantal = KopieerInstellingen(ini, *doel, [&] { voortgang.Stap(); });
    }
    ToonMelding("Het instellingenbestand " + doel->FileName() + " is bijgewerkt. (" + std::to_string(aantal) +
                    " instellingen)",
                platform::mtInformation, platform::mbOKOnly, 0);
    return true;
  } catch (const std::exception& e) {
    MeldFout("Fout bij bijwerken  " + doel->FileName() + ":\r\n" + e.what());
    return false;
  }
}
