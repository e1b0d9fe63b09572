#include "fuzz/DravImportProef.h"

#include <cstdlib>
#include <memory>

#include "import/DravImpStream.h"
#include "import/DravNaarKlant.h"
#include "import/DravPosten.h"
#include "platform/Exceptions.h"
#include "platform/MessageDlg.h"

namespace {

// The areas are zeroed when a read fails.
bool IsGewist(const TDravGebieden& g) {
  std::unique_ptr<TDravGebieden> nul = std::make_unique<TDravGebieden>();
  nul->WisAlles();
  auto gelijk = [](const auto& a, const auto& b) { return a == b; };
  const TDravMetgezel& m = g.Metgezel;
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < DravAantalPersoonItems; ++i)
      if (g.ImportBuffer[p].Items[i].lengte != 0) return false;
  return g.DravPartnerIndicatie == 0 && gelijk(g.PostenDitJaar.Waarden, nul->PostenDitJaar.Waarden) &&
         gelijk(g.PostenVorigJaar.Waarden, nul->PostenVorigJaar.Waarden) && gelijk(g.Blok1048, nul->Blok1048) &&
         gelijk(m.Bedragen, nul->Metgezel.Bedragen) && gelijk(m.Blok1013, nul->Metgezel.Blok1013) &&
         gelijk(m.Blok1014, nul->Metgezel.Blok1014);
}

size_t AantalMeldingen() {
  return platform::MeldingTest::Actief() ? platform::MeldingTest::Getoond().size() : 0;
}

template <class Stroom>
bool Lees(TDravGebieden& g, const uint8_t* data, size_t grootte, TDravProef& proef) {
  size_t voor = AantalMeldingen();
  Stroom s(g);
  if (grootte) s.WriteBuffer(data, static_cast<int64_t>(grootte));
  proef.gelezen = s.ReadAll();
  proef.gemeld = AantalMeldingen() > voor;
  // A failed read says so, and a successful one says nothing.
  if (proef.gelezen == proef.gemeld) std::abort();
  return proef.gelezen;
}

// One mapping: an error it raises leaves the record as it was.
template <class F>
void Breng(TKadRecord& klant, TDravProef& proef, F&& mapping) {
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
  auto g = std::make_unique<TDravGebieden>();
  if (!Lees<TDravImpStream>(*g, data, grootte, proef) && !IsGewist(*g)) std::abort();
  return proef;
}

TDravProef LeesDravMetgezelProef(const uint8_t* data, size_t grootte) {
  TDravProef proef;
  auto g = std::make_unique<TDravGebieden>();
  g->WisAlles();
  if (!Lees<TDravImpVjStream>(*g, data, grootte, proef) && !IsGewist(*g)) std::abort();
  return proef;
}

TDravProef DravImportProef(const uint8_t* data, size_t grootte) {
  TDravProef proef;
  if (grootte < 4) return proef;
  size_t lengte = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8 |
                  static_cast<size_t>(data[2]) << 16 | static_cast<size_t>(data[3]) << 24;
  data += 4;
  grootte -= 4;
  if (lengte > grootte) lengte = grootte;
  auto g = std::make_unique<TDravGebieden>();
  if (!Lees<TDravImpStream>(*g, data, lengte, proef)) return proef;
  TDravProef metgezel;
  Lees<TDravImpVjStream>(*g, data + lengte, grootte - lengte, metgezel);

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
  DravKolom = 0;
  proef.klantGewijzigd = !(*klant == leeg);
  return proef;
}
