// The client record's accessors: every field by name and by item number, the
// encodings (texts cut and clamped, little-endian integers at any offset,
// extended values refused when invalid), views on other buffers, and a record
// filled field by field that is written, read back and re-encoded byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Extended.h"
#include "store/record/KadRecord.h"
#include "tests/support/TestSupport.h"

namespace {

// Calls f(ref) for every element of a field.
template <class F>
void ElkeRef(const TKadVeld& v, F f) {
  auto e = [&](int d) { return v.dim[d].eerste; };
  auto l = [&](int d) { return v.dim[d].laatste; };
  switch (v.dimensies) {
    case 0: f(TKadVeldRef(v)); break;
    case 1:
      for (int i = e(0); i <= l(0); ++i) f(TKadVeldRef(v, i));
      break;
    case 2:
      for (int i = e(0); i <= l(0); ++i)
        for (int j = e(1); j <= l(1); ++j) f(TKadVeldRef(v, i, j));
      break;
    default:
      for (int i = e(0); i <= l(0); ++i)
        for (int j = e(1); j <= l(1); ++j)
          for (int k = e(2); k <= l(2); ++k) f(TKadVeldRef(v, i, j, k));
  }
}

// The distinct value of element n of the fill: a text of the field's full width
// for most elements and shorter for every third, with characters above 0x7F.
std::string TekstVoor(int n, int cap) {
  int len = n % 3 == 0 ? n % (cap + 1) : cap;
  std::string s;
  for (int i = 0; i < len; ++i) s += static_cast<char>(0x21 + (n * 7 + i * 13) % 0xDE);
  return s;
}
int32_t IntVoor(int n) { return n % 2 ? n * 104729 : -n * 7919; }
long double ExtVoor(int n) { return n * 1.25L - 1e6L / (n + 3); }

// Writes the fill into r; every field except rows, element by element.
void Vul(TKadView r) {
  int n = 0;
  for (const TKadVeld& v : AlleKadVelden()) {
    if (v.soort == KadSoort::Blok) continue;
    ElkeRef(v, [&](const TKadVeldRef& ref) {
      ++n;
      switch (v.soort) {
        case KadSoort::Tekst: r.Tekst(ref) = TekstVoor(n, v.capaciteit); break;
        case KadSoort::Int: r.Int(ref) = IntVoor(n); break;
        case KadSoort::Ext: r.Ext(ref) = ExtVoor(n); break;
        case KadSoort::Teken: r.Teken(ref) = static_cast<char>(n); break;
        case KadSoort::Byte: r.Byte(ref) = static_cast<uint8_t>(n * 3); break;
        case KadSoort::Blok: break;
      }
    });
  }
}

// Checks that r holds the fill; returns the number of elements checked.
int ControleerVulling(TKadConstView r) {
  int n = 0;
  for (const TKadVeld& v : AlleKadVelden()) {
    if (v.soort == KadSoort::Blok) continue;
    ElkeRef(v, [&](const TKadVeldRef& ref) {
      ++n;
      switch (v.soort) {
        case KadSoort::Tekst: EXPECT_EQ(r.Tekst(ref), TekstVoor(n, v.capaciteit)) << ref.Tekst(); break;
        case KadSoort::Int: EXPECT_EQ(r.Int(ref), IntVoor(n)) << ref.Tekst(); break;
        case KadSoort::Ext: EXPECT_EQ(r.Ext(ref), ExtVoor(n)) << ref.Tekst(); break;
        case KadSoort::Teken: EXPECT_EQ(r.Teken(ref), static_cast<char>(n)) << ref.Tekst(); break;
        case KadSoort::Byte: EXPECT_EQ(r.Byte(ref), static_cast<uint8_t>(n * 3)) << ref.Tekst(); break;
        case KadSoort::Blok: break;
      }
    });
  }
  return n;
}

// Copies every field's value from one record into another through the accessors.
void KopieerVeldVoorVeld(TKadConstView van, TKadView naar) {
  for (const TKadVeld& v : AlleKadVelden()) {
    if (v.soort == KadSoort::Blok) continue;
    ElkeRef(v, [&](const TKadVeldRef& ref) {
      switch (v.soort) {
        case KadSoort::Tekst: naar.Tekst(ref) = van.Tekst(ref); break;
        case KadSoort::Int: naar.Int(ref) = van.Int(ref); break;
        case KadSoort::Ext: naar.Ext(ref) = van.Ext(ref); break;
        case KadSoort::Teken: naar.Teken(ref) = van.Teken(ref); break;
        case KadSoort::Byte: naar.Byte(ref) = van.Byte(ref); break;
        case KadSoort::Blok: break;
      }
    });
  }
}

// Elements of all fields, rows left out or not.
int AantalElementen(bool metRijen) {
  int n = 0;
  for (const TKadVeld& v : AlleKadVelden())
    if (metRijen || v.soort != KadSoort::Blok) n += v.Elementen();
  return n;
}

const uint8_t* AdresVan(const KadTekst& x) { return x.Adres(); }
const uint8_t* AdresVan(const KadInt& x) { return x.Adres(); }
const uint8_t* AdresVan(const KadExt& x) { return x.Adres(); }
const uint8_t* AdresVan(const KadTeken& x) { return x.Adres(); }
const uint8_t* AdresVan(const KadByte& x) { return x.Adres(); }
const uint8_t* AdresVan(std::span<uint8_t> x) { return x.data(); }

}  // namespace

