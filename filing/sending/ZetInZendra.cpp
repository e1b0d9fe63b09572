/*
 * Places a message in the sending module: it checks the module's folders, saves the send file and
 * the report under the message id, and then records the message in a status file or in the status
 * list. ZetInZendra wraps the report text in a stream and shows the outcome; PlaatsInZendra does
 * the work and returns its text to the caller. Files that a placement newly created are remembered
 * until the status is recorded, and are removed again if that fails.
 */
#include "filing/sending/ZetInZendra.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "filing/sending/ProgramIDs.h"
#include "filing/sending/StatusUpdates.h"
#include "filing/sending/ZendraInstellingen.h"
#include "filing/sending/ZendraLijsten.h"
#include "framework/core/Bestanden.h"
#include "framework/core/Datum.h"
#include "framework/core/DocType.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Mappen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/ProgrammaIni.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"

namespace {

const std::string kRegel = "\r\n";

// Where the document saving puts a document of that kind under the name.
std::string OpgeslagenPad(const std::string& map, const std::string& naam, uint8_t soort) {
  // Has to arrive at the same path as the save functions, because the existence test and the
  // clean-up both rely on it. A name "12" with extension ".xml" gives "12.xml", while "12.XML"
  // stays as it is, since the extensions are compared without regard to case.
  std::string pad = MetBackslash(NaarUNCPad(map)) + naam;
  std::string ext;
  DocTypeExtensie(soort, ext);
  if (!ext.empty() && KleineLetters(ext) != KleineLetters("." + BestandsExtensie(naam))) pad += ext;
  return pad;
}

// The files a placement saved, removed again when it fails.
class TOpgeslagen {
 public:
  void Nieuw(const std::string& pad) { paden_.push_back(pad); }
  // Has to be called explicitly on a failure; the class has no destructor that does it.
  void Verwijder() {
    for (const std::string& p : paden_) VerwijderBestandStil(p);
    paden_.clear();
  }
  // Forgets the paths and leaves the files in place; called once the status has been recorded.
  void Behoud() { paden_.clear(); }

 private:
  std::vector<std::string> paden_;
};

// Lines of nothing but blanks count as empty, and so does a list without lines.
bool AlleRegelsLeeg(const platform::TStringList& regels) {
  for (int i = 0; i < regels.Count(); ++i)
    if (!Trim(regels[i]).empty()) return false;
  return true;
}

}  // namespace

namespace {

// The answer of the pass that asked last (InstellingenDoorloop).
struct TZendraAntwoord {
  // The pass number the answer belongs to; 0 stands for no pass.
  uint64_t doorloop = 0;
  bool goed = false;
  std::string melding;
};

bool ZoekZendraNa(std::string& melding);

}  // namespace

bool CheckZendra(std::string& melding) {
  // Within a whole-file pass the settings and folders are looked up once.
  static TZendraAntwoord bewaard;
  // Outside a pass the number is 0 and the check is done afresh each time. Within one pass the
  // first answer is repeated with its message, also when it was a refusal, so a folder changed
  // meanwhile shows only in the next pass.
  const uint64_t doorloop = InstellingenDoorloop();
  if (doorloop != 0 && bewaard.doorloop == doorloop) {
    melding = bewaard.melding;
    return bewaard.goed;
  }
  const bool goed = ZoekZendraNa(melding);
  bewaard = {doorloop, goed, melding};
  return goed;
}

namespace {

// A failed settings read is not yet a refusal: if a to-send folder is known and exists or can be
// made, the answer is true. The message of the failed read then stays in `melding`, so callers can
// find text there along with a true result.
bool ZoekZendraNa(std::string& melding) {
  try {
    if (HaalZendradirsUitINI(melding)) return true;
    const std::string map = HaalTeVerzendenDir();
    if (map.empty()) {
      if (melding.empty()) melding = "Opslaggebied te verzenden bestanden niet opgegeven";
      return false;
    }
    std::string fout;
    if (EnsureDir(map, fout)) return true;
    // The reason the folder could not be made replaces the earlier message of the settings read.
    melding = fout;
    return false;
  } catch (const std::exception& e) {
    melding = "Fout in CheckZendra:" + kRegel + e.what();
    return false;
  }
}

}  // namespace

// A kind already given wins over the program id. After that the first matching test decides, so
// the order matters for an id that more than one test accepts; without a match the kind stays 0.
int32_t AfgeleideSoort(int32_t soort, int32_t programID) {
  if (soort != 0) return soort;
  if (IsLoonProgramID(programID)) return 2;
  if (IsOBSupProgramID(programID)) return 9;
  if (IsICPProgramID(programID)) return 5;
  if (IsOBProgramID(programID)) return 3;
  return 0;
}

