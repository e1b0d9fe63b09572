// The client record's field table held against the layout as documented:
// every field's name, type, offset and item ranges, no overlaps, and the
// boundaries between the regions.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "store/record/KadRecord.h"

namespace {

// One index of a repeated field: its first and last valid value, both included, and the distance
// in bytes between neighbours. {1001, 1520, 4} therefore means 520 elements in 2080 bytes. The
// stride can be larger than the element, as for a 4-byte amount that returns once in every 67-byte
// row.
struct Dim {
  int eerste, laatste, stap;
};

// One documented field: type "string[n]", "int32", "extended", "char", "byte"
// or "row[n]"; offset of its first element; index ranges with their strides.
struct Layout {
  // The key by which the field table is matched, so it must be unique and spelled exactly like the
  // name in that table.
  const char* naam;
  // Kind, capacity and width are all worked out from this text by the helpers below.
  std::string type;
  // Counted in bytes from the start of the record and valid for the lowest index, which need not
  // be 0. That is why the Opvang entries, whose rows start at 1, begin at 33701 + 398.
  int offset;
  // Runs from the outermost index to the innermost and is empty for a field that occurs once. For
  // InkomensgridBedrag the order is grid, row, amount.
  std::vector<Dim> dims;
};

// clang-format off
const std::vector<Layout> DocumentLayout = {
    // General region
    {"Titels", "string[20]", 0, {}},
    {"Voornaam", "string[86]", 21, {}},
    {"Tussenvoegsel", "string[20]", 108, {}},
    {"Achternaam", "string[86]", 129, {}},
    {"TitelsAchter", "string[20]", 216, {}},
    {"Bedrijfsnaam", "string[255]", 237, {}},
    {"WebSite", "string[255]", 493, {}},
    {"KvkNummer", "string[10]", 749, {}},
    {"KlantNummer", "string[20]", 760, {}},
    {"ImportGetal", "int32", 781, {}},
    {"ImportTeken", "char", 785, {}},
    {"Straat", "string[255]", 786, {}},
    {"Huisnummer", "string[10]", 1042, {}},
    {"HuisnummerToevoeging", "string[50]", 1053, {}},
    {"Locatie", "string[255]", 1104, {}},
    {"Postcode", "string[15]", 1360, {}},
    {"Woonplaats", "string[86]", 1376, {}},
    {"Land", "string[86]", 1463, {}},
    {"PerAdres", "string[35]", 1550, {}},
    {"Telefoon1Netnummer", "string[20]", 1586, {}},
    {"Telefoon1Nummer", "string[20]", 1607, {}},
    {"Telefoon2Netnummer", "string[20]", 1628, {}},
    {"Telefoon2Nummer", "string[20]", 1649, {}},
    {"Email", "string[255]", 1670, {}},
    {"GeboorteDatum", "string[8]", 1926, {}},
    {"FiscaalNummer", "string[9]", 1935, {}},
    {"Geslacht", "string[1]", 1945, {}},
    {"ImportNummer", "string[9]", 1947, {}},
    {"VerwijderTeken", "string[1]", 1957, {}},
    {"KlantSoort", "string[1]", 1959, {}},
    {"OverigeAangiften", "string[3]", 1961, {}},
    {"UitstelStatus", "int32", 1965, {}},
    {"UitstelRegeling", "string[1]", 1969, {}},
    {"UitstelFout", "string[1]", 1973, {}},
    {"UitstelVerzoekWijze", "string[1]", 1975, {}},
    {"VaKlaar", "string[1]", 1977, {}},
    {"BuitenlandsBelastingplichtig", "string[1]", 1979, {}},
    {"GekoppeldBestand", "string[255]", 1981, {}},
    {"BoekjaarBegin", "string[8]", 2237, {}},
    {"BoekjaarEinde", "string[8]", 2246, {}},
    {"UzgbDatum", "string[8]", 2255, {}},
    {"UitstelTot", "string[8]", 2264, {}},
    {"OverigeDatum1", "string[8]", 2273, {}},
    {"UitstelAangevraagd", "string[8]", 2282, {}},
    {"Terugkoppeling", "string[8]", 2291, {}},
    {"OverigeDatum2", "string[8]", 2300, {}},
    {"VaVpbVerzonden", "string[8]", 2309, {}},
    {"AangifteVerzondenOp", "string[8]", 2327, {}},
    {"OverigeDatum3", "string[8]", 2336, {}},
    {"OverigeDatum4", "string[8]", 2345, {}},
    {"OverigeDatum5", "string[8]", 2354, {}},
    {"UitstelSoort", "int32", 2363, {}},
    {"VerzendMedium", "string[1]", 2367, {}},
    {"BehandeldDoor", "string[128]", 2369, {}},
    {"BehandeldDoorNaam", "string[128]", 2498, {}},
    {"BehandeldDoorExtra", "string[128]", 2627, {}},
    {"TweedeBehandelaar", "string[128]", 2756, {}},
    {"TweedeBehandelaarNaam", "string[128]", 2885, {}},
    {"TweedeBehandelaarExtra", "string[128]", 3014, {}},
    {"Accountant", "string[128]", 3143, {}},
    {"AccountantNaam", "string[128]", 3272, {}},
    {"AccountantExtra", "string[128]", 3401, {}},
    {"ImportWaarde1", "int32", 3530, {}},
    {"ImportWaarde2", "int32", 3534, {}},
    {"ImportWaarde3", "int32", 3538, {}},
    {"Inspectie", "string[60]", 3542, {}},
    {"TeamDossier", "string[15]", 3603, {}},
    {"EigenIndex", "int32", 3619, {}},
    {"PlanMaandInlever", "int32", 3623, {}},
    {"AangifteVerzondenDagNr", "int32", 3631, {}},
    {"ImportTeken2", "char", 3635, {}},
    {"NotitieDitJaar", "string[150]", 3636, {}},
    {"NotitiePermanent", "string[150]", 3787, {}},
    // Sent-returns tables, row r at the offset of row 1 + (r - 1) x width
    {"VerzondenTabelA", "row[67]", 3938, {{1, 9, 67}}},
    {"VerzondenTabelATekst", "string[29]", 3938, {{1, 9, 67}}},
    {"VerzondenTabelAFiguur", "int32", 3938 + 30, {{1, 9, 67}, {1, 7, 4}}},
    {"VerzondenTabelB", "row[47]", 4541, {{1, 9, 47}}},
    {"VerzondenTabelBFiguur", "int32", 4541 + 30, {{1, 9, 47}, {8, 9, 4}}},
    {"VerzondenTabelC", "row[47]", 4964, {{1, 9, 47}}},
    {"VerzondenTabelCReferentie", "string[22]", 4964, {{1, 9, 47}}},
    {"VerzondenTabelCTekst", "string[4]", 4964 + 23, {{1, 9, 47}}},
    {"VerzondenTabelCCode", "string[1]", 4964 + 28, {{1, 9, 47}}},
    {"VerzondenTabelCBedrag", "int32", 4964 + 30, {{1, 9, 47}, {1, 2, 4}}},
    {"VerzondenTabelCDatum", "string[8]", 4964 + 38, {{1, 9, 47}}},
    {"VerzondenTabelD", "row[47]", 5387, {{1, 9, 47}}},
    {"VerzondenTabelDReferentie", "string[22]", 5387, {{1, 9, 47}}},
    {"VerzondenTabelDTekst", "string[4]", 5387 + 23, {{1, 9, 47}}},
    {"VerzondenTabelDCode", "string[1]", 5387 + 28, {{1, 9, 47}}},
    {"VerzondenTabelDBedrag", "int32", 5387 + 30, {{1, 9, 47}, {1, 2, 4}}},
    {"VerzondenTabelDDatum", "string[8]", 5387 + 38, {{1, 9, 47}}},
    // Import text and partner
    {"ImportTekst", "string[72]", 5911, {}},
    {"PartnerGeboorteDatum", "string[8]", 5984, {}},
    {"PartnerFiscaalNummer", "string[9]", 5993, {}},
    {"PartnerWaarde1", "int32", 6003, {}},
    {"PartnerWaarde2", "int32", 6007, {}},
    {"PartnerKeuze", "byte", 6011, {}},
    // Income grids: grid g at 6012 + (g - 1) x 662, row r at + (r - 1) x 65
    {"Inkomensgrid", "row[662]", 6012, {{1, 15, 662}}},
    {"InkomensgridOmschrijving", "string[40]", 6012, {{1, 15, 662}, {1, 10, 65}}},
    {"InkomensgridLand", "string[3]", 6012 + 41, {{1, 15, 662}, {1, 10, 65}}},
    {"InkomensgridBedrag", "int32", 6012 + 45, {{1, 15, 662}, {1, 10, 65}, {1, 4, 4}}},
    // Alimony recipient
    {"AliOntVoorletters", "string[10]", 15942, {}},
    {"AliOntTussenvoegsels", "string[10]", 15953, {}},
    {"AliOntAchternaam", "string[70]", 15964, {}},
    {"AliOntGebDatum", "string[8]", 16035, {}},
    {"AliOntSoFi", "string[9]", 16044, {}},
    {"AliOntStraat", "string[22]", 16054, {}},
    {"AliOntHuisNrBINN", "int32", 16077, {}},
    {"AliOntHuisNrExt", "string[4]", 16081, {}},
    {"AliOntPostCode", "string[9]", 16095, {}},
    {"AliOntPlaats", "string[22]", 16105, {}},
    {"AliOntWoonLand", "string[3]", 16128, {}},
    // World income (P, C, I) at 16132 + 480 P + 160 (C - 41) + 4 (I - 101)
    {"Wereldinkomen", "int32", 16132, {{0, 2, 480}, {41, 43, 160}, {101, 140, 4}}},
    // Employer, pension and annuity tables, row r (0..9) at the start + 79 r
    {"Werkgevers", "row[79]", 17572, {{0, 9, 79}}},
    {"WerkgeversOmschrijving", "string[40]", 17572, {{0, 9, 79}}},
    {"WerkgeversBedrag", "int32", 17572 + 41, {{0, 9, 79}, {1, 9, 4}}},
    {"WerkgeversKeuze", "string[1]", 17572 + 77, {{0, 9, 79}}},
    {"Pensioenen", "row[79]", 18362, {{0, 9, 79}}},
    {"PensioenenOmschrijving", "string[40]", 18362, {{0, 9, 79}}},
    {"PensioenenBedrag", "int32", 18362 + 41, {{0, 9, 79}, {1, 9, 4}}},
    {"PensioenenKeuze", "string[1]", 18362 + 77, {{0, 9, 79}}},
    {"Afkooplijfrenten", "row[79]", 19152, {{0, 9, 79}}},
    {"AfkooplijfrentenOmschrijving", "string[40]", 19152, {{0, 9, 79}}},
    {"AfkooplijfrentenBedrag", "int32", 19152 + 41, {{0, 9, 79}, {1, 9, 4}}},
    {"AfkooplijfrentenKeuze", "string[1]", 19152 + 77, {{0, 9, 79}}},
    // Numbered VA items
    {"VaVpbBedrag", "extended", 19942, {{6001, 6040, 10}}},
    {"VaIbBedrag", "int32", 20342, {{1001, 1520, 4}}},
    {"VaKeuze", "string[1]", 22422, {{5001, 5060, 2}}},
    // Extension and contact choices
    {"VerkortUitstel", "string[1]", 22546, {}},
    {"VerwerkSBU", "string[1]", 22548, {}},
    {"OverigUitstel", "string[1]", 22550, {}},
    {"BankRekWijzig", "string[1]", 22552, {}},
    {"WelkeTelefoon", "string[1]", 22554, {}},
    {"ParkeerLijst", "string[1]", 22556, {}},
    {"OnbekendeDatum", "string[1]", 22558, {}},
    {"OnbekendEcht", "string[1]", 22560, {}},
    {"UitstelBijDerden", "string[1]", 22564, {}},
    {"BlokReg", "string[1]", 22566, {}},
    {"VaTekst50", "string[50]", 22582, {{2001, 2010, 51}}},
    {"VaTekst35", "string[35]", 23092, {{3001, 3105, 36}}},
    {"VaTekst60", "string[60]", 26872, {{4001, 4010, 61}}},
    {"VaBedragX", "extended", 27482, {{1, 6, 10}}},
    // VA and extension dates: date k at 27542 + 9 (k - 1)
    {"VaVerzonden", "string[8]", 27542, {}},
    {"GeboorteDatumJongsteKind", "string[8]", 27551, {}},
    {"VaBoekjaarBegin", "string[8]", 27560, {}},
    {"VaBoekjaarEinde", "string[8]", 27569, {}},
    {"DatumScheiding", "string[8]", 27578, {}},
    {"VoormaligeKlant", "string[8]", 27587, {}},
    {"Overlijdensdatum", "string[8]", 27596, {}},
    {"Aangifte1eXVerzonden", "string[8]", 27605, {}},
    {"OverigeDatum6", "string[8]", 27614, {}},
    {"DatumOntvangst", "string[8]", 27623, {}},
    {"VaDatum11", "string[8]", 27632, {}},
    {"VaDatum12", "string[8]", 27641, {}},
    {"Periode", "string[9]", 27650, {{1, 12, 10}}},
    // Allowance region
    {"ToeslagTekst", "string[40]", 27770, {{8001, 8040, 41}}},
    {"ToeslagBedrag", "int32", 29410, {{9001, 9080, 4}}},
    {"ToeslagBedragX", "extended", 29730, {{7001, 7040, 10}}},
    {"Kinderen", "row[149]", 30130, {{0, 8, 149}}},
    {"KinderenTeken", "char", 30130, {{0, 8, 149}}},
    {"KinderenWaarde", "int32", 30130 + 1, {{0, 8, 149}}},
    {"KinderenBsn", "string[12]", 30130 + 5, {{0, 8, 149}}},
    {"KinderenNaam", "string[40]", 30130 + 18, {{0, 8, 149}}},
    {"KinderenBedragX", "extended", 30130 + 59, {{0, 8, 149}, {1, 5, 10}}},
    {"KinderenGetal", "int32", 30130 + 109, {{0, 8, 149}, {1, 10, 4}}},
    {"Instellingen", "row[292]", 31471, {{0, 8, 292}}},
    {"InstellingenNaam", "string[79]", 31471, {{0, 8, 292}}},
    {"InstellingenAdres", "string[40]", 31471 + 80, {{0, 8, 292}}},
    {"InstellingenPlaats", "string[40]", 31471 + 121, {{0, 8, 292}}},
    {"InstellingenTekst", "string[40]", 31471 + 162, {{0, 8, 292}}},
    {"InstellingenTekst36", "string[36]", 31471 + 203, {{0, 8, 292}}},
    {"InstellingenRegistratienummer", "string[12]", 31471 + 240, {{0, 8, 292}}},
    {"InstellingenPostcode", "string[12]", 31471 + 253, {{0, 8, 292}}},
    {"InstellingenHuisnummer", "string[12]", 31471 + 266, {{0, 8, 292}}},
    {"InstellingenToevoeging", "string[12]", 31471 + 279, {{0, 8, 292}}},
    // Child-care records, row r (1..14) at 33701 + 398 r
    {"Opvang", "row[398]", 33701 + 398, {{1, 14, 398}}},
    {"OpvangUren", "int32", 33701 + 398 + 0, {{1, 14, 398}}},
    {"OpvangKosten", "int32", 33701 + 398 + 4, {{1, 14, 398}}},
    {"OpvangToeslag", "int32", 33701 + 398 + 8, {{1, 14, 398}}},
    {"OpvangBedragX", "extended", 33701 + 398 + 12, {{1, 14, 398}, {1, 5, 10}}},
    {"OpvangSoort", "string[1]", 33701 + 398 + 62, {{1, 14, 398}}},
    {"OpvangAanbieder", "string[1]", 33701 + 398 + 64, {{1, 14, 398}}},
    {"OpvangStop", "string[1]", 33701 + 398 + 66, {{1, 14, 398}}},
    {"OpvangKind", "int32", 33701 + 398 + 68, {{1, 14, 398}}},
    {"OpvangInstelling", "int32", 33701 + 398 + 72, {{1, 14, 398}}},
    {"OpvangNaam", "string[20]", 33701 + 398 + 76, {{1, 14, 398}, {1, 2, 21}}},
    {"OpvangGetal", "int32", 33701 + 398 + 118, {{1, 14, 398}, {1, 5, 4}}},
    {"OpvangTekst", "string[40]", 33701 + 398 + 138, {{1, 14, 398}, {1, 5, 41}}},
    {"OpvangKeuze", "string[1]", 33701 + 398 + 343, {{1, 14, 398}, {1, 5, 2}}},
    {"OpvangDatum", "string[8]", 33701 + 398 + 353, {{1, 14, 398}, {1, 5, 9}}},
    // Co-residents, row r (1..5) at 39142 + 529 r
    {"Medebewoners", "row[529]", 39142 + 529, {{1, 5, 529}}},
    {"MedebewonersNaam", "string[79]", 39142 + 529 + 0, {{1, 5, 529}}},
    {"MedebewonersBsn", "string[12]", 39142 + 529 + 80, {{1, 5, 529}}},
    {"MedebewonersInkomen", "int32", 39142 + 529 + 93, {{1, 5, 529}}},
    {"MedebewonersBsnControle", "int32", 39142 + 529 + 97, {{1, 5, 529}}},
    {"MedebewonersTekst", "string[40]", 39142 + 529 + 101, {{1, 5, 529}, {1, 8, 41}}},
    {"MedebewonersKeuze", "string[1]", 39142 + 529 + 429, {{1, 5, 529}, {1, 5, 2}}},
    {"MedebewonersDatum", "string[8]", 39142 + 529 + 439, {{1, 5, 529}, {1, 10, 9}}},
    // Allowance partner and the applicant's items
    {"NaamPartner", "string[79]", 42316, {}},
    {"BsnPartner", "string[12]", 42396, {}},
    {"JaarInkomenPartner", "int32", 42409, {}},
    {"PartnerToeslagWaarde", "int32", 42413, {}},
    {"AanvragerTekst", "string[40]", 42417, {{101, 108, 41}}},
    {"AanvragerKeuze", "string[1]", 42745, {{1, 5, 2}}},
    {"AanvragerKort", "string[8]", 42755, {{1, 10, 9}}},
    {"ToeslagDatum", "string[8]", 42845, {{1, 16, 9}}},
    {"ToeslagKeuze", "string[1]", 42989, {{1, 18, 2}}},
};
// clang-format on

int Capaciteit(const std::string& type) {
  // For "string[20]" the brackets stand at 6 and 9, so the two characters from 7 on give 20. A
  // type without brackets has capacity 0, and the field table is held to that 0 as well.
  auto a = type.find('['), b = type.find(']');
  return a == std::string::npos ? 0 : std::stoi(type.substr(a + 1, b - a - 1));
}
// Types with a capacity are recognised by their start, since the number differs per field; the
// others must match in full. Any text not recognised ends up as Byte.
KadSoort Soort(const std::string& type) {
  if (type.starts_with("string")) return KadSoort::Tekst;
  if (type.starts_with("row")) return KadSoort::Blok;
  if (type == "int32") return KadSoort::Int;
  if (type == "extended") return KadSoort::Ext;
  if (type == "char") return KadSoort::Teken;
  return KadSoort::Byte;
}
// Gives the bytes one element takes in the record, worked out apart from TKadVeld::Breedte so that
// the two can be compared.
int Breedte(const std::string& type) {
  switch (Soort(type)) {
    // A string has a length byte in front of its characters, so string[8] takes 9 bytes. This is
    // why the date fields lie 9 apart. A row has no such byte: its number is already the full
    // width.
    case KadSoort::Tekst: return Capaciteit(type) + 1;
    case KadSoort::Blok: return Capaciteit(type);
    case KadSoort::Int: return 4;
    // An extended is stored in its packed 10 bytes, whatever size long double has in memory.
    case KadSoort::Ext: return 10;
    default: return 1;
  }
}

// Calls f(offset) for every element of a field.
template <class F>
void ElkElement(const TKadVeld& v, F f) {
  // A dimension the field does not have counts as one step with stride 0, so the same three loops
  // serve fields with zero to three indexes. A field without indexes gives exactly one call.
  auto n = [&](int d) { return d < v.dimensies ? v.dim[d].Aantal() : 1; };
  auto s = [&](int d) { return d < v.dimensies ? v.dim[d].stap : 0; };
  // The loops count from 0 and not from the first index, because v.offset already belongs to the
  // first element. For VerzondenTabelAFiguur(2, 3) this gives i = 1 and j = 2, so 3968 + 67 + 8 =
  // 4043.
  for (int i = 0; i < n(0); ++i)
    for (int j = 0; j < n(1); ++j)
      for (int k = 0; k < n(2); ++k) f(v.offset + i * s(0) + j * s(1) + k * s(2));
}

// These overloads get the offset through TKadVeldRef, with the real index values, whereas
// ElkElement computes it from the raw table entries. The tests thus cover both ways of reaching an
// element.
int Offset(const TKadVeld& v, int i) { return TKadVeldRef(v, i).Offset(); }
int Offset(const TKadVeld& v, int i, int j) { return TKadVeldRef(v, i, j).Offset(); }
int Offset(const TKadVeld& v, int i, int j, int k) { return TKadVeldRef(v, i, j, k).Offset(); }

}  // namespace

