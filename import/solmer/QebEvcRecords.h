// The three fixed records of a corporate-tax return that the file holds as
// blobs: directors (TBestuurderRec, 597 bytes), shareholder companies
// (TABEVCRec, 338) and enterprises (TOndEVCRec, 298). Each is its bytes as
// stored, read through one field table: texts are a length byte and their
// characters (Windows-1252), bounded by their field; amounts 10-byte extended.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// One field of a record: a text of `capaciteit` characters (1 + capaciteit
// bytes) or, with capaciteit 0, an amount of 10 bytes.
struct TQebRecordVeld {
  const char* naam;
  int32_t capaciteit;
  int32_t offset;
  constexpr bool IsTekst() const { return capaciteit > 0; }
  constexpr int32_t Breedte() const { return IsTekst() ? capaciteit + 1 : 10; }
};

enum class BestuurderVeld {
  AchterNaam, Adres, woonplaats, postcode, MerkAuto, ModelAuto, woonland, Voorletter, Tussenvoegsel,
  huisnummer, Toevoeging, Sofi, gebdat, Bouwjaar, Datumuitbetaling, SalarisMetTantieme, UItbetaaldTantieme,
  VastgestelTantieme, Catalogusprijs, Autokostenvergoeding, Onkostenvergoeding, SchuldBestuurder,
  RentepercentageSchuld, RenteSchuld, VorderingBestuurder, RentepercentageVordering, RenteVordering
};

enum class ABEVCVeld {
  AdresAB, PlaatsAB, MeldingAB, NaamVennootschap, SoortAB, HuisnummerAB, ToevoegingAB, PostcodeAB,
  NominaleWaardeAB, AantalAB, WinstAB, OverigAB
};

enum class OndEVCVeld {
  Adresond, PlaatsOnd, NaamOnd, ActiviteitenOND, Huisnummerond, Toevoegingond, PostcodeOnd
};

extern const std::array<TQebRecordVeld, 27> BestuurderVelden;
extern const std::array<TQebRecordVeld, 12> ABEVCVelden;
extern const std::array<TQebRecordVeld, 7> OndEVCVelden;

namespace qeb_detail {
std::string LeesTekst(const uint8_t* record, const TQebRecordVeld& veld);
void ZetTekst(uint8_t* record, const TQebRecordVeld& veld, const std::string& tekst);
// Raises EReadError for an amount that is no finite number.
long double LeesBedrag(const uint8_t* record, const TQebRecordVeld& veld);
void ZetBedrag(uint8_t* record, const TQebRecordVeld& veld, long double bedrag);
}  // namespace qeb_detail

template <int Grootte, typename Veld, const auto& Tabel>
struct TQebRecord {
  static constexpr int32_t RecordGrootte = Grootte;
  std::array<uint8_t, Grootte> bytes{};

  // Texts are cut to their field when set, and read at most to it.
  std::string Tekst(Veld v) const { return qeb_detail::LeesTekst(bytes.data(), Tabel[Index(v)]); }
  void ZetTekst(Veld v, const std::string& tekst) { qeb_detail::ZetTekst(bytes.data(), Tabel[Index(v)], tekst); }
  long double Bedrag(Veld v) const { return qeb_detail::LeesBedrag(bytes.data(), Tabel[Index(v)]); }
  void ZetBedrag(Veld v, long double bedrag) { qeb_detail::ZetBedrag(bytes.data(), Tabel[Index(v)], bedrag); }

  void Wis() { bytes.fill(0); }
  uint8_t* Data() { return bytes.data(); }
  const uint8_t* Data() const { return bytes.data(); }

 private:
  static constexpr std::size_t Index(Veld v) { return static_cast<std::size_t>(v); }
};

struct TBestuurderRec : TQebRecord<597, BestuurderVeld, BestuurderVelden> {
  // The number of the record (1..39) in its first byte.
  uint8_t Nummer() const { return bytes[0]; }
  void ZetNummer(uint8_t n) { bytes[0] = n; }
};
struct TABEVCRec : TQebRecord<338, ABEVCVeld, ABEVCVelden> {};
struct TOndEVCRec : TQebRecord<298, OndEVCVeld, OndEVCVelden> {};

static_assert(sizeof(TBestuurderRec) == 597 && sizeof(TABEVCRec) == 338 && sizeof(TOndEVCRec) == 298);
