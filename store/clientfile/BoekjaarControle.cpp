/*
 * Tests a company's book year and collects the error codes in a set. Both the extension and the VA
 * check go through ControleerBoekjaar, which empties the set first, so code 34 can only be added
 * after it. The basic tests there stop at the first failure, while the range and year tests behind
 * them can add several codes together. Dates are compared as day values, with the outer limits
 * taken from BoekjaarSoorten.
 */
#include "store/clientfile/BoekjaarControle.h"

#include <exception>

#include "framework/core/Datum.h"
#include "platform/core/DatumTijd.h"
#include "platform/core/ShortString.h"

namespace {

constexpr TBoekjaarSoort BoekjaarSoorten[] = {
    {false, "uitstel", "01012021", "31102023"},
    {true, "VA-VpB", "01012022", "30122024"},
};

// The year of the extension request's book year, and the last begin of a VA book year.
constexpr int32_t UitstelBoekjaar = 2021;
constexpr const char* LaatsteBeginVaVpb = "31122022";
// 1 January 2000: an earlier begin or end is filled in wrongly.
constexpr TDateTime VroegsteDatum = 36526;

TDateTime Waarde(const std::string& ddmmyyyy) { return StrNaarDatumTijd(ddmmyyyy, ""); }

// False when the text is no date.
bool LeesDatum(const std::string& tekst, TDateTime& waarde) {
  try {
    waarde = StrNaarDatumTijd(tekst, "");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

int32_t Jaar(TDateTime d) {
  int j, m, dag;
  platform::DecodeDate(d, j, m, dag);
  return j;
}
int32_t Maand(TDateTime d) {
  int j, m, dag;
  platform::DecodeDate(d, j, m, dag);
  return m;
}

// The day and month of the begin (29 February as 1 March) two years on, minus two days.
TDateTime Grens(TDateTime begin) {
  int j, m, d;
  platform::DecodeDate(begin, j, m, d);
  // The year two after a leap year is no leap year, so 29 February has no counterpart there to
  // encode.
  if (m == 2 && d == 29) {
    m = 3;
    d = 1;
  }
  // The last end allowed: a begin of 01012021 gives 01012023 less two days, 30122022, so an end on
  // 31122022 gets code 28.
  return platform::EncodeDate(j + 2, m, d) - 2;
}

}  // namespace

const TBoekjaarSoort& BoekjaarSoortVan(bool vaVpb) { return BoekjaarSoorten[vaVpb ? 1 : 0]; }

void ControleerBoekjaar(const std::string& begin, const std::string& einde, bool apartRegels, bool vaVpb,
                        TUitstelFoutSet& fouten) {
  fouten.Wis();
  if (begin.empty() || einde.empty()) {
    fouten.Voeg(25);
    return;
  }
  TDateTime b = 0, e = 0;
  if (!LeesDatum(begin, b) || b < VroegsteDatum) {
    fouten.Voeg(19);
    return;
  }
  if (!LeesDatum(einde, e) || e < VroegsteDatum) {
    fouten.Voeg(20);
    return;
  }
  if (e < b) {
    fouten.Voeg(26);
    return;
  }
  if (Grens(b) < e) {
    fouten.Voeg(28);
    return;
  }
  const TBoekjaarSoort& soort = BoekjaarSoortVan(vaVpb);
  const bool buitenBereik = b < Waarde(soort.eersteBegin) || e > Waarde(soort.laatsteEinde);
  if (vaVpb) {
    if (buitenBereik) fouten.Voeg(27);
    // A separate limit on the begin: 01012023 to 31122023 lies within the VA range, so it gets no
    // 27, but it starts too late and gets 19.
    if (b > Waarde(LaatsteBeginVaVpb)) fouten.Voeg(19);
    return;
  }
  if (apartRegels) {
    if (Jaar(e) == UitstelBoekjaar + 1 && Maand(e) == 12) fouten.Voeg(22);
    if (Jaar(e) == UitstelBoekjaar && Maand(e) != 12) fouten.Voeg(23);
  }
  if (buitenBereik) fouten.Voeg(27);
  // A begin in 2020 also lies before eersteBegin, so it gets 27 and 14 together; a begin in 2022
  // gets 16.
  if (Jaar(b) == UitstelBoekjaar - 1)
    fouten.Voeg(14);
  else if (Jaar(b) != UitstelBoekjaar)
    fouten.Voeg(16);
}

void ControleerBoekjaarUitstelVpb(const TKadConstView& record, bool controle, TUitstelFoutSet& fouten) {
  const bool apart = controle && platform::LeesShortString(record.Data() + ApartRegelsOffset, 1) == "j" &&
                     record.UitstelRegeling() == "e";
  ControleerBoekjaar(record.BoekjaarBegin(), record.BoekjaarEinde(), apart, false, fouten);
}

void ControleerBoekjaarVaVpb(TUitstelFoutSet& fouten) { ControleerBoekjaarVaVpb(Kad, fouten); }

void ControleerBoekjaarVaVpb(const TKadConstView& k, TUitstelFoutSet& fouten) {
  ControleerBoekjaar(k.VaBoekjaarBegin(), k.VaBoekjaarEinde(), false, true, fouten);
  if (k.VaKeuze(5056) == "j") return;
  const std::string vaBegin = k.VaBoekjaarBegin();
  const std::string einde = k.BoekjaarEinde();
  if (vaBegin.empty() || einde.empty()) return;
  std::string volgende;
  try {
    volgende = VolgendeDag(einde);
  } catch (const std::exception&) {
    // An extension book year that ends on no date cannot connect.
  }
  // After a failure volgende is still empty and never equals the filled vaBegin, so code 34
  // follows.
  if (vaBegin != volgende) fouten.Voeg(34);
}