// Proves a one-to-one match between the two lists. The documented names are unique, both lists
// have the same length, and every table entry must be found under its name, so neither side can
// hold a field that the other lacks.
TEST(KadRecordLayout, FieldTableMatchesTheDocumentedLayout) {
  std::map<std::string, const Layout*> documented;
  // emplace reports false for a name that is already present, so a field documented twice stops
  // the test here and does not hide behind the first entry.
  for (const Layout& l : DocumentLayout) ASSERT_TRUE(documented.emplace(l.naam, &l).second) << l.naam;
  ASSERT_EQ(AlleKadVelden().size(), DocumentLayout.size());
  for (const TKadVeld& v : AlleKadVelden()) {
    SCOPED_TRACE(v.naam);
    auto it = documented.find(v.naam);
    // Must stop the test, since the iterator is dereferenced on the next line.
    ASSERT_NE(it, documented.end());
    const Layout& l = *it->second;
    EXPECT_EQ(v.soort, Soort(l.type));
    EXPECT_EQ(v.capaciteit, Capaciteit(l.type));
    EXPECT_EQ(v.Breedte(), Breedte(l.type));
    EXPECT_EQ(v.offset, l.offset);
    // Must stop the test as well: the loop below uses the table's own count to index l.dims.
    ASSERT_EQ(v.dimensies, static_cast<int>(l.dims.size()));
    for (int d = 0; d < v.dimensies; ++d) {
      EXPECT_EQ(v.dim[d].eerste, l.dims[d].eerste) << d;
      EXPECT_EQ(v.dim[d].laatste, l.dims[d].laatste) << d;
      EXPECT_EQ(v.dim[d].stap, l.dims[d].stap) << d;
    }
    // Compares addresses, not contents. If two table entries shared a name, the search could
    // return only one of them and the check would fail for the other.
    EXPECT_EQ(ZoekKadVeld(v.naam), &v);
  }
  EXPECT_EQ(ZoekKadVeld("GeenVeld"), nullptr);
}

