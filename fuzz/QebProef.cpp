/*
 * Feeds the same bytes to four readers in turn and notes in one TQebProef what came of each.
 * LeesWaarden reads loose values, LeesBestand a small test file built on TQEB_IOBase, LeesSchemas
 * the separate schedules, and LeesAangifte a whole return from disk. Read errors and refusals are
 * ordinary outcomes for arbitrary bytes; fout is kept for a reader that stands still, leaves the
 * stream in the wrong place or leaves its data in a shape it must not have. LeesAangifte works on
 * the shared QebHuidig set, which has to be reserved.
 */
#include "fuzz/QebProef.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/core/KorReader.h"
#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebAfgezonderdParticulierVermogen.h"
#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebDividendbelasting.h"
#include "import/solmer/QebEvcRecords.h"
#include "import/solmer/QebHoudsteractiviteiten.h"
#include "import/solmer/QebIOBase.h"
#include "import/solmer/QebIOStream.h"
#include "import/solmer/QebInnovatiebox.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebKostenLijsten.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "import/solmer/QebWillekeurigeAfschrijving.h"
#include "import/solmer/QebZeescheepvaart.h"
#include "platform/core/Classes.h"
#include "platform/core/ShortString.h"
#include "platform/core/Stream.h"

namespace {

void LeesWaarden(const uint8_t* data, size_t grootte, TQebProef& proef) {
  platform::TMemoryStream stroom;
  stroom.WriteBuffer(data, static_cast<int64_t>(grootte));
  stroom.SetPosition(0);
  int64_t gelezen = 0;
  {
    // The reader has a block of its own because the stream is compared with it only after its
    // destruction. With a 64-byte buffer it can fetch beyond the last value, so the check below
    // also covers what the destructor does with the stream's position.
    TKorReader lezer(stroom, 64);
    // The size picks the first kind and the kinds then rotate: 14 bytes give 14 % 6 = 2, so the
    // order is text, flag, value, raw bytes, integer, float and round again.
    int soort = static_cast<int>(grootte % 6);
    try {
      while (lezer.Resterend() > 0) {
        int64_t voor = lezer.Resterend();
        switch (soort) {
          case 0: lezer.ReadInteger(); break;
          case 1: lezer.ReadFloat(); break;
          case 2: lezer.ReadString(); break;
          case 3: lezer.ReadBoolean(); break;
          case 4: lezer.ReadValue(); break;
          default: {
            unsigned char blob[9];
            // Asks for no more than is left, so this read does not run past the end by itself.
            lezer.Read(blob, std::min<int64_t>(voor, sizeof blob));
          }
        }
        // A read that consumed nothing would keep the loop going for ever, so it is marked as a
        // fault and the loop is left.
        if (lezer.Resterend() >= voor) {
          proef.fout = true;
          break;
        }
        ++proef.waarden;
        soort = (soort + 1) % 6;
      }
    } catch (const platform::EReadError&) {
      // Data that ends or goes wrong inside a value is expected here; the position is still taken
      // below and checked.
      proef.decoderFout = true;
    }
    gelezen = lezer.Position();
  }
  if (stroom.Position() != gelezen) proef.fout = true;
}

// Blocks of up to 60 texts, flags and amounts and up to 39 director records,
// each behind its count and closed by a section mark.
class TProefBestand : public TQEB_IOBase {
 public:
  explicit TProefBestand(TQebProef& proef) : TQEB_IOBase("V", "22A"), proef_(proef) { EigenVersie = 2022001; }

  bool StreamInhoud() override {
    int32_t n;
    platform::ShortString<40> tekst;
    VeldAantal(n);
    // The count comes from the input, so it is bounded before it drives the loop; the same holds
    // for the three counts after it. Returning false gives the file up as refused.
    if (n < 0 || n > 60) return false;
    for (int i = 0; i < n; ++i) VeldString(tekst, 40);
    if (!VeldSectie()) return false;
    VeldAantal(n);
    if (n < 0 || n > 60) return false;
    platform::ShortString<1> jn;
    for (int i = 0; i < n; ++i) VeldJN(jn, "");
    if (!VeldSectie()) return false;
    VeldAantal(n);
    if (n < 0 || n > 60) return false;
    long double x;
    for (int i = 0; i < n; ++i) VeldExtended(x, "");
    if (!VeldSectie()) return false;
    VeldAantal(n);
    if (n < 0 || n > 39) return false;
    for (int i = 0; i < n; ++i) {
      bool volgt;
      VeldBoolean(volgt);
      // An absent record has only its flag in the file, so bestuurders can end lower than n.
      if (!volgt) continue;
      TBestuurderRec rec;
      // The record is filled with raw input bytes and then every field is taken out once. A text
      // longer than its field's capacity is a fault; an amount only has to come back without an
      // error.
      VeldBlob(rec.Data(), TBestuurderRec::RecordGrootte);
      for (int v = 0; v < static_cast<int>(BestuurderVelden.size()); ++v) {
        auto veld = static_cast<BestuurderVeld>(v);
        if (BestuurderVelden[static_cast<size_t>(v)].IsTekst()) {
          if (rec.Tekst(veld).size() > static_cast<size_t>(BestuurderVelden[static_cast<size_t>(v)].capaciteit))
            proef_.fout = true;
        } else {
          rec.Bedrag(veld);
        }
      }
      ++proef_.bestuurders;
    }
    return VeldSectie();
  }

