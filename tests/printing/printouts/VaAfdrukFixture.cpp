/*
 * Puts the global print engine, printer, options and office into a known state around each test,
 * and turns a printout into text that can be compared. A test fills the global client Kad,
 * TekstVan prints it to a file and reads that back as UTF-8 with page marks, and the result is
 * compared whole with Verwacht or cut into sections by Deel. Because nearly all of this state is
 * global, SetUp must run before a test prints, and TearDown has to close an open job before it
 * puts the earlier printer back.
 */
#include "tests/printing/printouts/VaAfdrukFixture.h"

#include "framework/core/StrTypes.h"
#include "platform/core/Cp1252.h"
#include "printing/AfdrukInstellingen.h"
#include "printing/AfdrukTaak.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RapportStatus.h"
#include "printing/SchermLijst.h"
#include "printing/UitvoerKanaal.h"
#include "printing/WinRtf.h"
#include "printing/printouts/VaIbVolledig.h"
#include "printing/printouts/VaVpbFormulier.h"
#include "store/VaVerzendOpties.h"
#include "store/clientfile/DatumVandaag.h"
#include "store/clientfile/KantoorGegevens.h"
#include "store/clientfile/KlantToetsen.h"
#include "store/va/VaIbRekenVariabelen.h"
#include "tests/support/TestSupport.h"

namespace {

void Kantoor() {
  TKantoorGegevens k;
  k.KantoorNaam1 = "Kantoor Veltra";
  k.BezoekStraat = "Markt";
  k.BezoekHuisnummer = "1";
  k.BezoekPostcode = "3511 AA";
  k.BezoekPlaats = "Utrecht";
  k.BeconNummer = "123456";
  k.Telefoon = "030-7654321";
  k.ContactVoorletters = "J.";
  k.ContactTussenvoegsels = "van";
  k.ContactAchternaam = "Dijk";
  k.ContactTelefoon = "030-1111111";
  k.ContactBecon = "654321";
  // The whole record is replaced, so office fields not named above have their defaults and nothing
  // of an earlier office remains.
  KantoorGegevens = k;
}

}  // namespace

void VaAfdrukTest::SetUp() {
  UitstelTest::SetUp();
  RapportModuleStart();
  UitvoerModuleStart();
  PrinterUitvoerStart();
  // printer_ is a member of the test object, so the global pointer to it must not outlive the
  // test; the earlier printer is kept for TearDown.
  oudePrinter_ = platform::ZetPrinter(&printer_);
  SchermRegels.Clear();
  SchermPaginas.Clear();
  AfdrukinstellingenStandaard();
  StartVaAfdrukken();
  HerstelVaVerzendOpties();
  // A fixed working date keeps printed dates equal to the expected files on whatever day the tests
  // run.
  ZetDatumVandaag("15032022");
  VerzendverslagIb = false;
  VerzendverslagVpb = false;
  WinRtf.VerwijderDocumenten();
  WinRtf.ZetNaarBestand(true);
  VaIbRekenVariabelen = TVaIbRekenVariabelen{};
  Kantoor();
  melder_ = std::make_unique<TTerugkoppelingRecorder>();
}

void VaAfdrukTest::TearDown() {
  melder_.reset();
  // A test that stops halfway can leave its job open; it is closed while printer_ is still the
  // current printer.
  if (Outputopen) SluitUitvoer();
  AfdrukBezig = false;
  WinRtf.VerwijderDocumenten();
  WinRtf.ZetNaarBestand(true);
  HerstelVaVerzendOpties();
  GekozenInspectie = "";
  KantoorGegevens = TKantoorGegevens{};
  platform::ZetPrinter(oudePrinter_);
  UitstelTest::TearDown();
}

std::string VaAfdrukTest::TekstVan(const std::function<void()>& routine, bool eigenJob) {
  UitvoerSoort = uvTekst;
  UitvoerBestand = testsupport::NieuweMap("tekst") + "/uit.txt";
  // The settings derived as for a graphic output before; the text output
  // then switches to plain layout itself.
  TekstModus = false;
  WinPrinterLees();
  WinPrinterCalc();
  // A routine that starts its own job is called directly, as VoerAfdrukUit would put a second job
  // around it.
  if (eigenJob) routine();
  else VoerAfdrukUit(routine);
  const std::string inhoud = platform::Cp1252NaarUtf8(testsupport::LeesBestand(UitvoerBestand));
  std::vector<std::string> pagina;
  std::string uit;
  // Trailing blank lines go, so the padding at the foot of a page does not count in a comparison;
  // blank lines between text stay. A page of blank lines alone leaves just its mark.
  auto sluitPagina = [&](bool einde) {
    while (!pagina.empty() && pagina.back().empty()) pagina.pop_back();
    for (const std::string& r : pagina) uit += r + "\n";
    if (einde) uit += "<<pagina>>\n";
    pagina.clear();
  };
  size_t begin = 0;
  while (begin < inhoud.size()) {
    size_t eind = inhoud.find("\r\n", begin);
    // A last line without a line end runs to the end of the text; begin then passes the size and
    // the loop stops.
    if (eind == std::string::npos) eind = inhoud.size();
    const std::string regel = inhoud.substr(begin, eind - begin);
    if (regel == "\f") sluitPagina(true);
    else pagina.push_back(regel);
    begin = eind + 2;
  }
  // What follows the last form feed is written without a page mark, since no page ended there.
  sluitPagina(false);
  return uit;
}

