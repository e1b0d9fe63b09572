/*
 * Runs input bytes through the Dravik stream readers and the mapping into a client record, and
 * aborts the process when one of them breaks its promise. All entry points read into one areas
 * object that outlives the call, so each input meets what the last one left. Lees performs a read
 * and checks that result and messages agree, IsGewist checks that a failed read left zeroed areas,
 * and Breng checks that a mapping that raised changed nothing.
 */
#include "fuzz/DravImportProef.h"

#include <cstdlib>
#include <memory>

#include "import/dravik/DravImpStream.h"
#include "import/dravik/DravNaarKlant.h"
#include "framework/core/Terugkoppeling.h"
#include "import/dravik/DravPosten.h"
#include "platform/core/Exceptions.h"

namespace {

// The areas are zeroed when a read fails.
const TDravGebieden& NulGebieden() {
  static const std::unique_ptr<TDravGebieden> nul = [] {
    auto g = std::make_unique<TDravGebieden>();
    g->WisAlles();
    return g;
  }();
  return *nul;
}

// One areas object for every input, so that a read also shows it starts from
// zeroed areas after any earlier one.
TDravGebieden& GebruikteGebieden() {
  static const std::unique_ptr<TDravGebieden> g = std::make_unique<TDravGebieden>();
  return *g;
}

bool IsGewist(const TDravGebieden& g) {
  // Texts are compared by length alone, so characters left behind a zero length do not count as a
  // difference; the number blocks are compared by value with the zeroed set.
  const TDravGebieden* nul = &NulGebieden();
  const TDravMetgezel& m = g.Metgezel;
  for (int p = 0; p < 2; ++p) {
    for (const auto& item : g.ImportBuffer[p].Items)
      if (item.lengte != 0) return false;
    for (const auto& code : g.DravPersoonCodes[p])
      if (code.lengte != 0) return false;
  }
  for (const auto& code : g.DravAangifteCodes)
    if (code.lengte != 0) return false;
  return g.DravPartnerIndicatie == 0 && g.Integer1 == 0 && g.PaarIntegers == nul->PaarIntegers &&
         g.PostenDitJaar.Waarden == nul->PostenDitJaar.Waarden &&
         g.PostenVorigJaar.Waarden == nul->PostenVorigJaar.Waarden && g.Blok1032 == nul->Blok1032 &&
         g.Blok1029 == nul->Blok1029 && g.Blok1048 == nul->Blok1048 && m.Bedragen == nul->Metgezel.Bedragen &&
         m.Verdeling.Bedrag == nul->Metgezel.Verdeling.Bedrag &&
         m.Verdeling.Percentage == nul->Metgezel.Verdeling.Percentage && m.Blok1013 == nul->Metgezel.Blok1013 &&
         m.Blok1014 == nul->Metgezel.Blok1014;
}

// Counts the messages of one read, each answered with OK, in place of the
// feedback service that was there.
class TMeldingTeller : public TTerugkoppeling {
 public:
  // Installs itself and keeps the service it replaced, so that the destructor puts that one back
  // on every way out, also when a read throws. Copying is barred because the destructor of a copy
  // would put it back a second time.
  TMeldingTeller() : vorige_(ZetTerugkoppeling(this)) {}
  ~TMeldingTeller() override { ZetTerugkoppeling(vorige_); }
  TMeldingTeller(const TMeldingTeller&) = delete;
  TMeldingTeller& operator=(const TMeldingTeller&) = delete;
  size_t aantal = 0;
  void BezigBegin() override {}
  void BezigEinde() override {}
  void HoudLevend() override {}
  void VoortgangBegin(const std::string&, int32_t, bool) override {}
  void VoortgangPositie(int32_t) override {}
  void VoortgangEinde() override {}
  int Melding(const std::string&, platform::TMsgDlgType, platform::TMsgDlgButtons, int) override {
    ++aantal;
    return platform::mrOk;
  }