TEST(KadRecord, IsTheBytesOfTheFileAndClearedWhenNew) {
  static_assert(sizeof(TKadRecord) == 43025);
  auto r = std::make_unique<TKadRecord>();
  for (uint8_t b : r->Bytes()) ASSERT_EQ(b, 0);
  int n = 0;
  for (const TKadVeld& v : AlleKadVelden()) {
    ElkeRef(v, [&](const TKadVeldRef& ref) {
      ++n;
      const TKadRecord& c = *r;
      switch (v.soort) {
        case KadSoort::Tekst: EXPECT_EQ(c.Tekst(ref), "") << ref.Tekst(); break;
        case KadSoort::Int: EXPECT_EQ(c.Int(ref), 0) << ref.Tekst(); break;
        case KadSoort::Ext: EXPECT_EQ(c.Ext(ref), 0.0L) << ref.Tekst(); break;
        case KadSoort::Teken: EXPECT_EQ(c.Teken(ref), '\0'); break;
        case KadSoort::Byte: EXPECT_EQ(c.Byte(ref), 0); break;
        case KadSoort::Blok: EXPECT_EQ(c.Blok(ref).size(), static_cast<size_t>(v.capaciteit)); break;
      }
    });
  }
  EXPECT_EQ(n, AantalElementen(true));
  // The current client is one such record for the whole run.
  static_assert(std::is_same_v<decltype(Kad), TKadRecord>);
}

