// The savings calculator: begin capital, monthly saving, effective yearly
// rate, term in months and end capital of a savings plan with monthly
// deposits; four are given and the chosen fifth is computed. Also the end
// capital corrected for a yearly inflation. One data set for the run.
#pragma once
#include <cstdint>
#include <functional>

// The item to compute.
enum TSpaarItem : int32_t { siBeginkapitaal = 0, siEindkapitaal = 1, siSpaarbedrag = 2, siRente = 3, siLooptijd = 4 };

struct TSpaarGegevens {
  // On screen.
  int32_t Beginkapitaal = 0;
  int32_t Spaarbedrag = 0;
  int32_t Eindkapitaal = 0;
  int32_t EindkapitaalGecorrigeerd = 0;
  long double Rente = 0;     // percent a year
  long double Inflatie = 0;  // percent a year
  int32_t Looptijd = 0;      // months
  // Working values, copied from the whole euros at the start of each computation.
  long double WerkBegin = 0;
  long double WerkEind = 0;
  long double WerkSpaar = 0;
  int32_t TeBerekenen = siEindkapitaal;
  bool Bezig = false;
  // The outcome of the last computation: the chosen item could be computed;
  // the corrected end capital could be rounded.
  bool Berekenbaar = true;
  bool CorrectieBerekenbaar = true;
};

extern TSpaarGegevens SpaarGegevens;

// The monthly growth factor of a yearly rate in percent; a rate of 0 or less
// is the inverse of the factor of its opposite.
long double MaandFactor(long double rente);

// The closed computations on the working values: the end capital into
// WerkEind, the begin capital into WerkBegin, the term into Looptijd (Ok false,
// and the term 0 when it reaches 1000 months, when the monthly saving is 0).
void BerekenEindkapitaal();
void BerekenBeginkapitaal();
void BerekenLooptijd(bool& ok);

// Searches x in [laag, hoog] with f(x) within yTolerantie of doel by halving;
// ok false and 0 when doel does not lie between f(laag) and f(hoog).
long double Bisectie(const std::function<long double(long double)>& functie, bool& ok, long double doel,
                     long double laag, long double hoog, long double xTolerantie, long double yTolerantie);
// The end capital with the argument as monthly saving or rate (stored as such).
long double EindkapitaalBijSpaarbedrag(long double spaarbedrag);
long double EindkapitaalBijRente(long double rente);

// Computes the chosen item from the on-screen values, then the inflation
// correction; sets Berekenbaar and CorrectieBerekenbaar. Nothing while busy.
void BerekenSparen();
// The corrected end capital from the working end capital.
void Inflatiecorrectie();