TEST(KadRecordLayout, FieldsDoNotOverlapAndEndAtTheLastByte) {
  // Holds for each byte of the record the name of the field that claimed it, or null while it is
  // free. Gaps stay null and are allowed, such as bytes 1971 and 1972 between UitstelRegeling and
  // UitstelFout.
  std::vector<const char*> eigenaar(KadRecordGrootte, nullptr);
  int laatste = -1;
  for (const TKadVeld& v : AlleKadVelden()) {
    if (v.soort == KadSoort::Blok) continue;  // a row lies over its row fields
    // A failing ASSERT inside this lambda leaves only the lambda, so the test goes on with the
    // next element and can report several errors. The two range checks come first because they
    // guard the indexing of eigenaar.
    ElkElement(v, [&](int off) {
      ASSERT_GE(off, 0) << v.naam;
      ASSERT_LE(off + v.Breedte(), KadRecordGrootte) << v.naam;
      for (int b = off; b < off + v.Breedte(); ++b) {
        ASSERT_EQ(eigenaar[b], nullptr) << v.naam << " overlaps " << eigenaar[b] << " at " << b;
        eigenaar[b] = v.naam;
      }
      // Keeps the highest byte in use, counted inclusively. The table need not be sorted by offset
      // for this.
      laatste = std::max(laatste, off + v.Breedte() - 1);
    });
  }
  // ToeslagKeuze starts at 42989 and has 18 elements of 2 bytes, so its last byte is 42989 + 36 -
  // 1 = 43024.
  EXPECT_EQ(laatste, 43024);
  EXPECT_STREQ(eigenaar[43024], "ToeslagKeuze");

  // Every row field lies inside one row of its table, and the rows of the
  // tables do not overlap each other.
  std::vector<const char*> rij(KadRecordGrootte, nullptr);
  // Fills the second map with the rows only, the entries that the first pass left out. It must be
  // complete before the next loop looks up the table a field belongs to.
  for (const TKadVeld& v : AlleKadVelden()) {
    if (v.soort != KadSoort::Blok) continue;
    ElkElement(v, [&](int off) {
      for (int b = off; b < off + v.Breedte(); ++b) {
        ASSERT_EQ(rij[b], nullptr) << v.naam << " at " << b;
        rij[b] = v.naam;
      }
    });
  }
  for (const TKadVeld& v : AlleKadVelden()) {
    std::string naam = v.naam;
    // Rows themselves and fields that occur once are not row fields and need no check.
    if (v.soort == KadSoort::Blok || v.dimensies == 0) continue;
    ElkElement(v, [&](int off) {
      const char* tabel = rij[off];
      // Repeated fields outside the row tables, such as VaKeuze or Periode, start on a byte no row
      // has claimed and are passed over.
      if (!tabel) return;
      // Relies on the naming rule that a row field starts with the name of its table, as
      // OpvangUren does for Opvang. A new row field that breaks this rule fails here even if its
      // offset is right.
      EXPECT_TRUE(naam.starts_with(tabel)) << naam << " in " << tabel;
      // Compares the pointers themselves. That works because all bytes of a table got the same
      // pointer, from one entry of the field table.
      for (int b = off; b < off + v.Breedte(); ++b) ASSERT_EQ(rij[b], tabel) << naam << " leaves its row at " << b;
    });
  }
}