// Every field of the table has its named accessor, and each reaches the bytes
// of its descriptor, on a writable record and as a value on a read-only one.
TEST(KadRecord, EveryFieldHasItsNamedAccessor) {
  auto r = std::make_unique<TKadRecord>();
  const TKadRecord& c = *r;
  const uint8_t* basis = r->Data();
  int aantal = 0;
#define KAD_VELD0(naam, ...)                                            \
  EXPECT_EQ(AdresVan(r->naam()) - basis, KadVelden::naam.offset) << #naam; \
  (void)c.naam();                                                        \
  ++aantal;
#define KAD_VELD1(naam, soort, cap, off, e1, ...)                            \
  EXPECT_EQ(AdresVan(r->naam(e1)) - basis, KadVelden::naam.offset) << #naam; \
  (void)c.naam(e1);                                                          \
  ++aantal;
#define KAD_VELD2(naam, soort, cap, off, e1, l1, s1, e2, ...)                    \
  EXPECT_EQ(AdresVan(r->naam(e1, e2)) - basis, KadVelden::naam.offset) << #naam; \
  (void)c.naam(l1, e2);                                                          \
  ++aantal;
#define KAD_VELD3(naam, soort, cap, off, e1, l1, s1, e2, l2, s2, e3, ...)            \
  EXPECT_EQ(AdresVan(r->naam(e1, e2, e3)) - basis, KadVelden::naam.offset) << #naam; \
  (void)c.naam(l1, l2, e3);                                                          \
  ++aantal;
#include "store/record/KadVeldTabel.inc"
#undef KAD_VELD0
#undef KAD_VELD1
#undef KAD_VELD2
#undef KAD_VELD3
  EXPECT_EQ(aantal, static_cast<int>(AlleKadVelden().size()));
}

TEST(KadRecord, NamedFieldsByTheirEncoding) {
  auto r = std::make_unique<TKadRecord>();
  TKadRecord& k = *r;
  const uint8_t* b = k.Data();

  // An int32 at an odd offset, little-endian, with no padding before it.
  k.UitstelStatus() = 0x01020304;
  EXPECT_EQ(std::vector<uint8_t>(b + 1965, b + 1969), (std::vector<uint8_t>{4, 3, 2, 1}));
  k.UitstelStatus() = -2;
  EXPECT_EQ(std::vector<uint8_t>(b + 1965, b + 1969), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(k.UitstelStatus(), -2);

  // One-letter codes and texts: the length byte, then the characters.
  k.KlantSoort() = "v";
  EXPECT_EQ(b[1959], 1);
  EXPECT_EQ(b[1960], 'v');
  EXPECT_TRUE(k.KlantSoort() == "v");
  k.Inspectie() = "123 Amsterdam – Zuid";
  EXPECT_EQ(k.Inspectie().Str(), "123 Amsterdam \x96 Zuid");

  // Numbered items by item number, extended values 10 bytes.
  k.VaIbBedrag(1152) = 1;
  EXPECT_EQ(LeesKadInt(b + 20946), 1);
  k.VaVpbBedrag(6040) = 12.5L;
  long double x;
  ASSERT_TRUE(platform::LeesExtended(b + 20332, x));
  EXPECT_EQ(x, 12.5L);
  k.Wereldinkomen(1, 43, 127) = 77;
  EXPECT_EQ(LeesKadInt(b + 17036), 77);
  k.InkomensgridLand(2, 3) = "BEL";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b) + 6674 + 2 * 65 + 41, 4), "\x03" "BEL");
  k.ImportTeken() = 'Q';
  EXPECT_EQ(b[785], 'Q');
  k.PartnerKeuze() = 1;
  EXPECT_EQ(b[6011], 1);
  k.ToeslagKeuze(18) = "n";
  EXPECT_EQ(b[43023], 1);
  EXPECT_EQ(b[43024], 'n');

  // A table row as bytes, for whole-row copies.
  auto rij = k.VerzondenTabelC(3);
  ASSERT_EQ(rij.size(), 47u);
  EXPECT_EQ(rij.data() - b, 4964 + 2 * 47);
  k.VerzondenTabelCReferentie(3) = "REF";
  EXPECT_EQ(rij[0], 3);

  // Assigning one field to another copies the value.
  k.Achternaam() = "Jansen";
  k.AliOntAchternaam() = k.Achternaam();
  EXPECT_EQ(k.AliOntAchternaam().Str(), "Jansen");
  k.VaIbBedrag(1002) = k.VaIbBedrag(1152);
  EXPECT_EQ(k.VaIbBedrag(1002), 1);
  k.VaBedragX(1) = k.VaVpbBedrag(6040);
  EXPECT_EQ(k.VaBedragX(1).Waarde(), 12.5L);
}

