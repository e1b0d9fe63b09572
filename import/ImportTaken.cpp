/*
 * Runs the conversion and the two imports from start to clean-up. The jobs do not call the
 * Controleer functions themselves, so the caller does that first. Each job resets StopVerwerking,
 * moves to the end of the client file and takes one source record or return at a time: read it,
 * convert it or hand it to a driver, update the counters. The import jobs pass choices on through
 * globals such as JaarKeuze and the return's name, which must be set before a source is read. Once
 * a job has made its TNaAfloop object, the index is rebuilt on every way out, also after an early
 * return or a throw.
 */
#include "import/ImportTaken.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "framework/core/NaamAdres.h"
#include "framework/core/Resultaten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "import/ConverteerKlant.h"
#include "import/DravImport.h"
#include "import/ImportVariabelen.h"
#include "import/QebImport.h"
#include "import/ZoekRecord.h"
#include "import/dravik/DravGebieden.h"
#include "import/dravik/DravPosten.h"
#include "import/solmer/QebIOStream.h"
#include "import/solmer/QebVariabelen.h"
#include "platform/core/Classes.h"
#include "platform/core/Files.h"
#include "platform/core/StringList.h"
#include "platform/core/TypedFile.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/UitstelBestand.h"
#include "store/clientfile/UitstelMappen.h"

namespace {

void Meld(const std::string& tekst) { ToonMelding(tekst, platform::mtInformation, platform::mbOKOnly, 0); }

void Tellers(const TImportScherm& s, const std::string& a, const std::string& b) {
  if (s.ToonTellers) s.ToonTellers(a, b);
}
void Stop(const TImportScherm& s, bool zichtbaar) {
  if (s.ToonStop) s.ToonStop(zichtbaar);
}

// Runs the clean-up when the scope ends, also when an error passes.
template <typename F>
class TNaAfloop {
 public:
  explicit TNaAfloop(F f) : f_(std::move(f)) {}
  // A destructor is noexcept by default, so noexcept(false) is needed to let an error from the
  // clean-up reach the caller. While another exception is already unwinding the stack, a second
  // one would end the program, so then the clean-up's own error is swallowed.
  ~TNaAfloop() noexcept(false) {
    if (std::uncaught_exceptions() > n_) {
      try {
        f_();
      } catch (...) {
      }
    } else {
      f_();
    }
  }
  TNaAfloop(const TNaAfloop&) = delete;
  TNaAfloop& operator=(const TNaAfloop&) = delete;