// Checks the first and last byte of each block of related fields, so that a wrong stride or count
// shows up at the end of its region even when the first element is right.
TEST(KadRecordLayout, RegionBoundaries) {
  using namespace KadVelden;
  // Gives the last byte of an element, itself included. A field that occurs once can be passed
  // directly and is then turned into a reference without indexes.
  auto einde = [](const TKadVeldRef& r) { return r.Offset() + r.Veld().Breedte() - 1; };
  struct {
    // The element with the lowest offset in the region and the one with the highest; they may come
    // from different fields, as with Werkgevers and Afkooplijfrenten.
    TKadVeldRef eerste, laatste;
    // Both ends belong to the region. Row 9 of Afkooplijfrenten starts at 19152 + 9 x 79 = 19863
    // and is 79 wide, so that region ends at 19941.
    int van, tot;
  } regio[] = {
      {{VerzondenTabelA, 1}, {VerzondenTabelD, 9}, 3938, 5809},
      {{Inkomensgrid, 1}, {Inkomensgrid, 15}, 6012, 15941},
      {{Wereldinkomen, 0, 41, 101}, {Wereldinkomen, 2, 43, 140}, 16132, 17571},
      {{Werkgevers, 0}, {Afkooplijfrenten, 9}, 17572, 19941},
      {{VaVpbBedrag, 6001}, {VaVpbBedrag, 6040}, 19942, 20341},
      {{VaIbBedrag, 1001}, {VaIbBedrag, 1520}, 20342, 22421},
      {{VaKeuze, 5001}, {VaKeuze, 5060}, 22422, 22541},
      {{VaTekst50, 2001}, {VaTekst50, 2010}, 22582, 23091},
      {{VaTekst35, 3001}, {VaTekst35, 3105}, 23092, 26871},
      {{VaTekst60, 4001}, {VaTekst60, 4010}, 26872, 27481},
      {{VaBedragX, 1}, {VaBedragX, 6}, 27482, 27541},
      {{VaVerzonden}, {VaDatum12}, 27542, 27649},
      {{Periode, 1}, {Periode, 12}, 27650, 27769},
      {{ToeslagTekst, 8001}, {ToeslagTekst, 8040}, 27770, 29409},
      {{ToeslagBedrag, 9001}, {ToeslagBedrag, 9080}, 29410, 29729},
      {{ToeslagBedragX, 7001}, {ToeslagBedragX, 7040}, 29730, 30129},
      {{Kinderen, 0}, {Kinderen, 8}, 30130, 31470},
      {{Instellingen, 0}, {Instellingen, 8}, 31471, 34098},
      {{Opvang, 1}, {Opvang, 14}, 34099, 39670},
      {{Medebewoners, 1}, {Medebewoners, 5}, 39671, 42315},
      {{NaamPartner}, {PartnerToeslagWaarde}, 42316, 42416},
      {{AanvragerTekst, 101}, {AanvragerTekst, 108}, 42417, 42744},
      {{AanvragerKeuze, 1}, {AanvragerKeuze, 5}, 42745, 42754},
      {{AanvragerKort, 1}, {AanvragerKort, 10}, 42755, 42844},
      {{ToeslagDatum, 1}, {ToeslagDatum, 16}, 42845, 42988},
      {{ToeslagKeuze, 1}, {ToeslagKeuze, 18}, 42989, 43024},
  };
  for (auto& r : regio) {
    EXPECT_EQ(r.eerste.Offset(), r.van) << r.eerste.Tekst();
    EXPECT_EQ(einde(r.laatste), r.tot) << r.laatste.Tekst();
  }
  // These three single fields each end on the byte just before a table starts: the sent-returns
  // tables at 3938, the income grids at 6012 and Wereldinkomen at 16132.
  EXPECT_EQ(einde(NotitiePermanent), 3937);
  EXPECT_EQ(einde(PartnerKeuze), 6011);
  EXPECT_EQ(einde(AliOntWoonLand), 16131);
}

