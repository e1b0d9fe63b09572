/*
 * Carries last year's record into the new one field by field, always at the same byte offset in
 * both, so source and destination must share one record layout. KopieerVaGegevens copies whole
 * fields and afterwards clears the items that may not carry over, so a clearing step has to stay
 * behind the copy of its field. KopieerVaIbBedrag reaches the two records through file-level
 * pointers that are set only while KopieerVaGegevens runs. KopieerToeslagGegevens clears nothing
 * and picks its fields by their offset in the field table.
 */
#include "store/clientfile/JaarKopie.h"

#include <cstring>
#include <functional>
#include <initializer_list>

#include "platform/core/Exceptions.h"
#include "store/clientfile/UzgbVelden.h"
#include "store/tables/Boekjaar.h"
#include "store/tables/Leeftijden.h"

namespace {

// Calls f with the byte offset of every element of the field.
void VoorElkElement(const TKadVeld& v, const std::function<void(int32_t)>& f) {
  // A dimension the field lacks counts as one pass, so a plain field gives a single call with
  // v.offset itself. A field of 2 by 3 elements gives 6 calls, the last index running fastest.
  int32_t n0 = v.dimensies > 0 ? v.dim[0].Aantal() : 1;
  int32_t n1 = v.dimensies > 1 ? v.dim[1].Aantal() : 1;
  int32_t n2 = v.dimensies > 2 ? v.dim[2].Aantal() : 1;
  for (int32_t i = 0; i < n0; ++i)
    for (int32_t j = 0; j < n1; ++j)
      for (int32_t k = 0; k < n2; ++k)
        f(v.offset + i * v.dim[0].stap + (v.dimensies > 1 ? j * v.dim[1].stap : 0) +
          (v.dimensies > 2 ? k * v.dim[2].stap : 0));
}

// The views must lie on different records: memcpy does not allow source and destination to
// overlap.
void KopieerBytes(const TKadConstView& bron, const TKadView& doel, int32_t offset, int32_t breedte) {
  std::memcpy(doel.Data() + offset, bron.Data() + offset, static_cast<size_t>(breedte));
}

void Wis(const TKadView& doel, int32_t offset, int32_t breedte) {
  std::memset(doel.Data() + offset, 0, static_cast<size_t>(breedte));
}

// Every element of the field, with its full declared width.
void KopieerVeld(const TKadConstView& bron, const TKadView& doel, const TKadVeld& v) {
  VoorElkElement(v, [&](int32_t offset) { KopieerBytes(bron, doel, offset, v.Breedte()); });
}

void KopieerElement(const TKadConstView& bron, const TKadView& doel, const TKadVeldRef& r) {
  KopieerBytes(bron, doel, r.Offset(), r.Veld().Breedte());
}

void WisElement(const TKadView& doel, const TKadVeldRef& r) { Wis(doel, r.Offset(), r.Veld().Breedte()); }

void WisVeld(const TKadView& doel, const TKadVeld& v) {
  VoorElkElement(v, [&](int32_t offset) { Wis(doel, offset, v.Breedte()); });
}

// The VA IB items that a new year derives or asks again.
constexpr std::pair<int32_t, int32_t> kGewisteVaIbItems[] = {
    {1152, 1152}, {1187, 1187}, {1223, 1230}, {1232, 1238}, {1242, 1242}, {1248, 1248}, {1265, 1265},
    {1267, 1267}, {1298, 1298}, {1306, 1307}, {1321, 1340}};

// The views of the running KopieerVaGegevens, null outside it. They are shared by the whole
// program, so two year copies cannot run at the same time.
const TKadConstView* LopendeBron = nullptr;
const TKadView* LopendDoel = nullptr;

}  // namespace

void KopieerVaIbBedrag(int32_t item) {
  // Made before the pointers are tested, so a wrong number raises ERangeError even when no copy is
  // running.
  TKadVeldRef r(KadVelden::VaIbBedrag, item);  // ERangeError outside 1001..1520
  if (!LopendeBron || !LopendDoel) throw platform::Exception("KopieerVaIbBedrag buiten KopieerVaGegevens");
  KopieerElement(*LopendeBron, *LopendDoel, r);
}