 private:
  TQebProef& proef_;
};

void LeesBestand(const uint8_t* data, size_t grootte, TQebProef& proef) {
  TProefBestand bestand(proef);
  bestand.WriteBuffer(data, static_cast<int64_t>(grootte));
  bestand.SetPosition(0);
  try {
    bool gelukt = bestand.ReadAll();
    // 1 is a file that was read, 0 one that was refused and 2 one that raised an error.
    proef.container = gelukt ? 1 : 0;
    // A successful read has to leave the stream empty.
    if (gelukt && bestand.Size() != 0) proef.fout = true;
  } catch (const platform::Exception&) {
    proef.container = 2;
  }
}

// The schedules read one after the other as the body reads them, at a file
// version the input's size picks; each must leave its normal shape.
void LeesSchemas(const uint8_t* data, size_t grootte, TQebProef& proef) {
  static constexpr int32_t versies[] = {2007001, 2010001, 2019000, 2021001, 2022001};
  platform::TMemoryStream stroom;
  stroom.WriteBuffer(data, static_cast<int64_t>(grootte));
  stroom.SetPosition(0);
  TQebReader lezer(stroom, 4096);
  // The version decides how the schedules are read, so the size spreads inputs over old and new
  // layouts: 12 bytes give 12 % 5 = 2, which is 2019000.
  lezer.BestandVersie = versies[grootte % 5];
  TModelB modelB;
  TModelC schepen;
  TWillekList willek;
  TBoeteLijst boetes;
  TDivTaxList divTax;
  TCFDochterList dochters;
  TCarryForwardFeRabList feRab;
  TApv apv;
  TDeelneming deelnemingen;
  TAandeelList aandeelhouders;
  TBuitOvergang overgang;
  TBuitenBelast buitenBelast;
  TBuitLaag laag;
  TObjVrij objVrij;
  TBuitControlled controlled;
  try {
    modelB.Lees(lezer);
    // However few rows the input gave, the fixed rows must be there after a successful read.
    if (modelB.Count() < TModelB::Regels) proef.fout = true;
    // Counts the schedules finished so far; the handler for EListError uses it to tell whether the
    // first one was still being read.
    ++proef.schemas;
    schepen.Lees(lezer);
    // A list of this kind must end in an empty row, also when nothing was read into it.
    if (!schepen.Regel(schepen.Count() - 1).IsLeeg()) proef.fout = true;
    ++proef.schemas;
    willek.Lees(lezer);
    boetes.Lees(lezer);
    if (willek.Count() < QebVasteRegels || boetes.Count() < QebVasteRegels) proef.fout = true;
    proef.schemas += 2;
    divTax.Lees(lezer);
    dochters.Lees(lezer);
    feRab.Lees(lezer);
    proef.schemas += 3;
    apv.Lees(lezer);
    if (!apv.Regel(apv.Count() - 1).IsLeeg()) proef.fout = true;
    ++proef.schemas;
    deelnemingen.Lees(lezer);
    aandeelhouders.Lees(lezer);
    overgang.Lees(lezer);
    buitenBelast.Lees(lezer);
    laag.Lees(lezer);
    objVrij.Lees(lezer);
    controlled.Lees(lezer);
    proef.schemas += 7;
    // The schedules' own computations over what was read: an amount that no
    // integer holds is the range error.
    try {
      // These run only when all schedules were read, as a read error leaves the outer block before
      // this point. A range error skips the remaining computations and is counted, not marked as a
      // fault.
      deelnemingen.Bereken();
      aandeelhouders.Bereken();
      aandeelhouders.Opschonen();
      // Cleaning up may drop rows, but the empty one at the end has to stay.
      if (!aandeelhouders.Regel(aandeelhouders.Count() - 1).IsLeeg()) proef.fout = true;
      buitenBelast.Bereken();
      laag.Bereken();
      objVrij.Bereken();
      // Set before the computation so that it works with a fraction other than zero.
      controlled.BronBreuk = 0.25L;
      controlled.Bereken();
      if (laag.TotEldersBelast < 0) proef.fout = true;
    } catch (const platform::ERangeError&) {
      ++proef.rekenFouten;
    }
  } catch (const platform::EReadError&) {
  } catch (const platform::EListError&) {
    // A TModelB of fewer than three rows.
    if (proef.schemas != 0 || modelB.Count() >= TModelB::Regels) proef.fout = true;
  }
}

// The set as its reset leaves it, in the parts a read fills.
bool IsAlsNaReset(const TQebVariabelen& s) {
  for (int i = 1; i <= 500; ++i)
    if (s.VpArray[i] != 0 || s.VpVjArray[i] != 0) return false;
  // Texts 7 and 8 are left out of the test for empty: 7 is compared with its own start text below,
  // and 8 is not compared at all.
  for (int i = 1; i <= 60; ++i)
    if (i != 7 && i != 8 && s.Strings[i].lengte != 0) return false;
  // The reset state is not all zeros: both head values are -1, the two carry lists have ten rows
  // and Apv has one empty row. Of several arrays a single element is tested for the whole, so a
  // change to the reset may need a change here.
  return s.Strings[7].Str() == "01012021" && s.KopWaarde1 == -1 && s.KopWaarde2 == -1 &&
         s.JaNee[1].lengte == 0 && s.BiljetArray[175] == 0 && s.MemoRegels[QebTaalNL][1][1].lengte == 0 &&
         s.BestuurderEVC[1].Nummer() == 1 && s.InvList->Count() == 0 && s.Innovatiebox->Count() == 0 &&
         s.CarryBackList->Count() == 10 && s.CarryBackList->IsLeeg() && s.CarryForwardFeRabList->Count() == 10 &&
         s.Apv->Count() == 1 && s.Apv->IsLeeg();
}

// The bytes as a return file of this year, read through the file system as
// the import reads one.
void LeesAangifte(const uint8_t* data, size_t grootte, TQebProef& proef) {
  // Reserved for this read unless the caller holds the sets already.
  std::optional<TQebReservering> reservering;
  // Held until the function returns, because the checks at the end still look at QebHuidig. A
  // caller that already holds the sets keeps its reservation and no second one is made.
  if (!QebHuidig.Gereserveerd()) reservering.emplace();
  const char* root = std::getenv("QUILOR_ROOT");
  const std::filesystem::path map = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
  const std::string naam = (map / "fuzz_aangifte").string();
  {
    platform::TMemoryStream bestand;
    bestand.WriteBuffer(data, static_cast<int64_t>(grootte));
    // The extension goes on the saved file only; Lees gets the name without it. The name is fixed,
    // so each input replaces the file of the one before.
    bestand.SaveToFile(naam + ".V22A");
  }
  TQEBReader lezer;
  try {
    // The codes are those of container: 1 read, 0 refused, 2 raised.
    proef.aangifte = lezer.Lees(naam) ? 1 : 0;
  } catch (const platform::Exception&) {
    proef.aangifte = 2;
  }
  const TQebVariabelen& s = QebHuidig;
  if (proef.aangifte != 1) {
    // A raised error comes before any block; a false one keeps what was read.
    if (lezer.LeesFout.empty() || (proef.aangifte == 2 && !IsAlsNaReset(s))) proef.fout = true;
    return;
  }
  if (lezer.Size() != 0) proef.fout = true;
  const std::string fiscaal = s.Strings[4].Str();
  // The text must be empty or consist of nine or more digits: "123456789" passes, while "12345678"
  // and "12345678A" are faults.
  if (!fiscaal.empty() && (fiscaal.size() < 9 || fiscaal.find_first_not_of("0123456789") != std::string::npos))
    proef.fout = true;
  // These lists must have at least ten rows, however few the file held.
  if (s.CarryBackList->Count() < 10 || s.CFDochterList->Count() < 10 || s.CFMoederList->Count() < 10)
    proef.fout = true;
  // The row amounts must be zero after a read, whatever the file held for them.
  for (int i = 0; i < s.Innovatiebox->Count(); ++i)
    if (s.Innovatiebox->Regel(i).Bedrag != 0) proef.fout = true;
}

}  // namespace

TQebProef LeesQebProef(const uint8_t* data, size_t grootte) {
  TQebProef proef;
  // Each step starts at the first byte with readers of its own, so one that fails does not keep
  // the next from running. No step sets fout back to false, so a single fault in any of them
  // reaches the caller.
  LeesWaarden(data, grootte, proef);
  LeesBestand(data, grootte, proef);
  LeesSchemas(data, grootte, proef);
  LeesAangifte(data, grootte, proef);
  return proef;
}