TEST(KadRecord, TextsAreCutToTheirCapacityAndClampedOnRead) {
  auto r = std::make_unique<TKadRecord>();
  TKadRecord& k = *r;
  std::string max(86, 'a');
  k.Achternaam() = max;
  EXPECT_EQ(k.Achternaam().Str(), max);
  k.Achternaam() = max + "b";
  EXPECT_EQ(k.Achternaam().Str(), max);
  EXPECT_EQ(k.Achternaam().Capaciteit(), 86);

  // A shorter text zero-fills the rest, so a record written twice is the same.
  k.Achternaam() = "Kort";
  for (int i = 129 + 5; i < 129 + 87; ++i) ASSERT_EQ(k.Data()[i], 0) << i;
  EXPECT_EQ(k.Tussenvoegsel().Str(), "");  // the neighbour is untouched

  // A damaged length byte reads as the capacity.
  k.Data()[1959] = 200;
  EXPECT_EQ(k.KlantSoort().Lengte(), 1);
  EXPECT_EQ(static_cast<const TKadRecord&>(k).KlantSoort(), std::string(1, '\0'));
  k.Data()[129] = 255;
  EXPECT_EQ(k.Achternaam().Str().size(), 86u);
}

TEST(KadRecord, ItemNumbersOutsideTheirRangeRaise) {
  auto r = std::make_unique<TKadRecord>();
  TKadRecord& k = *r;
  const TKadRecord& c = k;
  EXPECT_THROW(k.VaIbBedrag(1000), platform::ERangeError);
  EXPECT_THROW(k.VaIbBedrag(1521), platform::ERangeError);
  EXPECT_THROW((void)c.VaTekst35(3106), platform::ERangeError);
  EXPECT_THROW(k.ToeslagBedrag(9081), platform::ERangeError);
  EXPECT_THROW(k.Opvang(0), platform::ERangeError);          // rows 1 - 14
  EXPECT_THROW(k.Kinderen(9), platform::ERangeError);        // rows 0 - 8
  EXPECT_THROW(k.Wereldinkomen(3, 41, 101), platform::ERangeError);
  EXPECT_THROW(k.Wereldinkomen(0, 44, 101), platform::ERangeError);
  EXPECT_THROW(k.Wereldinkomen(0, 41, 141), platform::ERangeError);
  EXPECT_THROW(k.InkomensgridBedrag(16, 1, 1), platform::ERangeError);
  EXPECT_THROW(k.VerzondenTabelBFiguur(1, 7), platform::ERangeError);  // figures 8 and 9
  EXPECT_NO_THROW(k.VerzondenTabelBFiguur(9, 9));
  try {
    k.VaIbBedrag(1521);
  } catch (const platform::ERangeError& e) {
    EXPECT_STREQ(e.what(), "Index 1521 buiten het bereik van VaIbBedrag (1001..1520)");
  }
  // A small item number is not a field: it always comes with its array.
  EXPECT_THROW(TKadVeldRef(KadVelden::VaIbBedrag), platform::ERangeError);
  EXPECT_THROW(TKadVeldRef(KadVelden::Achternaam, 1), platform::ERangeError);
  EXPECT_EQ(TKadVeldRef(KadVelden::Periode, 1).Offset(), 27650);
  EXPECT_EQ(TKadVeldRef(KadVelden::VaBedragX, 1).Offset(), 27482);
  EXPECT_EQ(TKadVeldRef(KadVelden::Wereldinkomen, 1, 43, 127).Tekst(), "Wereldinkomen[1,43,127]");
  // The accessor of another kind refuses a field.
  EXPECT_THROW(k.Int(TKadVeldRef(KadVelden::Achternaam)), platform::Exception);
  EXPECT_THROW((void)c.Tekst(TKadVeldRef(KadVelden::VaIbBedrag, 1001)), platform::Exception);
}