std::string VaAfdrukTest::Verwacht(const std::string& naam) {
  const std::string pad = std::string(QUILOR_AFDRUK_FIXTURES) + "/" + naam;
  std::string tekst = testsupport::LeesBestand(pad);
  // A missing or empty file is reported by its path, and the test goes on with an empty text.
  EXPECT_FALSE(tekst.empty()) << "missing fixture " << pad;
  return tekst;
}

std::vector<std::string> VaAfdrukTest::Deel(const std::string& utf8, const std::string& van, const std::string& tot) {
  // In Windows-1252 each character is one byte, so the expected lines must be given in that
  // encoding too.
  const std::string tekst = platform::Utf8NaarCp1252(utf8);
  std::vector<std::string> regels;
  bool binnen = false;
  bool paginaTop = false;
  size_t begin = 0;
  while (begin < tekst.size()) {
    size_t eind = tekst.find('\n', begin);
    if (eind == std::string::npos) eind = tekst.size();
    std::string regel = Trim(tekst.substr(begin, eind - begin));
    begin = eind + 1;
    // A page break: the top margin and the page header are not the report's.
    if (regel == "<<pagina>>") {
      paginaTop = true;
      continue;
    }
    // Blank lines and a "pag." header are skipped until the first other line, so a section that
    // runs over a page break comes out in one piece.
    if (paginaTop && (regel.empty() || regel.rfind("pag.", 0) == 0)) continue;
    paginaTop = false;
    // The end is tested from the line after the start on, so `van` and `tot` may begin alike. If
    // no line starts with `van`, the result is empty.
    if (!binnen && regel.rfind(van, 0) == 0) binnen = true;
    else if (binnen && !tot.empty() && regel.rfind(tot, 0) == 0) break;
    if (!binnen) continue;
    std::string kort;
    for (size_t i = 0; i < regel.size(); ++i) {
      // At the first of several spaces the index moves to the last one: "Giften", ten spaces and
      // "1.500" become "Giften | 1.500". A single space is kept, so columns one space apart stay
      // joined.
      if (regel[i] == ' ' && i + 1 < regel.size() && regel[i + 1] == ' ') {
        while (i + 1 < regel.size() && regel[i + 1] == ' ') ++i;
        kort += " | ";
      } else {
        kort += regel[i];
      }
    }
    regels.push_back(kort);
  }
  return regels;
}

void BedrijfKalenderjaar() {
  // Kad is replaced whole, so this can follow another client in the same test without leftovers.
  Kad = TKadRecord{};
  Kad.KlantSoort() = "v";
  Kad.Bedrijfsnaam() = "Bakkerij De Korf B.V.";
  Kad.Straat() = "Dorpsstraat";
  Kad.Huisnummer() = "12";
  Kad.HuisnummerToevoeging() = "a";
  Kad.Postcode() = "1234 AB";
  Kad.Woonplaats() = "Utrecht";
  Kad.FiscaalNummer() = "123456782";
  Kad.TeamDossier() = "T-17";
  Kad.Inspectie() = "130 Hoorn/Nieuwe Steen";
  Kad.Telefoon1Netnummer() = "030-1234567";
  Kad.VaBoekjaarBegin() = "01012022";
  Kad.VaBoekjaarEinde() = "31122022";
  Kad.VaVpbBedrag(6004) = 100000;
  Kad.VaVpbBedrag(6010) = 100000;
  Kad.VaVpbBedrag(6005) = 15000;
}

void Particulier() {
  Kad = TKadRecord{};
  Kad.KlantSoort() = "p";
  Kad.Voornaam() = "A.B.";
  Kad.Tussenvoegsel() = "de";
  Kad.Achternaam() = "Vries";
  Kad.Straat() = "Kerkweg";
  Kad.Huisnummer() = "5";
  Kad.Postcode() = "1234ab";
  Kad.Woonplaats() = "Utrecht";
  Kad.Land() = "Nederland";
  Kad.FiscaalNummer() = "111222333";
  Kad.GeboorteDatum() = "01011980";
  // With this mark the birth date counts as a placeholder of which just the year is known.
  Kad.OnbekendeDatum() = "j";
  Kad.WelkeTelefoon() = "w";
  Kad.Telefoon1Netnummer() = "030-2222222";
  Kad.Telefoon1Nummer() = "06-12345678";
  Kad.VaTekst50(2006) = "NL91ABNA0417164300";
  Kad.BankRekWijzig() = "j";
  Kad.VaKeuze(5021) = "1";
  Kad.VaTekst35(3050) = "C.";
  Kad.VaTekst35(3051) = "van";
  Kad.VaTekst50(2002) = "Dam";
  Kad.PartnerGeboorteDatum() = "02021982";
  Kad.PartnerFiscaalNummer() = "444555666";
  Kad.GeboorteDatumJongsteKind() = "03032015";
}