// Spot checks on elements in the middle of their tables, where a mistake in one stride or first
// index cannot be hidden. Wereldinkomen(1, 43, 127), for example, is 16132 + 480 + 2 x 160 + 26 x
// 4 = 17036.
TEST(KadRecordLayout, ElementOffsetsNamedInTheLayout) {
  using namespace KadVelden;
  struct {
    // Some expected values are written as a sum to keep the start of the row apart from the place
    // within it: 13956 + 53 is grid 13 plus 45 for the first amount plus 2 x 4 for the third.
    int offset, verwacht;
  } gevallen[] = {
      {Offset(Wereldinkomen, 1, 43, 127), 17036},
      {Offset(Wereldinkomen, 2, 43, 127), 17516},
      {Offset(VaIbBedrag, 1152), 20946},  // the VA send medium
      {Offset(VaIbBedrag, 1468), 22210},
      {Offset(VaKeuze, 5056), 22532},
      {Offset(VaTekst50, 2006), 22837},
      {Offset(VaTekst35, 3051), 24892},
      {Offset(VaTekst35, 3085), 26116},
      {Offset(VaTekst60, 4009), 27360},
      {Offset(VaVpbBedrag, 6018), 20112},
      {Offset(VaBedragX, 4), 27512},
      {Offset(Periode, 10), 27740},
      {Offset(ToeslagTekst, 8009), 28098},
      {Offset(ToeslagBedrag, 9040), 29566},
      {Offset(ToeslagBedragX, 7015), 29870},
      {Offset(AanvragerTekst, 103), 42499},
      {Offset(AanvragerKort, 4), 42782},
      {Offset(ToeslagDatum, 5), 42881},
      {Offset(ToeslagKeuze, 13), 43013},
      {Offset(Inkomensgrid, 15), 15280},
      {Offset(Inkomensgrid, 13), 13956},
      {Offset(InkomensgridBedrag, 13, 1, 3), 13956 + 53},
      {Offset(VerzondenTabelBFiguur, 9, 9), 4541 + 8 * 47 + 34},
      {Offset(PensioenenKeuze, 0), 18362 + 77},
      {Offset(Opvang, 1), 33701 + 398},
      {Offset(OpvangDatum, 14, 2), 33701 + 398 * 14 + 362},
      {Offset(Medebewoners, 5), 39142 + 529 * 5},
      {Offset(MedebewonersDatum, 1, 2), 39142 + 529 + 448},
      {Offset(MedebewonersDatum, 5, 10), 39142 + 529 * 5 + 520},
  };
  for (auto& g : gevallen) EXPECT_EQ(g.offset, g.verwacht);

  // Row 10 of income grid 15 spans 15865 - 15929; its fourth amount ends at
  // 15925 and its last four bytes are not used, nor are the twelve after the row.
  EXPECT_EQ(Offset(InkomensgridOmschrijving, 15, 10), 15865);
  // The fourth amount starts at 15865 + 45 + 3 x 4 = 15922, and adding 3 gives the last of its
  // four bytes.
  EXPECT_EQ(Offset(InkomensgridBedrag, 15, 10, 4) + 3, 15925);
  for (const TKadVeld& v : AlleKadVelden()) {
    // Rows must be skipped here, because grid 15 as a whole runs from 15280 to 15941 and so covers
    // the unused bytes.
    if (v.soort == KadSoort::Blok) continue;
    ElkElement(v, [&](int off) {
      // Two ranges overlap when each starts no later than the other ends. The condition is that
      // test against bytes 15926 to 15941, so it also catches a field that only partly reaches
      // into them.
      EXPECT_FALSE(off <= 15941 && off + v.Breedte() - 1 >= 15926) << v.naam << " at " << off;
    });
  }
}