 private:
  F f_;
  // The number of exceptions in flight at construction. A higher number in the destructor means
  // that this scope is being left by a throw, even when the object was made during an earlier
  // unwinding.
  int n_ = std::uncaught_exceptions();
};

std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Refreshes AantalKlantRecords from the file itself and puts the position just past the last
// record: with 50 records at positions 0 to 49 that is position 50.
void PlaatsNaLaatsteRecord() {
  int64_t n = 0;
  UitstelBestand.Grootte(n);
  AantalKlantRecords = static_cast<int32_t>(n);
  UitstelBestand.Seek(n);
}

// Last year's client file, open for the conversion; false after the message
// when the entry is no plain file.
bool BronUitstel(const TImportKeuzes& keuzes, platform::TTypedFile& bron, int64_t& aantal) {
  StopVerwerking = 0;
  const std::string pad = keuzes.VorigJaarMap + UitstelBestandNaamVorigJaar;
  struct stat st {};
  // Only an existing entry that is no plain file gets the message. A missing file makes stat fail,
  // passes this test and ends as an EInOutError from Open.
  if (::stat(pad.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    const char* wat = S_ISDIR(st.st_mode) ? "een directorynaam" : "een systeem-bestand";
    Meld(std::string("Het bestand is mogelijk geen uitstelbestand 2020. Het is : '") + wat + "'.");
    return false;
  }
  if (int r = bron.Open(pad, platform::TToegang::Lezen, platform::TDeling::DenyNone); r != 0)
    throw platform::EInOutError(r);
  if (int r = bron.Grootte(aantal); r != 0) {
    bron.Sluit();
    throw platform::EInOutError(r);
  }
  return true;
}

// Reads the return named by DravAangifteNaam from the folder that JaarKeuze selects. With enkel
// set a failure just gives false; in a folder run the user is asked whether to go on, and any
// answer but Yes sets StopVerwerking, which ends the caller's loop.
bool DravBronAangifte(bool enkel, const std::string& extensie) {
  if (StopVerwerking) return false;
  const std::string map = JaarKeuze != "1" ? DravDitJaarMap : DravVorigJaarMap;
  const platform::ShortString<255> pad = map + std::string(DravAangifteNaam) + "." + extensie;
  const bool gelukt = LeesDravAangifte(platform::ZoekZonderHoofdletters(std::string(pad)), extensie);
  if (!gelukt && !enkel &&
      ToonMelding("Importeren van " + std::string(DravAangifteNaam) + " is niet gelukt. Doorgaan met de volgende?",
                  platform::mtConfirmation, platform::mbYesNo, 0) != platform::mrYes)
    StopVerwerking = 1;
  return gelukt;
}

// Asks its question after a failure in single mode as well, since it has no enkel parameter. This
// year's return is passed to Lees without extension, last year's to LeesVorigJaar as a full file
// name.
bool QebBronAangifte() {
  if (StopVerwerking) return false;
  auto lezer = std::make_unique<TQEBReader>("V", "22A");
  bool gelukt;
  if (JaarKeuze != "1") {
    const std::string pad = QebDitJaarMap + std::string(QebAangifteNaam);
    gelukt = lezer->Lees(pad);
    if (gelukt) {
      // Deletes the file with a "$" behind the extension that may stand beside the return. The
      // error code overload keeps a failed removal from throwing, so the import goes on.
      std::error_code ec;
      std::filesystem::remove(pad + ".V" + "22A" + "$", ec);
    }
  } else {
    const std::string pad = QebVorigJaarMap + std::string(QebAangifteNaam) + ".V" + "21" + "A";
    gelukt = lezer->LeesVorigJaar(platform::ZoekZonderHoofdletters(pad), false, 1.0L);
  }
  lezer.reset();
  if (!gelukt &&
      ToonMelding("Aangifte " + std::string(QebAangifteNaam) + " importeren is mislukt, doorgaan met importeren?",
                  platform::mtConfirmation, platform::mbYesNo, 0) != platform::mrYes)
    StopVerwerking = 1;
  return gelukt;
}

// Puts four fixed lines in the list, which is why the jobs show it only when Count() is above 4: a
// fifth line means at least one overwrite. OverschrijfLijst then points at the caller's local
// list, so the caller must clear the pointer before that list goes.
void BeginOverschrijfLijst(platform::TStringList& lijst, const std::string& kop, const char* kolommen) {
  lijst.Add(kop);
  lijst.Add("");
  lijst.Add(kolommen);
  lijst.Add("");
  OverschrijfLijst = &lijst;
}

}  // namespace

std::string UitstelDatumTekst(int32_t keuze) { return keuze == 1 ? "1 Mei/Juni/Juli 2022" : "1 Mei 2023"; }

bool BevestigUitstelDatum(int32_t keuze) {
  return ToonMelding("U kiest als datum \"Uitstel tot\" " + UitstelDatumTekst(keuze) + ". Is dit OK?",
                     platform::mtInformation, platform::Knoppen({platform::mbYes, platform::mbCancel}),
                     0) == platform::mrYes;
}

bool ControleerConversie(const TImportKeuzes& keuzes) {
  bool ok = true;
  if (std::string(UitstelMap).empty()) {
    Meld("Selecteer een opslaggebied Quilor2022 (Klik op een regel in de lijst onder 'Zoek opslagslaggebied "
         "Quilor2022')");
    ok = false;
  }
  if (keuzes.VorigJaarMap.empty()) {
    Meld("Selecteer een opslaggebied Quilor2021 (Zoek en klik op een regel in de lijst onder 'Zoek "
         "opslagslaggebied Quilor2021')");
    ok = false;
  }
  // Both folder messages can appear in one pass, but the date question is skipped once either
  // check has failed.
  return ok && BevestigUitstelDatum(keuzes.UitstelTotKeuze);
}

bool ControleerImport(const TImportKeuzes& keuzes, bool qeb) {
  const std::string jaar = JaarKeuzeTekst(keuzes.JaarIndex);
  const std::string& doel = qeb ? QebDoel : DravDoel;
  bool ok = true;
  auto fout = [&](const std::string& tekst) {
    Meld(tekst);
    ok = false;
  };
  if (std::string(UitstelMap).empty())
    fout(qeb ? "Selecteer een opslaggebied Quilor2022 (Klik op een regel in de lijst onder 'Zoek opslagslaggebied "
               "Quilor2022')"
             : "Selecteer een opslaggebied Tal2022 (Klik op een regel in de lijst onder 'Zoek opslagslaggebied "
               "Tal2022')");
  if (jaar == "1" && (qeb ? QebVorigJaarMap : DravVorigJaarMap).empty())
    fout(qeb ? "Selecteer een opslaggebied Solmer2021 (Zoek en klik op een regel in de lijst onder 'Zoek "
               "opslagslaggebied Solmer2021')"
             : "Selecteer een opslaggebied DRAV2021 (Zoek en klik op een regel in de lijst onder 'Zoek "
               "opslagslaggebied Drav2021')");
  if (jaar == "2" && (qeb ? QebDitJaarMap : DravDitJaarMap).empty())
    fout(qeb ? "Selecteer een opslaggebied Solmer2022 (Zoek en klik op een regel in de lijst onder 'Zoek "
               "opslagslaggebied Solmer2022')"
             : "Selecteer een opslaggebied DRAV2022 (Zoek en klik op een regel in de lijst onder 'Zoek "
               "opslagslaggebied DRAV2022')");
  if (doel.empty()) fout("Selecteer of u wilt importeren t.b.v. Uitstel of VA");
  if (doel == "u" && (qeb ? QebUitstelDeel : DravUitstelDeel).empty())
    fout("Selecteer welk deel van de gegevens u wilt importeren t.b.v. Uitstel");
  if (doel == "v" && (qeb ? QebVaDeel : DravVaDeel).empty())
    fout("Selecteer welk deel van de gegevens u wilt importeren t.b.v. VA");
  if (doel == "u" && !BevestigUitstelDatum(keuzes.UitstelTotKeuze)) ok = false;
  return ok;
}

void MeldKlaar(bool conversie) {
  std::string tekst = conversie ? "Klaar met conversie" : "Klaar met importeren";
  if (StopVerwerking) tekst += " (afgebroken)";
  ToonMelding(tekst, platform::mtCustom, platform::mbOKOnly, 0);
}

std::vector<std::string> ZoekAangiften(const std::string& map, const std::string& extensie) {
  std::vector<std::string> namen;
  const std::string staart = "." + Klein(extensie);
  std::error_code ec;
  // A missing or unreadable folder sets ec and gives an empty list instead of an exception.
  for (std::filesystem::directory_iterator it(map, ec), eind; !ec && it != eind; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    const std::string naam = it->path().filename().string();
    // The name must be longer than the suffix, so a file called just ".A22a" is skipped. With
    // extension "A22a" the suffix is ".a22a", five characters, and "klant1.A22A" is listed as
    // "klant1".
    if (naam.size() <= staart.size() || Klein(naam.substr(naam.size() - staart.size())) != staart) continue;
    namen.push_back(naam.substr(0, naam.size() - staart.size()));
  }
  std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
    const std::string ka = Klein(a), kb = Klein(b);
    // Names that differ only in case fall back to an exact comparison, so that their order is
    // fixed: "ABC" comes before "abc".
    return ka != kb ? ka < kb : a < b;
  });
  return namen;
}