TEST(KadRecord, InvalidExtendedValuesAreReportedNotComputedWith) {
  auto r = std::make_unique<TKadRecord>();
  TKadRecord& k = *r;
  const TKadRecord& c = k;
  struct {
    const char* naam;
    uint8_t bytes[10];
  } gevallen[] = {
      {"NaN", {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}},
      {"+Inf", {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
      {"-Inf", {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
      {"unnormal", {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}},
  };
  for (auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    std::memcpy(k.Data() + 19942, g.bytes, 10);
    EXPECT_THROW((void)c.VaVpbBedrag(6001), platform::EInvalidOp);
    EXPECT_THROW((void)k.VaVpbBedrag(6001).Waarde(), platform::EInvalidOp);
    long double x = 5;
    EXPECT_FALSE(k.VaVpbBedrag(6001).Lees(x));
    EXPECT_EQ(x, 0.0L);
    EXPECT_FALSE(c.LeesExt(TKadVeldRef(KadVelden::VaVpbBedrag, 6001), x));
  }
  try {
    (void)c.VaVpbBedrag(6001);
  } catch (const platform::EInvalidOp& e) {
    EXPECT_STREQ(e.what(), "Ongeldige extended waarde in VaVpbBedrag[6001]");
  }
  // A written value replaces it.
  k.VaVpbBedrag(6001) = -0.5L;
  EXPECT_EQ(c.VaVpbBedrag(6001), -0.5L);
}

TEST(KadRecord, ViewsOnOtherBuffers) {
  // A list-side record: a header of its own and then a client record.
  std::vector<uint8_t> lijst(21 + KadRecordGrootte, 0);
  TKadView v(lijst.data() + 21);
  v.Bedrijfsnaam() = "Bakkerij BV";
  v.VaIbBedrag(1520) = -7;
  EXPECT_EQ(lijst[21 + 237], 11);
  EXPECT_EQ(LeesKadInt(lijst.data() + 21 + 22418), -7);

  TKadConstView cv(lijst.data() + 21);
  EXPECT_EQ(cv.Bedrijfsnaam(), "Bakkerij BV");
  EXPECT_EQ(cv.VaIbBedrag(1520), -7);

  // A view on a record reaches that record.
  auto r = std::make_unique<TKadRecord>();
  TKadView rv(*r);
  rv.KlantNummer() = "K-001";
  EXPECT_EQ(r->KlantNummer().Str(), "K-001");
  EXPECT_EQ(TKadConstView(*r).KlantNummer(), "K-001");
}

// Every element of every field filled with its own value reads back as that
// value; the record written to a file and read back is byte-identical, and so is
// a record rebuilt from its values through the accessors.
TEST(KadRecord, FilledFieldByFieldRoundTripsByteForByte) {
  auto a = std::make_unique<TKadRecord>();
  Vul(*a);
  int n = ControleerVulling(*a);
  EXPECT_EQ(n, AantalElementen(false));

  std::string pad = testsupport::NieuweMap("kad") + "/UitSchat.21";
  {
    std::ofstream f(pad, std::ios::binary);
    f.write(reinterpret_cast<const char*>(a->Data()), KadRecordGrootte);
    f.write(reinterpret_cast<const char*>(a->Data()), KadRecordGrootte);
  }
  auto b = std::make_unique<TKadRecord>();
  {
    std::ifstream f(pad, std::ios::binary);
    f.seekg(KadRecordGrootte);
    f.read(reinterpret_cast<char*>(b->Data()), KadRecordGrootte);
    ASSERT_EQ(f.gcount(), KadRecordGrootte);
  }
  EXPECT_TRUE(*a == *b);
  EXPECT_EQ(ControleerVulling(*b), n);

  auto c = std::make_unique<TKadRecord>();
  KopieerVeldVoorVeld(*b, *c);
  EXPECT_TRUE(std::memcmp(a->Data(), c->Data(), KadRecordGrootte) == 0);
}