// Adds a letter and the two-digit period to the number: "123456789" with kind 2 and period 3 gives
// "123456789L03", with kind 3 or 5 "123456789B03", and with kind 4 "123456789V". A kind not
// listed, such as 9, gives an empty text. The result is cut at 22 characters.
std::string BelastingNummerVan(const std::string& fi, int32_t soort, int32_t periodenummer) {
  std::string nummer;
  switch (soort) {
    case 0: case 1: case 10: case 11: nummer = fi; break;
    case 2: nummer = fi + "L" + IntMetVoorloopNullen(periodenummer, 2); break;
    case 3: case 5: nummer = fi + "B" + IntMetVoorloopNullen(periodenummer, 2); break;
    case 4: nummer = fi + "V"; break;
    default: break;
  }
  return nummer.substr(0, 22);
}

TStatusRec MaakStatusRec(const TVerzendRec& rec) {
  using namespace StatusVeld;
  TStatusRec s;
  // Cuts a text to the length given for its field; a shorter text passes unchanged.
  auto eerste = [](const std::string& t, size_t n) { return t.substr(0, n); };
  s.ZetTekst(BerichtID, eerste(rec.BerichtID, 22));
  s.ZetTekst(Naam, eerste(rec.Naam, 40));
  s.ZetTekst(Achternaam, eerste(rec.Achternaam, 40));
  s.ZetTekst(FiNummer, eerste(rec.FiNummer, 9));
  s.ZetInt(Soort, rec.Soort);
  s.ZetInt(Periode, rec.Periode);
  s.ZetInt(Periodenummer, rec.Periodenummer);
  s.ZetTekst(VerzendMedium, eerste(rec.VerzendMedium, 1));
  s.ZetInt(KlantAkkoordVia, rec.KlantAkkoordVia);
  s.ZetTekst(BelastingNummer, BelastingNummerVan(rec.FiNummer, rec.Soort, rec.Periodenummer));
  // Date and time are taken once, so that the creation fields and the current ones start out
  // equal.
  const std::string vandaag = Vandaag();
  const std::string nu = NuTijd();
  s.ZetTekst(Datum, vandaag);
  s.ZetTekst(AanmaakDatum, vandaag);
  s.ZetTekst(Tijd, nu);
  s.ZetTekst(AanmaakTijd, nu);
  s.ZetStatus(1);
  s.ZetInt(ProgramID, rec.ProgramID);
  s.ZetInt(Runnummer, rec.Runnummer);
  s.ZetInt(Jaar, rec.Jaar);
  s.ZetTekst(Bestandsnaam, eerste(rec.Bestandsnaam, 40));
  s.ZetTekst(GebruikPin, eerste(rec.GebruikPin, 1));
  s.ZetTekst(Extra, eerste(rec.Extra, 22));
  return s;
}

// Nothing is saved until the content, the folders and the id have been checked. After that come
// the send file, the report and the status record, in that order, so no status is recorded for a
// message whose send file could not be saved. `tekst` can also hold a remark when the result is
// true. `rec` is a copy because status and kind are adjusted here.
bool PlaatsInZendra(TVerzendRec rec, const platform::TStringList& bericht, platform::TStream& verslag,
                    std::string& tekst) {
  tekst.clear();
  // Declared outside the try, so that the catch can still remove what was saved.
  TOpgeslagen opgeslagen;
  try {
    if (AlleRegelsLeeg(bericht)) {
      tekst = "Fout bij plaatsen in Zendra:" + kRegel + "Verzendbestand niet gevuld";
      return false;
    }
    if (!CheckZendra(tekst)) {
      if (tekst.empty()) tekst = "Check Zendra faalt";
      return false;
    }
    if (rec.verzendStatus != VerzendViaStatusBestand && rec.verzendStatus != VerzendViaWachtlijst) {
      tekst = "foutieve verzendStatus " + IntNaarStr(rec.verzendStatus);
      // An unknown way of sending does not stop the placement: the message goes by way of the
      // waiting list, and the text records the odd value.
      rec.verzendStatus = VerzendViaWachtlijst;
    }
    const std::string id = rec.BerichtID;
    // The id becomes a file name: one that leaves the folder is refused
    // before anything is saved or deleted.
    if (!IsVeiligeBerichtNaam(id) && !id.empty()) {
      tekst = "Bericht identificatie niet Ok (" + id + ")";
      return false;
    }
    // An id that fails this check is only remarked on; the placement goes on.
    if (!IsValidMessageId(id)) tekst = "Bericht identificatie niet Ok (" + id + ")";
    // Has to come before MaakStatusRec, which uses the kind for its own field and for the tax
    // number.
    rec.Soort = AfgeleideSoort(rec.Soort, rec.ProgramID);
    const TStatusRec status = MaakStatusRec(rec);

    const std::string verzendMap = HaalTeVerzendenDir();
    const std::string verzendPad = OpgeslagenPad(verzendMap, id, GetDocTypeVanLijst(bericht));
    // Looked up before saving: afterwards the file exists in either case, and a failed placement
    // would then delete one that was already there.
    const bool verzendBestond = platform::BestaatIets(verzendPad);
    if (!SaveStringsNaarBestand(bericht, verzendMap, id)) {
      tekst = "Kon verzendbestand " + id + " niet opslaan in: " + verzendMap;
      return false;
    }
    if (!verzendBestond) opgeslagen.Nieuw(verzendPad);

    const std::string verslagMap = HaalVerzendverslagDir();
    const std::string verslagPad = OpgeslagenPad(verslagMap, id, GetDocTypeVanStream(verslag));
    const bool verslagBestond = platform::BestaatIets(verslagPad);
    // A report that cannot be saved does not stop the placement; it is just not entered for
    // removal.
    if (SaveDocumentnaarBestand(&verslag, verslagMap, id) && !verslagBestond) opgeslagen.Nieuw(verslagPad);

    // The status file is used only with the database version; in the other cases the record goes
    // into the status list.
    if (rec.verzendStatus == VerzendViaStatusBestand && USeZendradatabase) {
      // Entered before the write, so that a partly written status file is also removed when the
      // write throws.
      if (!platform::BestaatIets(StsBestandsNaam(id))) opgeslagen.Nieuw(StsBestandsNaam(id));
      SchrijfStsBestand(status, rec.BerichtIDPartner);
    } else if (!StatusRecInStatusLijstZetten(status)) {
      opgeslagen.Verwijder();
      tekst = "Kon Statusrec niet in Statuslijst zetten";
      return false;
    }
    opgeslagen.Behoud();
    return true;
  } catch (const std::exception& e) {
    opgeslagen.Verwijder();
    tekst = "Fout bij plaatsen in Zendra:" + kRegel + e.what();
    return false;
  }
}