int32_t Converteren(const TImportKeuzes& keuzes, const TImportScherm& scherm) {
  platform::TTypedFile bron(KadRecordGrootte);
  int64_t inBron = 0;
  if (!BronUitstel(keuzes, bron, inBron)) return 0;
  const int64_t vrij = VrijeRuimteOpStation(keuzes.DoelStation);
  // A folder that does not exist gives -1 and is refused too. For 100 source records the free
  // space must reach 100 * 43025 + 10000 = 4312500 bytes.
  if (vrij == -1 || (vrij > 0 && vrij < inBron * ConversieBytesPerRecord + 10000)) {
    Meld("Onvoldoende schijfruimte om te converteren");
    bron.Sluit();
    return 0;
  }
  if (UitstelBestandInGebruik()) {
    // Closed by hand, because the clean-up object does not exist yet.
    bron.Sluit();
    return 0;
  }
  platform::TStringList afgewezen;
  int32_t geconverteerd = 0, aantalAfgewezen = 0;
  // Made after bron and afgewezen, so it is destroyed before them and its references stay valid.
  // It runs after the results window below, which puts the closing message behind the list of
  // rejected clients.
  TNaAfloop opruimen([&] {
    afgewezen.Clear();
    Stop(scherm, false);
    MeldKlaar(true);
    bron.Sluit();
    HerbouwIndex();
  });
  Stop(scherm, true);
  TBezigCursor bezig;
  PlaatsNaLaatsteRecord();
  bool eerste = true;
  for (int64_t i = 0; i < inBron && !StopVerwerking; ++i) {
    HoudVensterLevend();
    VorigJaarKlant = TKadRecord();
    // A failed read counts as a stop, so the closing message gets " (afgebroken)".
    if (bron.Lees(VorigJaarKlant.Data()) != 0) {
      StopVerwerking = 1;
      break;
    }
    const TKadConstView r(VorigJaarKlant);
    // 0 means that the key is unknown, so the client is converted; a client with a known key is
    // rejected, not overwritten. eerste is true for the first record only.
    if (ZoekRecordNummer(eerste, r.FiscaalNummer(), geconverteerd) == 0) {
      ConverteerKlant(4);
      if (!StopVerwerking) ++geconverteerd;
    } else {
      ++aantalAfgewezen;
      const std::string naam = r.KlantSoort() == "v"
                                   ? std::string(r.Bedrijfsnaam())
                                   : VoegNaamSamen(r.Voornaam(), r.Tussenvoegsel(), r.Achternaam());
      // The key with two spaces behind it, cut at 11 characters: a nine-digit key fills the column
      // exactly, and the name starts at the twelfth.
      afgewezen.Add((std::string(r.FiscaalNummer()) + "  ").substr(0, 11) + naam);
    }
    eerste = false;
    Tellers(scherm, "Geconverteerd: " + std::to_string(geconverteerd), "Afgewezen: " + std::to_string(aantalAfgewezen));
  }
  if (afgewezen.Count() > 0) ToonResultaten(afgewezen, "Reeds aanwezig in de klantenlijst, en dus NIET toegevoegd");
  return geconverteerd;
}