 private:
  TTerugkoppeling* vorige_;
};

template <class Stroom>
bool Lees(TDravGebieden& g, const uint8_t* data, size_t grootte, TDravProef& proef) {
  // Declared before the stream, so it is destroyed after it and keeps counting until the stream is
  // gone.
  TMeldingTeller teller;
  Stroom s(g);
  if (grootte) s.WriteBuffer(data, static_cast<int64_t>(grootte));
  proef.gelezen = s.ReadAll();
  proef.gemeld = teller.aantal > 0;
  proef.meldingen += static_cast<int>(teller.aantal);
  // A failed read says so, and a successful one says nothing.
  if (proef.gelezen == proef.gemeld) std::abort();
  return proef.gelezen;
}

// One mapping: an error it raises leaves the record as it was.
template <class F>
void Breng(TKadRecord& klant, TDravProef& proef, F&& mapping) {
  // The copy is taken before each mapping, as the comparison after an error needs the earlier
  // state. Only platform::Exception is caught; another kind of exception goes on to the caller.
  TKadRecord voor = klant;
  try {
    mapping();
  } catch (const platform::Exception&) {
    proef.rekenfout = true;
    if (!(klant == voor)) std::abort();
  }
}

}  // namespace

TDravProef LeesDravHoofdProef(const uint8_t* data, size_t grootte) {
  TDravProef proef;
  TDravGebieden& g = GebruikteGebieden();
  // The areas are not cleared first: they may still hold an earlier input, so a failed read passes
  // only when the read itself left them zeroed.
  if (!Lees<TDravImpStream>(g, data, grootte, proef) && !IsGewist(g)) std::abort();
  return proef;
}

TDravProef LeesDravMetgezelProef(const uint8_t* data, size_t grootte) {
  TDravProef proef;
  TDravGebieden& g = GebruikteGebieden();
  // Cleared here, unlike for the main file, so that the companion read does not start on the data
  // of an earlier input.
  g.WisAlles();
  if (!Lees<TDravImpVjStream>(g, data, grootte, proef) && !IsGewist(g)) std::abort();
  return proef;
}

TDravProef DravImportProef(const uint8_t* data, size_t grootte) {
  TDravProef proef;
  if (grootte < 4) return proef;
  // The low byte comes first: bytes 5, 1, 0, 0 give 5 + 1 * 256 = 261. A length beyond the input
  // is cut to what is there, so with 100 bytes left the main file gets all 100 and the companion
  // file is empty.
  size_t lengte = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8 |
                  static_cast<size_t>(data[2]) << 16 | static_cast<size_t>(data[3]) << 24;
  data += 4;
  grootte -= 4;
  if (lengte > grootte) lengte = grootte;
  TDravGebieden* g = &GebruikteGebieden();
  if (!Lees<TDravImpStream>(*g, data, lengte, proef)) return proef;
  // The companion's outcome goes into a record of its own that is not returned, and the mapping
  // below runs even when this read fails.
  TDravProef metgezel;
  Lees<TDravImpVjStream>(*g, data + lengte, grootte - lengte, metgezel);

  // One record takes all mappings in turn, so a later one works on what the earlier ones wrote,
  // and klantGewijzigd compares the end result with a fresh record.
  auto klant = std::make_unique<TKadRecord>();
  const TKadRecord leeg;
  for (const char* jaar : {"1", "2"}) {
    for (int32_t kolom = 0; kolom < DravPostKolommen; ++kolom) {
      DravKolom = kolom;
      for (int32_t p = 0; p < 2; ++p) {
        Breng(*klant, proef, [&] { DravAangifteNaarKlant(*klant, *g, p, jaar); });
        Breng(*klant, proef, [&] { DravAanvullendePosten(*klant, *g, p, jaar); });
        Breng(*klant, proef, [&] { DravSchattingNaarKlant(*klant, *g, p); });
      }
    }
  }
  // The column is shared state outside this function; without this the next input would start at
  // the last column.
  DravKolom = 0;
  proef.klantGewijzigd = !(*klant == leeg);
  return proef;
}
