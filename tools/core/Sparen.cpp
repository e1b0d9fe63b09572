/*
 * Solves a savings plan on the global SpaarGegevens. BerekenSparen copies the whole euros into
 * working values, solves the chosen item by running the months forwards or backwards, counting
 * them or bisecting, and then corrects the end capital for inflation. The functions handed to
 * Bisectie write their argument into the data set, so a search leaves a trial value there that the
 * caller must replace.
 */
#include "tools/core/Sparen.h"

#include <cmath>

#include "framework/core/Afronding.h"

TSpaarGegevens SpaarGegevens;

namespace {

// Ends the month loops early when the capital explodes; such a value is far outside int32_t.
constexpr long double Grens = 1e100L;

// The end capital after the term from the working begin capital and saving.
long double EindNaLooptijd() {
  const TSpaarGegevens& g = SpaarGegevens;
  const long double f = MaandFactor(g.Rente);
  long double k = g.WerkBegin;
  // Interest comes first, then the deposit: 1000 with factor 1.01 and saving 100 gives 1110, then
  // 1221.1.
  for (int32_t i = 0; i < g.Looptijd && std::fabs(k) <= Grens; ++i) k = k * f + g.WerkSpaar;
  return k;
}

bool LigtTussen(long double x, long double a, long double b) { return (a <= x && x <= b) || (b <= x && x <= a); }

// The whole euros of a computed amount; false on Afronden's range error.
bool RondAf(long double x, int32_t& uit) {
  uit = Afronden(x);
  return RekenFout == 0;
}

}  // namespace

long double MaandFactor(long double rente) {
  // The twelfth root of the yearly factor: 12 percent gives 1.00949, and -12 its inverse 0.99060.
  // Both branches keep the logarithm's argument at 1 or more, so even -100, the lower bound of the
  // rate search, stays computable.
  if (rente > 0) return std::exp(std::log(1 + rente / 100) / 12);
  return 1 / std::exp(std::log(1 - rente / 100) / 12);
}

void BerekenEindkapitaal() { SpaarGegevens.WerkEind = EindNaLooptijd(); }

void BerekenBeginkapitaal() {
  TSpaarGegevens& g = SpaarGegevens;
  const long double f = MaandFactor(g.Rente);
  long double k = g.WerkEind;
  // Undoes one month of EindNaLooptijd in reverse order: 1221.1 becomes 1110, then 1000.
  for (int32_t i = 0; i < g.Looptijd && std::fabs(k) <= Grens; ++i) k = (k - g.WerkSpaar) / f;
  g.WerkBegin = k;
}

void BerekenLooptijd(bool& ok) {
  TSpaarGegevens& g = SpaarGegevens;
  ok = true;
  int32_t n = 0;
  long double k = g.WerkBegin;
  const long double f = MaandFactor(g.Rente);
  if (g.WerkSpaar > 0) {
    // Counts to the first month that comes within half a euro of the target or passes it: from
    // 1000 to 1250 with saving 100 at rate 0 takes 3. The limit ends a search that does not get
    // there.
    while (g.WerkEind > k + 0.5L && n < 1000) {
      k = k * f + g.WerkSpaar;
      ++n;
    }
  } else if (g.WerkSpaar < 0) {
    while (g.WerkEind < k - 0.5L && n < 1000) {
      k = k * f + g.WerkSpaar;
      ++n;
    }
  } else {
    ok = false;
  }
  if (n >= 1000) {
    ok = false;
    n = 0;
  }
  g.Looptijd = n;
}

long double Bisectie(const std::function<long double(long double)>& functie, bool& ok, long double doel,
                     long double laag, long double hoog, long double xTolerantie, long double yTolerantie) {
  ok = true;
  long double fLaag = functie(laag);
  if (std::fabs(fLaag - doel) <= yTolerantie) return laag;
  const long double fHoog = functie(hoog);
  if (std::fabs(fHoog - doel) <= yTolerantie) return hoog;
  if (!LigtTussen(doel, fLaag, fHoog)) {
    ok = false;
    return 0;
  }
  while (std::fabs(laag - hoog) > xTolerantie) {
    const long double midden = (laag + hoog) / 2;
    const long double fMidden = functie(midden);
    if (std::fabs(fMidden - doel) <= yTolerantie) return midden;
    // Only the value at the low end is kept for this test, so fLaag must move along with laag.
    if (LigtTussen(doel, fLaag, fMidden)) {
      hoog = midden;
    } else {
      laag = midden;
      fLaag = fMidden;
    }
  }
  // The interval is narrow enough; ok stays true even when the value here is not within
  // yTolerantie.
  return (laag + hoog) / 2;
}

long double EindkapitaalBijSpaarbedrag(long double spaarbedrag) {
  SpaarGegevens.WerkSpaar = spaarbedrag;
  return EindNaLooptijd();
}

long double EindkapitaalBijRente(long double rente) {
  SpaarGegevens.Rente = rente;
  return EindNaLooptijd();
}

void Inflatiecorrectie() {
  TSpaarGegevens& g = SpaarGegevens;
  // 12 months at 2 percent give 1 / 1.02 = 0.98039, so 1000 becomes 980.
  const long double factor = std::exp(std::log(1 / MaandFactor(g.Inflatie)) * g.Looptijd);
  g.CorrectieBerekenbaar = RondAf(factor * g.WerkEind, g.EindkapitaalGecorrigeerd);
}

void BerekenSparen() {
  TSpaarGegevens& g = SpaarGegevens;
  if (g.Bezig) return;
  g.Bezig = true;
  // Clears the busy flag however the function is left, also by an exception.
  struct Vrij {
    ~Vrij() { SpaarGegevens.Bezig = false; }
  } vrij;
  g.WerkBegin = g.Beginkapitaal;
  g.WerkEind = g.Eindkapitaal;
  g.WerkSpaar = g.Spaarbedrag;
  bool ok = false;
  switch (g.TeBerekenen) {
    case siBeginkapitaal:
      BerekenBeginkapitaal();
      ok = RondAf(g.WerkBegin, g.Beginkapitaal);
      break;
    case siEindkapitaal:
      BerekenEindkapitaal();
      ok = RondAf(g.WerkEind, g.Eindkapitaal);
      break;
    case siSpaarbedrag: {
      g.Spaarbedrag = 0;
      if (g.Looptijd >= 1) {
        const long double s = Bisectie(EindkapitaalBijSpaarbedrag, ok, g.WerkEind, -100000, 100000, 0.5L, 0.5L);
        // Replaces the last trial value that the search left in WerkSpaar.
        g.WerkSpaar = ok ? s : 0;
        if (ok) ok = RondAf(s, g.Spaarbedrag);
      }
      break;
    }
    case siRente: {
      // In these cases the rate has nothing to work on: no term, no money, or one deposit made at
      // the end of the only month. ok then stays false.
      const bool zonderZoeken = g.Looptijd == 0 ||
                                (std::fabs(g.WerkSpaar) < 0.4L && std::fabs(g.WerkBegin) < 0.4L) ||
                                (std::fabs(g.WerkBegin) < 0.4L && g.Looptijd == 1);
      if (zonderZoeken) {
        g.Rente = 0;
      } else {
        const long double r = Bisectie(EindkapitaalBijRente, ok, g.WerkEind, -100, 100, 0.05L, 0.5L);
        g.Rente = r;
      }
      break;
    }
    case siLooptijd:
      BerekenLooptijd(ok);
      break;
    default:
      ok = true;
      break;
  }
  g.Berekenbaar = ok;
  Inflatiecorrectie();
}