int32_t DravImporteren(const TImportKeuzes& keuzes, const TImportScherm& scherm) {
  StopVerwerking = 0;
  OverschrijfTekst = keuzes.AlleenNaw ? "NAW gegevens overschrijven" : "Gegevens overschrijven";
  JaarKeuze = JaarKeuzeTekst(keuzes.JaarIndex);
  const bool vorig = JaarKeuze == "1";
  const std::string extensie = vorig ? "A21a" : "A22a";
  const std::string map = vorig ? DravVorigJaarMap : DravDitJaarMap;
  const std::string jaarTekst = vorig ? "2021" : "2022";
  platform::TStringList lijst;
  BeginOverschrijfLijst(lijst, OverschrijfTekst + " is gebeurd voor de volgende klanten:", "RecNr     BSN/FiNr   Naam");
  // Covers the early return below as well, so it can run before ReserveerImportBuffer was called.
  // lijst is local to this job: OverschrijfLijst must be null before the list is destroyed, or the
  // drivers would be left with a dangling pointer.
  TNaAfloop opruimen([&] {
    OverschrijfTekst = "Gegevens overschrijven";
    OverschrijfLijst = nullptr;
    GeefImportBufferVrij();
    HerbouwIndex();
  });
  if (UitstelBestandInGebruik()) return 0;
  bool eerste = true, neeVoorAlles = false, jaVoorAlles = false;
  TBezigCursor bezig;
  ReserveerImportBuffer();
  PlaatsNaLaatsteRecord();
  AantalGeimporteerd = 0;
  if (!std::string(DravAangifteNaam).empty()) {
    WisImportBuffers();
    if (DravBronAangifte(true, extensie))
      DravImporteerKlant(eerste, keuzes.VaBron, map, AantalGeimporteerd, neeVoorAlles, jaVoorAlles, keuzes.Controles);
    std::string naam = DravAangifteNaam;
    naam.resize(std::max<size_t>(naam.size(), 9), ' ');
    Tellers(scherm, "Geïmporteerd: " + std::to_string(AantalGeimporteerd), "Bestand: " + naam);
  } else {
    const std::vector<std::string> namen = ZoekAangiften(map, extensie);
    if (namen.empty()) Meld("Geen aangiften DRAV gevonden");
    Stop(scherm, true);
    for (const std::string& naam : namen) {
      if (StopVerwerking) break;
      HoudVensterLevend();
      DravAangifteNaam = naam;
      WisImportBuffers();
      if (DravBronAangifte(false, extensie)) {
        const int32_t voor = AantalGeimporteerd;
        DravImporteerKlant(eerste, keuzes.VaBron, map, AantalGeimporteerd, neeVoorAlles, jaVoorAlles, keuzes.Controles);
        // Only a return that reached the driver ends the first-call state; when the first files
        // fail to read, the next good one still starts the run.
        eerste = false;
        std::string getoond = naam;
        getoond.resize(std::max<size_t>(getoond.size(), 9), ' ');
        if (AantalGeimporteerd > voor)
          Tellers(scherm, "Geïmporteerd: " + std::to_string(AantalGeimporteerd), "Bestand: " + getoond);
      }
    }
    // Emptied again, because a name left here would make the next run import that single return
    // instead of the folder.
    DravAangifteNaam = "";
    Stop(scherm, false);
    MeldKlaar(false);
  }
  if (lijst.Count() > 4)
    ToonResultaten(lijst, "Quilor: Database overschrijven met gegevens uit Dravik" + jaarTekst + " Veltra");
  return AantalGeimporteerd;
}