bool ZetInZendra(const TVerzendRec& rec, const platform::TStringList& bericht, const platform::TStringList& verslag) {
  platform::TMemoryStream stroom;
  const std::string rtf = verslag.Text();
  if (!rtf.empty()) stroom.WriteBuffer(rtf.data(), static_cast<int64_t>(rtf.size()));
  // Back to the start, because the position is at the end after the write and a reader would find
  // nothing there.
  stroom.Seek(0, platform::TSeekOrigin::soBeginning);
  std::string tekst;
  bool gelukt = PlaatsInZendra(rec, bericht, stroom, tekst);
  // A placement that succeeded with a remark is shown too, so the user learns of a doubtful id or
  // a replaced way of sending.
  if (gelukt && !tekst.empty()) MeldFout("Verzending in Zendra geplaatst." + kRegel + tekst);
  if (!gelukt) MeldFout("Fout in ZetInZendra" + kRegel + tekst);
  return gelukt;
}

// The folder already ends in a separator, so id "12" gives 12.sts directly in the to-send folder.
std::string StsBestandsNaam(const std::string& berichtID) { return HaalTeVerzendenDir() + berichtID + ".sts"; }

// Writes one section with numbers as text. The partner's id is passed separately because the
// status record does not get it from MaakStatusRec. The kind, the period number, the extra text,
// the status and the current date and time are not written; only the creation date and time go
// along.
void SchrijfStsBestand(const TStatusRec& r, const std::string& partner) {
  using namespace StatusVeld;
  platform::TIniFile ini(StsBestandsNaam(r.Tekst(BerichtID)));
  const char* sectie = "ZendraStatus";
  const std::pair<const char*, std::string> sleutels[] = {
      {"BerichtID", r.Tekst(BerichtID)},
      {"Naam", r.Tekst(Naam)},
      {"Achternaam", r.Tekst(Achternaam)},
      {"FiNummer", r.Tekst(FiNummer)},
      {"Bestandsnaam", r.Tekst(Bestandsnaam)},
      {"AanmaakDatum", r.Tekst(AanmaakDatum)},
      {"AanmaakTijd", r.Tekst(AanmaakTijd)},
      {"Jaar", IntNaarStr(r.Int(Jaar))},
      {"Periode", IntNaarStr(r.Int(Periode))},
      {"BelastingNummer", r.Tekst(BelastingNummer)},
      {"ProgramID", IntNaarStr(r.Int(ProgramID))},
      {"Runnummer", IntNaarStr(r.Int(Runnummer))},
      {"GebruikPin", r.Tekst(GebruikPin)},
      {"VerzendMedium", r.Tekst(VerzendMedium)},
      {"KlantAkkoordVia", IntNaarStr(r.Int(KlantAkkoordVia))},
      {"BerichtIDPartner", partner},
  };
  for (const auto& [sleutel, waarde] : sleutels) ini.WriteString(sectie, sleutel, waarde);
}
