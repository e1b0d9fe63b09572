// The main-window base's current document: names, checks, reading, saving,
// the recent files, read-only mode and caption, the automatic open, the
// application's activation and the five-minute tick.
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <cstdint>
#include <string>

#include "framework/GebondenControls.h"
#include "framework/JaarTokens.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/core/Bestanden.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "framework/core/TressomaIni.h"
#include "framework/core/Wijzigvlaggen.h"
#include "platform/Application.h"
#include "platform/FileDialog.h"
#include "platform/Forms.h"
#include "platform/core/Files.h"

namespace {

// Pauses the save timer for a scope and restores its previous state.
class TimerPauze {
 public:
  // Accepts a null timer, which then counts as off. Because the previous state is restored rather
  // than simply on, pauses can be nested: with an outer pause active, the inner one finds the
  // timer off and leaves it off.
  explicit TimerPauze(platform::TTimer* t) : t_(t), aan_(t && t->Enabled()) {
    if (t_) t_->SetEnabled(false);
  }
  ~TimerPauze() {
    if (t_) t_->SetEnabled(aan_);
  }
  TimerPauze(const TimerPauze&) = delete;
  TimerPauze& operator=(const TimerPauze&) = delete;

 private:
  platform::TTimer* t_;
  bool aan_;
};

// Ignores case. The length test must come first: without it the unsigned subtraction would wrap
// for a text shorter than the ending and substr would throw.
bool EindigtOpZonderHoofdletters(const std::string& tekst, const std::string& einde) {
  return tekst.size() >= einde.size() &&
         HoofdLetters(tekst.substr(tekst.size() - einde.size())) == HoofdLetters(einde);
}

// A stored date-time: "dd-mm-yyyy hh:nn:ss" or the number of days; 0 otherwise.
platform::TDateTime LeesMoment(const std::string& tekst) {
  int d = 0, m = 0, j = 0, u = 0, n = 0, s = 0;
  platform::TDateTime datum = 0, tijd = 0;
  // Three fields are enough, so a date without a time gives midnight. "45000.5" yields just one
  // field, because '.' is not '-', and falls through to the number branch below.
  if (std::sscanf(tekst.c_str(), "%d-%d-%d %d:%d:%d", &d, &m, &j, &u, &n, &s) >= 3 &&
      platform::TryEncodeDate(j, m, d, datum)) {
    // An impossible time is dropped while the date is kept.
    if (!platform::TryEncodeTime(u, n, s, 0, tijd)) tijd = 0;
    return datum + tijd;
  }
  // stod throws on text without a number and on out-of-range values. Comparing eind with the
  // length rejects trailing text, and isfinite rejects "inf" and "nan", which stod itself accepts.
  try {
    std::size_t eind = 0;
    double v = std::stod(tekst, &eind);
    if (eind == tekst.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  return 0;
}

bool ModaleDialoogOpen() {
  platform::TScreen& scherm = platform::Screen();
  for (int i = 0; i < scherm.FormCount(); ++i)
    if (scherm.Forms(i)->IsModal()) return true;
  return false;
}

}  // namespace

// ---- Names ---------------------------------------------------------------------------------

void TKorHoofdForm::GeefExtensie(std::string& ext) {
  // Without an ini object the extension stays empty, so callers must be able to handle "".
  ext.clear();
  if (TTressomaINI* ini = IniBestandObject()) ext = ini->pc_ExtensieCode;
}

void TKorHoofdForm::GeefHulpExtensie(std::string& ext) {
  GeefExtensie(ext);
  // At most three characters are kept before the '$': "abcd" gives "abc$", "ab" gives "ab$" and an
  // empty extension gives "$".
  if (ext.size() > 3) ext.resize(3);
  ext += '$';
}

void TKorHoofdForm::ZonderRetourExtensie(const std::string& bestandsNaam, std::string& naam) {
  if (GeefBestandsModus()) {
    // The leading :: is essential: without it the member of the same name would be chosen, which
    // calls this method again without end.
    naam = ::ZonderExtensie(bestandsNaam);
    return;
  }
  std::string ext;
  GeefExtensie(ext);
  naam = bestandsNaam;
  // Outside file mode just the document's own extension comes off, whatever its case. With
  // extension "abc", "map/klant.ABC" has 13 characters and is cut to 13 - 3 - 1 = 9, "map/klant",
  // while "klant.2024" stays whole.
  if (!ext.empty() && EindigtOpZonderHoofdletters(bestandsNaam, "." + ext))
    naam.resize(bestandsNaam.size() - ext.size() - 1);
}

std::string TKorHoofdForm::ZonderExtensie(const std::string& bestandsNaam) {
  std::string naam;
  ZonderRetourExtensie(bestandsNaam, naam);
  return naam;
}

bool TKorHoofdForm::ControleerBestandsNaam(const std::string& naam) {
  if (naam.empty()) {
    ToonMelding("U heeft geen bestandsnaam opgegeven", platform::mtWarning, platform::mbOKOnly, 0);
    return false;
  }
  // Only the last of the three separators counts, so a dot in a folder name passes: "a.b/klant"
  // ends its search at '/', but "klant.x" is refused.
  std::size_t laatste = naam.find_last_of(".:/");
  if (laatste != std::string::npos && naam[laatste] == '.') {
    ToonMelding("U kunt geen punten in de bestandsnaam gebruiken", platform::mtWarning, platform::mbOKOnly, 0);
    return false;
  }
  return true;
}

int32_t TKorHoofdForm::TelBestanden() {
  std::string ext;
  GeefExtensie(ext);
  if (ext.empty()) return 0;
  // Files and folders alike, as the original's search of any attribute.
  int32_t aantal = 0;
  std::error_code fout;
  // An empty folder name means the working directory. The error_code forms keep a missing or
  // unreadable folder from throwing: it counts as 0, and an error halfway ends the loop with the
  // number found so far.
  for (std::filesystem::directory_iterator it(DirDitJaar.empty() ? "." : DirDitJaar, fout), eind; !fout && it != eind;
       it.increment(fout))
    if (PastOpMasker(it->path().filename().string(), "*." + ext)) ++aantal;
  return aantal;
}

// ---- Checking and reading ------------------------------------------------------------------

bool TKorHoofdForm::ControleerBestand(const std::string& bestandsNaam) {
  // More than a check: it also puts the form in or out of read-only mode to match the file. A
  // read-only file still returns true, since it may be opened for viewing; false means not found
  // or an exception.
  try {
    if (!platform::BestaatBestand(bestandsNaam)) {
      ToonMelding("Bestand " + bestandsNaam + " niet gevonden", platform::mtError, platform::mbOKOnly, 0);
      return false;
    }
    // Must precede ZetAlleenLezen, which builds the caption from this reason; 0 shows there as
    // "(Vergrendeld)".
    AlleenLezenReden = 0;
    uint32_t kenmerken = platform::Kenmerken(bestandsNaam);
    // Attributes that can't be read count as writable. Testing for faOngeldig first keeps that
    // error value from being examined as a set of flags.
    if (kenmerken == platform::faOngeldig || !(kenmerken & platform::faReadOnly)) {
      ZetAlleenLezen(false);
    } else {
      ToonMelding(bestandsNaam + "\r\nDit is een alleen-lezen bestand.\r\nVeranderingen die u maakt kunnen niet "
                                 "worden opgeslagen. ",
                  platform::mtWarning, platform::mbOKOnly, 0);
      ZetAlleenLezen(true);
    }
    return true;
  } catch (const std::exception& e) {
    ErrorMessage(std::string("Fout bij controle bestand:\r\n") + e.what(), platform::mtError, platform::mbOKOnly, 0,
                 0);
    return false;
  }
}

// Grants every name here. Callers treat the answer as a claim on the document, with
// BestandVrijgeven as its counterpart, and OpslaanAls also allows for AlleenLezen being changed
// during the call.
bool TKorHoofdForm::MagOpenen(const std::string&) { return true; }

bool TKorHoofdForm::OpenGecontroleerd(const std::string& bestandsNaam) {
  // The claim is requested only after the file check has succeeded. On refusal the form is
  // emptied, so no document stays current without a claim.
  if (ControleerBestand(bestandsNaam) && MagOpenen(bestandsNaam)) return true;
  ResetAlles();
  return false;
}

void TKorHoofdForm::OpenBestand(const std::string& bestandsNaam) {
  if (bestandsNaam.empty()) return;
  // Any claim on this name is given up first, because Leesgegevens asks for it again. There is no
  // save question on this route, and Leesgegevens clears the current document, so the caller must
  // already have dealt with unsaved changes.
  BestandVrijgeven(bestandsNaam);
  Leesgegevens(bestandsNaam);
}

bool TKorHoofdForm::Leesgegevens(const std::string& bestandsNaam) {
  TimerPauze pauze(OpslagTimer);
  LogOpstart("TKorHoofdForm.Leesgegevens");
  // Emptying comes before the checks, so a failed read leaves a nameless document and not the
  // previous one. The parameter is still read afterwards, so it must not be a reference to
  // HuidigBestand, which is cleared here.
  ResetAlles();
  std::string naam;
  ZonderRetourExtensie(bestandsNaam, naam);
  std::string ext;
  GeefExtensie(ext);
  // Stripping the extension and adding it back makes a name with or without it lead to the same
  // file. The folder and current name are set only once both tests pass.
  if (!ControleerBestand(naam + "." + ext) || !MagOpenen(naam)) return false;
  DirDitJaar = MapVanPad(naam);
  HuidigBestand = naam;
  ZetDocumentID(0);
  try {
    OpenAllesEnRekenDoor();
    return true;
  } catch (const std::exception& e) {
    // Release and message both need HuidigBestand, so they come before ResetAlles, which clears
    // it.
    BestandVrijgeven(HuidigBestand);
    ErrorMessage("Fout bij openen van " + HuidigBestand + "\n\r" + e.what() + "\n\r" +
                     "Let op: Gegevens kunnen onjuist zijn.",
                 platform::mtError, platform::mbOKOnly, HelpContextBestand, 0);
    ResetAlles();
    VulCaption();
    return false;
  }
}

void TKorHoofdForm::NaOpenenSubForms() {
  // The map may hold names whose subform is null; the loops over SubForms skip those.
  for (auto& [naam, sub] : SubForms)
    if (sub) sub->NaOpenen();
  OpenNotities();
  VoorzieVanNotities("");
}

void TKorHoofdForm::VoorOpslaanSubForms() {
  SchrijfNotities();
  // Read-only subforms are passed over, so a save with a mixture of modes writes only the writable
  // ones. The notes are written before this loop, regardless of mode.
  for (auto& [naam, sub] : SubForms)
    if (sub && !sub->IsAlleenLezen()) sub->VoorOpslaan();
}

void TKorHoofdForm::OpenAllesEnRekenDoor() {
  LogOpstart("TKorHoofdForm.OpenAllesEnRekenDoor");
  // The subforms take in the document before the main form calculates, and the current subform
  // calculates last. Nothing is caught here: an exception goes to Leesgegevens, which withdraws
  // the whole open.
  NaOpenenSubForms();
  Calchoofdform();
  if (HuidigeSubForm) {
    // The variable list is filled before calculating, the reverse of BewaarDocument, which
    // calculates first and then fills the list with the results.
    HuidigeSubForm->NaVulVarList();
    HuidigeSubForm->Bereken();
  }
  BijwerkenBestandsLijst();
}

// ---- Saving ---------------------------------------------------------------------------------

void TKorHoofdForm::BewaarDocument() {
  TimerPauze pauze(OpslagTimer);
  SchermGewijzigd = true;
  if (HuidigeSubForm) {
    HuidigeSubForm->Bereken();
    HuidigeSubForm->NaVulVarList();
  }
  Calchoofdform();
  VoorOpslaanSubForms();
  // Cleared last, so an exception in any earlier step leaves the document marked as changed. The
  // exception itself is left to the callers, which report it.
  BestandGewijzigd = false;
}

bool TKorHoofdForm::Opslaan() {
  // Input that the subform can't process stops the save before anything is written.
  if (HuidigeSubForm && !HuidigeSubForm->VerwerkInvoer()) return false;
  if (HuidigBestand.empty()) return OpslaanAls();
  bool gelukt = false;
  // A read-only document is refused only if the current subform is read-only too, or absent. A
  // writable subform can still be saved, as VoorOpslaanSubForms skips the others.
  if (AlleenLezen && (!HuidigeSubForm || HuidigeSubForm->IsAlleenLezen())) {
    ToonMelding("Dit is een alleen-lezen bestand en kan niet worden opgeslagen", platform::mtWarning,
                platform::mbOKOnly, 0);
  } else {
    try {
      BewaarDocument();
      gelukt = true;
    } catch (const std::exception& e) {
      ErrorMessage("Fout bij het opslaan van " + HuidigBestand + "\n\r" + e.what(), platform::mtError,
                   platform::Knoppen({platform::mbOK, platform::mbHelp}), HelpContextBestand, 0);
    }
  }
  if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
  return gelukt;
}

bool TKorHoofdForm::OpslaanAls() {
  if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return false;
  TimerPauze pauze(OpslagTimer);
  std::string ext;
  GeefExtensie(ext);
  std::string omschrijving;
  if (TTressomaINI* ini = IniBestandObject()) omschrijving = ini->pc_BestandsOmschrijving;
  platform::TSaveDialog dialoog;
  dialoog.Filter = omschrijving + " (*." + ext + ")|*." + ext;
  dialoog.HelpContext = HelpContextBestand;
  dialoog.ShowHelp = true;
  dialoog.HideReadOnly = true;
  dialoog.DefaultExt = ext;
  dialoog.FileName = (HuidigBestand.empty() ? std::string("Naamloos") : HuidigBestand) + "." + ext;
  dialoog.InitialDir = DirDitJaar;
  const std::string vorigeNaam = HuidigBestand, vorigeMap = DirDitJaar;
  const int32_t vorigNummer = DocumentID;
  // Puts name, folder and number back together. They change as soon as a name is chosen, before it
  // is known whether that name can be used.
  auto zetVorige = [&] {
    HuidigBestand = vorigeNaam;
    DirDitJaar = vorigeMap;
    ZetDocumentID(vorigNummer);
  };
  bool resultaat = false;
  bool geweigerd = false;
  try {
    for (;;) {
      if (!dialoog.Execute()) {
        // Cancelling a nameless document also clears the change flag; VraagOpslaan sets it again
        // after a failed save, so that the question returns next time.
        if (vorigeNaam.empty()) BestandGewijzigd = false;
        // A refused name never stays current: a later save would write into it.
        if (geweigerd) zetVorige();
        break;
      }
      std::string gekozen;
      ZonderRetourExtensie(dialoog.FileName, gekozen);
      DirDitJaar = MapVanPad(gekozen);
      HuidigBestand = gekozen;
      ZetDocumentID(0);
      dialoog.InitialDir = DirDitJaar;
      const std::string deel = BestandsNaam(gekozen);
      // Only the part after the folder is tested. A refused name stays current while the dialog is
      // shown again, and is undone by the next choice or by cancelling.
      if (!ControleerBestandsNaam(deel)) {
        geweigerd = true;
        continue;
      }
      // Compared without case, so choosing the same name in other capitals asks for no second
      // claim and releases none.
      const bool andereNaam = HoofdLetters(gekozen) != HoofdLetters(vorigeNaam);
      const bool wasAlleenLezen = AlleenLezen;
      const uint8_t vorigeReden = AlleenLezenReden;
      if (andereNaam) {
        // The claim is asked for as a writable document; a claimed file is
        // never taken over read-only and then written.
        AlleenLezen = false;
        bool mag = MagOpenen(gekozen);
        bool werdAlleenLezen = AlleenLezen;
        AlleenLezen = wasAlleenLezen;
        if (!mag || werdAlleenLezen) {
          // ZetAlleenLezen returns at once if the value is unchanged. Switching the flag on first
          // makes the call really happen, so that subforms, caption and OpAlleenLezen also return
          // to writable.
          if (werdAlleenLezen && !wasAlleenLezen) {
            AlleenLezen = true;
            ZetAlleenLezen(false);
          }
          AlleenLezenReden = vorigeReden;
          geweigerd = true;
          continue;
        }
      }
      try {
        ZetAlleenLezen(false);
        BewaarDocument();
        // The old claim is released only after the save has succeeded; until then a failure can
        // still go back to the previous document.
        if (andereNaam) BestandVrijgeven(vorigeNaam);
        BijwerkenBestandsLijst();
        VulCaption();
        resultaat = true;
        break;
      } catch (const std::exception& e) {
        ErrorMessage("Fout bij het opslaan van " + HuidigBestand + "\n\r" + e.what(), platform::mtError,
                     platform::mbOKOnly, HelpContextBestand, 0);
        // After a failed save under another name, the new claim is given up and the old identity
        // restored. There is no break, so the dialog opens again for another attempt.
        if (andereNaam) {
          BestandVrijgeven(HuidigBestand);
          zetVorige();
        }
      }
    }
  } catch (...) {
    // The current subform is notified on the exception route as well, because name and state may
    // have changed by then.
    if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
    throw;
  }
  if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
  return resultaat;
}

bool TKorHoofdForm::KanOpslaan() {
  // A nameless document answers false, although Opslaan would ask for a name through OpslaanAls.
  return !HuidigBestand.empty() && !(HuidigeSubForm && HuidigeSubForm->IsAlleenLezen());
}

bool TKorHoofdForm::HeeftBestand() { return !HuidigBestand.empty(); }

// ---- Closing and replacing ------------------------------------------------------------------

bool TKorHoofdForm::VraagOpslaan() {
  // True means the caller may replace or close the document. If nothing can be saved, no question
  // is asked.
  if (AlleenLezen && (!HuidigeSubForm || HuidigeSubForm->IsAlleenLezen())) return true;
  if (ActieveDialoog) {
    SysteemPiep();
    return false;
  }
  if (HuidigeSubForm && !HuidigeSubForm->VerwerkInvoer()) return false;
  // Done before any save, so the time worked up to now is included in the total first.
  BijwerkenGewerkteTijd();
  bool mag = false;
  if (!BestandGewijzigd) {
    mag = true;
  } else if (AutoOpslag) {
    Opslaan();
    // The flag decides and not the return value: BewaarDocument clears it only after a complete
    // save.
    mag = !BestandGewijzigd;
  } else {
    std::string naam;
    if (TTressomaINI* ini = IniBestandObject()) naam = ini->pc_DisplayNaam;
    int antwoord = ToonMelding(naam + " : U heeft gegevens gewijzigd" + "\n\r" + "maar het bestand nog niet opgeslagen." +
                                   "\n\r" + "Wilt u het bestand opslaan?",
                               platform::mtConfirmation, platform::mbYesNoCancel, HelpContextBestand);
    if (antwoord == platform::mrYes) {
      if (Opslaan()) {
        mag = !BestandGewijzigd;
      } else {
        // Restores the mark that a cancelled OpslaanAls clears for a nameless document, so the
        // unsaved data is not forgotten.
        BestandGewijzigd = true;
        mag = false;
      }
    } else if (antwoord == platform::mrNo) {
      // Answering no discards the changes, so the flag goes off. Cancel matches neither branch and
      // leaves mag false.
      BestandGewijzigd = false;
      mag = true;
    }
  }
  // After this the document is no longer claimed though its name is still current. The caller must
  // replace it or claim it again, as Openen does when its dialog is cancelled.
  if (mag && !HuidigBestand.empty()) BestandVrijgeven(HuidigBestand);
  return mag;
}

void TKorHoofdForm::ResetAlles() {
  HuidigBestand.clear();
  BestandGewijzigd = false;
  ZetDocumentID(0);
  VulCaption();
  WisNotities();
  TerugLijst->Clear();
  VerderLijst->Clear();
  ZetAlleenLezen(false);
  for (auto& [naam, sub] : SubForms) {
    if (!sub) continue;
    // Repeated for each subform because the call above does nothing when the form was already
    // writable, while a subform can be read-only by itself.
    sub->ZetAlleenLezen(false);
    sub->ResetScherm();
  }
  // Worked time for the next document starts here and not at the last activity in the previous
  // one.
  ActiviteitMoment = platform::Now();
  if (TTressomaINI* ini = IniBestandObject()) {
    // A failing ini write is only reported, so the rest of the reset still takes place.
    try {
      ini->WriteString(ini->pc_SectieNaam, "Huidige_Bestand", "");
      ini->WriteInteger(ini->pc_SectieNaam, "Huidig_DocumentID", 0);
    } catch (const std::exception& e) {
      MeldFout(std::string("ResetAlles - Fout bij bijwerken inibestand\r\n") + e.what());
    }
  }
  PaginaWaarschuwingen->Clear();
  PaginaMarkeringen->Clear();
  SchermGewijzigd = true;
}

bool TKorHoofdForm::Nieuw() {
  TimerPauze pauze(OpslagTimer);
  if (!VraagOpslaan()) return false;
  ResetAlles();
  if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
  BijwerkenBestandsLijst();
  return true;
}

bool TKorHoofdForm::Openen() {
  const std::string vorigeNaam = HuidigBestand;
  std::string ext;
  GeefExtensie(ext);
  if (!VraagOpslaan()) return false;
  TimerPauze pauze(OpslagTimer);
  std::string omschrijving;
  if (TTressomaINI* ini = IniBestandObject()) omschrijving = ini->pc_BestandsOmschrijving;
  platform::TOpenDialog dialoog;
  dialoog.HelpContext = HelpContextBestand;
  dialoog.ShowHelp = true;
  dialoog.Filter = omschrijving + " (*." + ext + ") |*." + ext;
  dialoog.DefaultExt = ext;
  dialoog.InitialDir = DirDitJaar;
  dialoog.HideReadOnly = true;
  dialoog.PathMustExist = true;
  dialoog.FileMustExist = true;
  bool resultaat = false;
  for (;;) {
    if (!dialoog.Execute()) {
      // VraagOpslaan released the previous document: it is claimed again.
      if (!vorigeNaam.empty()) OpenGecontroleerd(vorigeNaam + "." + ext);
      break;
    }
    // A different extension can be typed in the dialog. The comparison ignores case, and a
    // mismatch shows the dialog again without reading anything.
    if (HoofdLetters(BestandsExtensie(dialoog.FileName)) != HoofdLetters(ext)) {
      ToonMelding("Bestandsnaam moet eindigen op '." + ext + "'", platform::mtWarning, platform::mbOKOnly,
                  HelpContextBestand);
      continue;
    }
    resultaat = Leesgegevens(dialoog.FileName);
    if (!resultaat) ResetAlles();
    break;
  }
  if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
  NaOpenDialoog();
  return resultaat;
}

bool TKorHoofdForm::OpenenOpNaam(const std::string& bestandsNaam) {
  if (!VraagOpslaan()) return false;
  bool resultaat = false;
  try {
    // Leesgegevens reports errors during opening itself and returns false. Other exceptions pass
    // through, after the subform has been notified.
    resultaat = Leesgegevens(bestandsNaam);
  } catch (...) {
    if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
    throw;
  }
  if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
  return resultaat;
}

bool TKorHoofdForm::Heropenen(int32_t index) {
  try {
    if (index < 0 || index >= BestandsLijst.Count()) return false;
    return OpenenOpNaam(BestandsLijst[index]);
  } catch (const std::exception& e) {
    ErrorMessage(e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
    return false;
  }
}

void TKorHoofdForm::Converteren() { ConverteerDocument(); }

void TKorHoofdForm::Importeren(platform::TObject* sender) {
  if (!VraagOpslaan()) return;
  try {
    // The import starts from an empty document; the previous one has been saved, discarded or
    // released by VraagOpslaan.
    ResetAlles();
    BestandGewijzigd = false;
    ImporteerDocument(sender);
  } catch (...) {
    if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
    throw;
  }
  if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
}

// ---- Read-only mode and caption ------------------------------------------------------------

void TKorHoofdForm::ZetAlleenLezen(bool aan) {
  // Nothing happens if the mode stays the same, so a change in AlleenLezenReden alone does not
  // refresh the caption. Set the reason before calling.
  if (aan == AlleenLezen) return;
  AlleenLezen = aan;
  for (auto& [naam, sub] : SubForms)
    if (sub) sub->ZetAlleenLezen(aan);
  VulCaption();
  if (OpAlleenLezen) OpAlleenLezen(aan);
}

void TKorHoofdForm::VulCaption() {
  LogOpstart("TKorHoofdForm.VulCaption");
  TTressomaINI* ini = IniBestandObject();
  if (!ini) return;
  std::string naam;
  VervangJaarTokens(ini->pc_DisplayNaam, this, naam);
  std::string titel = naam + " " + ini->pc_Versienummer;
  if (HuidigBestand.empty()) titel += "  (naamloos)";
  else titel += "  " + HuidigBestand;
  if (AlleenLezen) {
    // Reasons other than 0 and 2 add nothing to the title, even in read-only mode.
    if (AlleenLezenReden == 0) titel += " (Vergrendeld)";
    else if (AlleenLezenReden == 2) titel += " (In gebruik)";
  }
  SetCaption(titel);
}

// ---- Recent files ---------------------------------------------------------------------------

void TKorHoofdForm::BijwerkenBestandsLijst() {
  if (AantalRecenteBestanden == 0) return;
  if (!HuidigBestand.empty()) {
    // Slot 0 belongs to the current document and is empty when it has no name. From A, B, opening
    // C gives C, A, B; Nieuw gives "", C, A, B; opening B fills the empty slot, and removing
    // duplicates leaves B, C, A.
    if (BestandsLijst.Count() == 0 || !BestandsLijst[0].empty()) BestandsLijst.Insert(0, HuidigBestand);
    else BestandsLijst[0] = HuidigBestand;
  } else if (BestandsLijst.Count() > 0 && !BestandsLijst[0].empty()) {
    BestandsLijst.Insert(0, "");
  }
  // The inner loop runs from the back, so a deletion doesn't shift entries still to be compared,
  // and the foremost, most recent copy survives.
  for (int32_t i = 0; i < BestandsLijst.Count(); ++i)
    for (int32_t j = BestandsLijst.Count() - 1; j > i; --j)
      if (HoofdLetters(BestandsLijst[j]) == HoofdLetters(BestandsLijst[i])) BestandsLijst.Delete(j);
  WijzigBestandsMenu();
  SchrijfBestandsNamen();
  if (TTressomaINI* ini = IniBestandObject()) {
    if (!DirDitJaar.empty() && platform::BestaatMap(DirDitJaar)) WriteDirectory(*ini, ini->pc_SectieNaam, "Dir_DitJaar", DirDitJaar);
    ini->WriteString(ini->pc_SectieNaam, "Huidige_Bestand", HuidigBestand);
    ini->WriteInteger(ini->pc_SectieNaam, "Huidig_DocumentID", DocumentID);
  }
  VulCaption();
}

void TKorHoofdForm::WijzigBestandsMenu() {
  std::string ext;
  GeefExtensie(ext);
  // Slot 0 is left out because it may rightly be empty. Going backwards keeps the remaining
  // indexes valid after a deletion.
  for (int32_t i = BestandsLijst.Count() - 1; i >= 1; --i) {
    // Linux has no removable drive letters: every entry is tested.
    if (BestandsLijst[i].empty() || !platform::BestaatBestand(BestandsLijst[i] + "." + ext)) BestandsLijst.Delete(i);
  }
  if (OpBestandsLijst) OpBestandsLijst(BestandsLijst);
}

void TKorHoofdForm::SchrijfBestandsNamen() {
  TTressomaINI* ini = IniBestandObject();
  if (!ini) return;
  // The bound is inclusive, as slot 0 comes on top of the recent files: a setting of 5 writes
  // Bestandsnaam0 to Bestandsnaam5. Unused slots are written empty, to erase names from a longer
  // list.
  for (int32_t n = 0; n <= AantalRecenteBestanden; ++n)
    ini->WriteString(ini->pc_SectieNaam, "Bestandsnaam" + IntNaarStr(n), n < BestandsLijst.Count() ? BestandsLijst[n] : "");
}

// ---- Automatic open ------------------------------------------------------------------------

bool TKorHoofdForm::ReadNewAangifteUitINI(std::string& bestandsNaam, std::string& subformNaam,
                                          std::string& paginaNaam) {
  try {
    TTressomaINI& ini = IniBestand();
    const std::string sectie = ini.pc_SectieNaam;
    bestandsNaam = ini.ReadString(sectie, "OpenAangifteBestand", "");
    platform::TDateTime moment = LeesMoment(ini.ReadString(sectie, "OpenAangifteTijd", ""));
    subformNaam = ini.ReadString(sectie, "SubformNaam", "");
    paginaNaam = ini.ReadString(sectie, "PaginaNaam", "");
    // The request is deleted before its age is judged, so it works at most once and an expired one
    // does not linger.
    for (const char* sleutel : {"OpenAangifteBestand", "OpenAangifteTijd", "SubformNaam", "PaginaNaam", "Kenmerk"})
      ini.DeleteKey(sectie, sleutel);
    // Days times 86400 gives seconds. A request counts if it is less than a minute old or less
    // than a minute ahead; the 1e-6 keeps a rounded difference of exactly 60 out. An unreadable
    // time became 0 and falls far outside.
    const double verschil = (platform::Now() - moment) * 86400.0;
    return verschil < 60.0 - 1e-6 && verschil > -60.0;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in ReadNewAangifteUitINI: \r\n") + e.what());
    return false;
  }
}

bool TKorHoofdForm::CheckAutoOpenBestand() {
  LogOpstart("TKorHoofdForm.CheckAutoOpenBestand");
  try {
    // True tells OnApplicationActivate that the activation is dealt with, so the subform is not
    // called while a modal dialog is open. The ini request has not been read yet and stays in
    // place.
    if (ModaleDialoogOpen()) return true;
    std::vector<std::string> args = GeefArgumenten ? GeefArgumenten() : platform::Application().Argumenten();
    if (args.empty() || KleineLetters(args[0]).find("/s") == std::string::npos) return false;
    std::string bestand, subform, pagina;
    if (args.size() > 1) {
      // With "/g" the name stays empty. AutoOpen treats that as success without opening anything,
      // so the window only comes to the front. The ini request is consulted only if there is no
      // second argument.
      if (KleineLetters(args[1]).find("/g") == std::string::npos) bestand = args[1];
    } else if (!ReadNewAangifteUitINI(bestand, subform, pagina)) {
      return false;
    }
    if (!AutoOpen(bestand, subform, pagina, 0)) return false;
    BrengNaarVoren();
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in CheckAutoOpenbestand\r\n") + e.what());
    return false;
  }
}

void TKorHoofdForm::BrengNaarVoren() { BringToFrontEnActiveer(); }

bool TKorHoofdForm::AutoOpen(const std::string& bestandsNaam, const std::string& subformNaam,
                             const std::string& paginaNaam, int32_t pagina) {
  if (bestandsNaam.empty()) return true;
  try {
    if (!VraagOpslaan()) return false;
    if (Leesgegevens(bestandsNaam)) {
      if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
      // Handles waiting messages from the opening before a subform is activated.
      platform::Application().ProcessMessages();
      if (!subformNaam.empty()) ActiveerSubForm(subformNaam, paginaNaam, pagina);
      else StartEersteSubForm();
      return true;
    }
    if (HuidigeSubForm) HuidigeSubForm->DataGewijzigd();
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in AutoOpen\r\n") + e.what());
  }
  return false;
}

// ---- Activation ----------------------------------------------------------------------------

void TKorHoofdForm::OnApplicationActivate(platform::TObject* sender) {
  ToetsHerhaling = false;
  try {
    // Has its own try block, so an error in the earlier handler doesn't prevent the check below.
    if (OudeOnActivate) OudeOnActivate(sender);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in OldApplicationActivate: \r\n") + e.what());
  }
  try {
    const platform::TDateTime nu = platform::Now();
    // Activations within ten seconds of the last handled one are ignored; the 1e-6 lets exactly
    // ten seconds count despite rounding. The moment is stored before the check, so an activation
    // caused by the check itself also falls within that period.
    if (OpstartKlaar && (nu - LaatsteActivering) * 86400.0 >= 10.0 - 1e-6) {
      LaatsteActivering = nu;
      if (!CheckAutoOpenBestand() && HuidigeSubForm) HuidigeSubForm->DoApplicationActivate();
    }
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in OnApplicationActivate: \r\n") + e.what());
  }
}

void TKorHoofdForm::OnApplicationDeActivate(platform::TObject* sender) {
  try {
    // Pending input is confirmed before the earlier handler runs; if this throws, that handler is
    // skipped.
    if (HuidigeSubForm) HuidigeSubForm->BevestigInvoer();
    if (OudeOnDeactivate) OudeOnDeactivate(sender);
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in OnApplicationDeActivate: \r\n") + e.what());
  }
}

// ---- The five-minute tick ------------------------------------------------------------------

bool TKorHoofdForm::AutomatischOpslaan() {
  if (AlleenLezen || Sluiten) return false;
  TimerPauze pauze(OpslagTimer);
  // Precedes the tests below, so worked time is updated even when there is nothing to save.
  BijwerkenGewerkteTijd();
  if (!BestandGewijzigd || !AutoOpslag || HuidigBestand.empty()) return false;
  try {
    // Messages are handled while the timer is paused, so no new tick from it can start a second
    // save here.
    platform::Application().ProcessMessages();
    // Called directly and not through Opslaan, so an automatic save doesn't ask for a name or run
    // VerwerkInvoer.
    BewaarDocument();
    return true;
  } catch (const std::exception& e) {
    ErrorMessage("Fout bij het opslaan van " + HuidigBestand + "\n\r" + e.what(), platform::mtError,
                 platform::mbOKOnly, HelpContextBestand, 0);
    return false;
  }
}

void TKorHoofdForm::BijwerkenGewerkteTijd() {
  if (!GewerkteTijd || !ActiviteitGezien) return;
  Nu = platform::Now();
  int j1 = 0, m1 = 0, d1 = 0, j2 = 0, m2 = 0, d2 = 0;
  platform::DecodeDate(Nu, j1, m1, d1);
  platform::DecodeDate(ActiviteitMoment, j2, m2, d2);
  // Only within one month of one year, and never backwards.
  if (j1 == j2 && m1 == m2 && Nu > ActiviteitMoment) {
    // Days become whole milliseconds: 10:00:00 to 10:05:00 adds 300000. The comparison in double
    // avoids integer overflow; a stretch that would take the total past INT32_MAX is not added.
    const double ms = std::llround((Nu - ActiviteitMoment) * 86400000.0);
    if (ms > 0 && *GewerkteTijd <= INT32_MAX - ms) *GewerkteTijd += static_cast<int32_t>(ms);
  }
  // The starting point moves on even if nothing was added, so a stretch across a month boundary is
  // dropped and not counted later.
  ActiviteitMoment = Nu;
  ActiviteitGezien = false;
}