int32_t QebImporteren(const TImportKeuzes& keuzes, const TImportScherm& scherm) {
  StopVerwerking = 0;
  JaarKeuze = JaarKeuzeTekst(keuzes.JaarIndex);
  const bool vorig = JaarKeuze == "1";
  const std::string extensie = vorig ? "V21a" : "V22a";
  const std::string map = vorig ? QebVorigJaarMap : QebDitJaarMap;
  const std::string jaarTekst = vorig ? "2021" : "2022";
  platform::TStringList lijst;
  BeginOverschrijfLijst(lijst, "Overschrijven is gebeurd voor de volgende klanten:", "RecNr     Fi-nr      Naam");
  // Declared before the clean-up that releases it but filled only after the in-use check, so on
  // the early return reset() finds null and does nothing.
  std::unique_ptr<TQebReservering> sets;
  TNaAfloop opruimen([&] {
    OverschrijfLijst = nullptr;
    HerbouwIndex();
    sets.reset();
  });
  if (UitstelBestandInGebruik()) return 0;
  sets = std::make_unique<TQebReservering>();
  bool eerste = true, neeVoorAlles = false, jaVoorAlles = false;
  TBezigCursor bezig;
  PlaatsNaLaatsteRecord();
  AantalGeimporteerd = 0;
  if (!std::string(QebAangifteNaam).empty()) {
    if (QebBronAangifte()) QebImporteerKlant(eerste, map, jaVoorAlles, AantalGeimporteerd, neeVoorAlles, keuzes.Controles);
    std::string naam = QebAangifteNaam;
    naam.resize(std::max<size_t>(naam.size(), 9), ' ');
    Tellers(scherm, "Geïmporteerd: " + std::to_string(AantalGeimporteerd), "Bestand: " + naam);
    MeldKlaar(false);
  } else {
    const std::vector<std::string> namen = ZoekAangiften(map, extensie);
    if (namen.empty()) Meld("Geen aangiften Solmer gevonden");
    Stop(scherm, true);
    for (const std::string& naam : namen) {
      if (StopVerwerking) break;
      HoudVensterLevend();
      QebAangifteNaam = naam;
      if (QebBronAangifte()) {
        const int32_t voor = AantalGeimporteerd;
        QebImporteerKlant(eerste, map, jaVoorAlles, AantalGeimporteerd, neeVoorAlles, keuzes.Controles);
        eerste = false;
        std::string getoond = naam;
        getoond.resize(std::max<size_t>(getoond.size(), 9), ' ');
        if (AantalGeimporteerd > voor)
          Tellers(scherm, "Geïmporteerd: " + std::to_string(AantalGeimporteerd), "Bestand: " + getoond);
      }
    }
    QebAangifteNaam = "";
    Stop(scherm, false);
    MeldKlaar(false);
  }
  if (lijst.Count() > 4)
    ToonResultaten(lijst, "Quilor: Database overschrijven met gegevens uit Solmer" + jaarTekst + " Veltra");
  return AantalGeimporteerd;
}