// Fills doel in place. An exception halfway leaves the fields copied so far in it, so the caller
// should not store the record then.
void KopieerVaGegevens(TKadConstView bron, TKadView doel) {
  namespace V = KadVelden;
  LopendeBron = &bron;
  LopendDoel = &doel;
  // Resets the pointers on every way out, also when a copy raises; they would otherwise point at
  // parameters that no longer exist.
  struct Opruimen {
    ~Opruimen() {
      LopendeBron = nullptr;
      LopendDoel = nullptr;
    }
  } opruimen;

  KopieerVeld(bron, doel, V::VaVpbBedrag);
  for (int32_t n = 1001; n <= 1520; ++n) KopieerVaIbBedrag(n);
  // Both ends of a range are included: {1223, 1230} clears eight items, while 1231 lies between
  // two ranges and keeps its copied amount.
  for (auto [van, tot] : kGewisteVaIbItems)
    for (int32_t n = van; n <= tot; ++n) WisElement(doel, TKadVeldRef(V::VaIbBedrag, n));

  KopieerVeld(bron, doel, V::VaKeuze);
  // These three choices came along with the whole field just above and are taken out again.
  for (int32_t n : {5006, 5007, 5056}) WisElement(doel, TKadVeldRef(V::VaKeuze, n));
  KopieerVeld(bron, doel, V::VaTekst50);
  KopieerVeld(bron, doel, V::VaTekst35);
  KopieerVeld(bron, doel, V::VaTekst60);
  WisElement(doel, TKadVeldRef(V::VaTekst35, 3055));
  // The van declaration's send state of last year lies in VA items: the new
  // year starts without a run number, a status or a message identification.
  WisElement(doel, TKadVeldRef(V::VaIbBedrag, UzgbRunnummerItem));
  WisElement(doel, TKadVeldRef(V::VaIbBedrag, UzgbStatusItem));
  WisElement(doel, TKadVeldRef(V::VaTekst50, UzgbBerichtIdItem));
  KopieerVeld(bron, doel, V::VaBedragX);

  KopieerVeld(bron, doel, V::Werkgevers);
  KopieerVeld(bron, doel, V::Pensioenen);
  // Only elements 0 to 3 are carried over; the loop leaves any other element of the field as the
  // destination had it.
  for (int32_t r = 0; r <= 3; ++r) KopieerElement(bron, doel, TKadVeldRef(V::Afkooplijfrenten, r));
  KopieerVeld(bron, doel, V::Periode);

  // Cleared rather than skipped, because the destination may already hold values of its own in
  // these fields.
  for (const TKadVeld* v : {&V::VaVerzonden, &V::VoormaligeKlant, &V::Overlijdensdatum, &V::Aangifte1eXVerzonden,
                            &V::OverigeDatum6, &V::DatumOntvangst, &V::VaDatum11, &V::VaDatum12})
    WisVeld(doel, *v);
  // The age test looks at the source's date; a date that fails it is cleared in the destination,
  // not left standing.
  if (KindJongerDan13(bron.GeboorteDatumJongsteKind())) KopieerVeld(bron, doel, V::GeboorteDatumJongsteKind);
  else WisVeld(doel, V::GeboorteDatumJongsteKind);
  for (const TKadVeld* v :
       {&V::DatumScheiding, &V::WelkeTelefoon, &V::AliOntVoorletters, &V::AliOntTussenvoegsels,
        &V::AliOntAchternaam, &V::AliOntGebDatum, &V::AliOntSoFi, &V::AliOntStraat, &V::AliOntHuisNrBINN,
        &V::AliOntHuisNrExt, &V::AliOntPostCode, &V::AliOntPlaats, &V::AliOntWoonLand, &V::PartnerGeboorteDatum,
        &V::PartnerFiscaalNummer, &V::PartnerWaarde1, &V::PartnerWaarde2, &V::PartnerKeuze,
        &V::InkomensgridOmschrijving, &V::InkomensgridLand, &V::InkomensgridBedrag})
    KopieerVeld(bron, doel, *v);
  WisVeld(doel, V::Wereldinkomen);

  // A company gets the book year that follows, when its VA book year is empty.
  if (doel.KlantSoort() == "v" && (doel.VaBoekjaarBegin().Leeg() || doel.VaBoekjaarEinde().Leeg())) {
    // One empty date is enough to get here, and both dates are then replaced. The destination's
    // own book year goes first; only when its end is empty does the source's VA book year serve.
    std::string begin, einde;
    if (!doel.BoekjaarEinde().Leeg()) {
      if (ConverteerBoekjaar(doel.BoekjaarEinde(), begin, 8, einde, 8)) {
        doel.VaBoekjaarBegin() = begin;
        doel.VaBoekjaarEinde() = einde;
      }
    } else if (!bron.VaBoekjaarEinde().empty()) {
      // Last year's VA book year becomes the ordinary book year of the new record, and the VA book
      // year is derived from it. These two lines stand even when the conversion below fails, which
      // leaves the VA dates as they were.
      doel.BoekjaarBegin() = bron.VaBoekjaarBegin();
      doel.BoekjaarEinde() = bron.VaBoekjaarEinde();
      if (ConverteerBoekjaar(bron.VaBoekjaarEinde(), begin, 8, einde, 8)) {
        doel.VaBoekjaarBegin() = begin;
        doel.VaBoekjaarEinde() = einde;
      }
    }
  }
}

void KopieerToeslagGegevens(TKadConstView bron, TKadView doel) {
  // The allowance region runs from the allowance texts to the end of the record.
  const int32_t begin = KadVelden::ToeslagTekst.offset;
  // The choice rests on the record layout: a field placed before ToeslagTekst is not carried over,
  // and one added behind it to the field table is copied without a change here, unless it is a
  // Blok.
  for (const TKadVeld& v : AlleKadVelden())
    if (v.offset >= begin && v.soort != KadSoort::Blok) KopieerVeld(bron, doel, v);
}
