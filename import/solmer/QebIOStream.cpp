/*
 * Turns the body of a stored tax return into a TQebVariabelen set: this year's into QebHuidig,
 * last year's into QebVorig and from there into QebHuidig. StreamInhoud picks the route by
 * VorigJaarModus and checks the version and the header amounts; LeesBlokken then walks the blocks
 * and hands the schedule lists to LeesSchemas. Reading is sequential, so the order of the calls
 * and the version gates are the file format itself: a field skipped or added shifts what follows
 * it. LeesFout carries the reason of a failure from the innermost step out to the caller.
 */
#include "import/solmer/QebIOStream.h"

#include <cmath>
#include <exception>
#include <limits>
#include <type_traits>
#include <utility>

#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "import/solmer/QebAandeelhouders.h"
#include "import/solmer/QebAfgezonderdParticulierVermogen.h"
#include "import/solmer/QebBuitenlandseBelasting.h"
#include "import/solmer/QebBuitenlandseResultaten.h"
#include "import/solmer/QebDeelnemingen.h"
#include "import/solmer/QebDividendbelasting.h"
#include "import/solmer/QebHoudsteractiviteiten.h"
#include "import/solmer/QebInnovatiebox.h"
#include "import/solmer/QebInvesteringen.h"
#include "import/solmer/QebKostenLijsten.h"
#include "import/solmer/QebVariabelen.h"
#include "import/solmer/QebVerliesverrekening.h"
#include "import/solmer/QebVorigJaar.h"
#include "import/solmer/QebWillekeurigeAfschrijving.h"
#include "import/solmer/QebZeescheepvaart.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/Stream.h"

namespace {

// A header amount as an integer, rounded to the nearest (halves to the even
// number). A value that no 32-bit integer holds, and NaN, raise a range error.
int32_t KopWaardeUit(long double x) {
  // Floor rounds down below zero too, so the remainder is 0 or more for either sign: 2.5 stays 2,
  // 3.5 becomes 4, and -2.5 floors to -3, which is odd, and goes up to -2.
  long double r = std::floor(x);
  const long double rest = x - r;
  if (rest > 0.5L || (rest == 0.5L && std::fmod(r, 2.0L) != 0)) r += 1;
  // The range test is negated as a whole because a comparison with NaN is false; two separate "too
  // small" and "too large" tests would let NaN through to the cast, where the result is undefined.
  if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
    throw platform::ERangeError("Kopwaarde buiten bereik");
  return static_cast<int32_t>(r);
}

// The four loss lists: emptied before the first three are read, and
// afterwards without empty rows and filled up to 10.
template <class L>
void VulVerliesLijst(L& lijst) {
  lijst.VerwijderLegeRegels();
  lijst.VulAan();
}

// The tail of last year's lists: the loss lists emptied and read by their
// gates, and only the first three then filled up to 10.
bool LeesVerliesLijstenVorigJaar(TQebVariabelen& s, TQebReader& lezer) {
  const int32_t v = lezer.BestandVersie;
  // The clears stand outside the version gates, so a list that the file is too old to hold starts
  // empty instead of keeping rows from the reset.
  s.CarryBackList->Clear();
  s.CFDochterList->Clear();
  s.CFMoederList->Clear();
  if (v >= 2015002) {
    if (!s.CarryBackList->Lees(lezer)) return false;
    if (!s.CFDochterList->Lees(lezer)) return false;
    if (!s.CFMoederList->Lees(lezer)) return false;
  }
  s.CarryForwardFeRabList->Clear();
  if (v >= 2020001) {
    if (!s.BuitControlled->Lees(lezer)) return false;
    if (!s.CarryForwardFeRabList->Lees(lezer)) return false;
  }
  s.Apv->Clear();
  if (v >= 2021001) {
    s.Apv.Maak();
    if (!s.Apv->Lees(lezer)) return false;
  }
  VulVerliesLijst(*s.CarryBackList);
  VulVerliesLijst(*s.CFDochterList);
  VulVerliesLijst(*s.CFMoederList);
  return true;
}

}  // namespace

TQEB_IOStream::TQEB_IOStream(const std::string& prefix, const std::string& jaardeel, TLeesExtra onLeesExtra)
    : TQEB_IOBase(prefix, jaardeel, std::move(onLeesExtra)) {
  // ControleerVersie compares the file's version with this one and refuses a newer file.
  EigenVersie = Versie;
}

bool TQEB_IOStream::Lees(const std::string& naam) {
  QebHuidig.Reset();
  LeesFout.clear();
  // A failed read leaves what was read up to the failure; the blocks not
  // reached stay as the reset left them.
  bool gelukt = false;
  try {
    gelukt = LeesBestand(naam);
  } catch (const std::exception& e) {
    // The reason is stored and the exception still passes on, so a caller that catches it finds
    // the same text in LeesFout.
    LeesFout = e.what();
    throw;
  }
  // LeesAantal, Sectie and LeesBlokken leave a more exact reason; this general text is for a
  // failure that set none.
  if (!gelukt && LeesFout.empty()) LeesFout = "Geen leesbaar aangiftebestand: " + naam;
  return gelukt;
}

// A version is the year times 1000 plus a serial number: 2021003 / 1000 gives 2021. The test for a
// newer file comes first, so 2023001 asks for an update instead of reporting a wrong year.
void TQEB_IOStream::ControleerVersie(int32_t jaar) const {
  if (EigenVersie < BestandVersie) throw platform::Exception("Er is een update nodig om de gegevens te lezen");
  if (BestandVersie <= 0) throw platform::Exception("Bestand formaat is niet bekend");
  if (BestandVersie / 1000 != jaar)
    throw platform::Exception("Fout. Data is van het jaar " + IntNaarStr(BestandVersie / 1000) + " en niet van " +
                              IntNaarStr(jaar));
}

// The header's two values are this year's, also from last year's file; one
// that no 32-bit integer holds raises, as the prechecks do.
void TQEB_IOStream::ZetKopWaarden() {
  // Both amounts are converted before either is stored, so a range error in the second leaves the
  // first unchanged as well.
  const int32_t eerste = KopWaardeUit(Kop.Bedrag[9]);
  const int32_t tweede = KopWaardeUit(Kop.Bedrag[8]);
  QebHuidig.KopWaarde1 = eerste;
  QebHuidig.KopWaarde2 = tweede;
}

bool TQEB_IOStream::StreamInhoudVorigJaar() {
  // The prechecks stay outside the try: their exceptions reach the caller, while an error inside
  // the blocks becomes false with a message through MeldFout.
  ControleerVersie(VorigJaar);
  ZetKopWaarden();
  bool gelezen = false;
  try {
    gelezen = LeesBlokken(QebVorig, true);
    if (!gelezen && LeesFout.empty()) LeesFout = "Bijlage niet gelezen";
  } catch (const std::exception& e) {
    LeesFout = e.what();
  }
  if (gelezen) return true;
  MeldFout("General error reading: " + LeesFout);
  return false;
}

bool TQEB_IOStream::StreamInhoud() {
  if (VorigJaarModus) return StreamInhoudVorigJaar();
  ControleerVersie(Jaar);
  ZetKopWaarden();
  try {
    return LeesBlokken(QebHuidig, false);
  } catch (const std::exception& e) {
    LeesFout = e.what();
    return false;
  }
}

bool TQEB_IOStream::LeesVorigJaar(const std::string& naam, bool alleenTeksten, long double factor) {
  // Stored before the file is looked for, so the caller's factor is kept even when the file is
  // missing.
  Factor = factor;
  Clear();
  LeesFout.clear();
  const std::string pad = platform::ZoekZonderHoofdletters(naam);
  if (!platform::BestaatBestand(pad)) {
    LeesFout = "Bestand niet gevonden: " + naam;
    return false;
  }
  const long double bewaard = Factor;
  // Factor stays 0, no conversion, until the guard below puts it back at the end of this method.
  // The read and the carry-over at the end therefore both run with 0; a later call of
  // NeemVorigJaarOver uses the restored factor.
  Factor = 0;
  // StreamInhoud tests this mode, so it has to be set before ReadAll; without it the body would be
  // checked against this year and read into QebHuidig.
  VorigJaarModus = true;
  QebHuidig.Reset();
  QebVorig.Reset();
  QebHuidig.Reset();
  // Whatever the outcome: the factor back, the header cleared, the current
  // year's layout again; on failure both sets as their reset left them.
  struct THerstel {
    TQEB_IOStream& s;
    long double factor;
    // Copied when the guard is built, thus after the resets above, and written back after the
    // resets of a failed read.
    std::remove_cvref_t<decltype(*QebHuidig.LaatsteRegel)> laatste = *QebHuidig.LaatsteRegel;
    bool gelukt = false;
    // A destructor does the restoring so that it also runs when ReadAll or the carry-over raises.
    ~THerstel() {
      s.Factor = factor;
      s.Kop = TQebKop{};
      s.VorigJaarModus = false;
      if (gelukt) return;
      QebVorig.Reset();
      QebHuidig.Reset();
      *QebHuidig.LaatsteRegel = laatste;
    }
  } herstel{*this, bewaard};
  try {
    LaadBestandStil(pad);
    if (!ReadAll()) {
      if (LeesFout.empty()) LeesFout = "Geen leesbaar aangiftebestand: " + naam;
      return false;
    }
    SetPosition(0);
    // The guard counts as failed until this assignment, so an exception from the carry-over resets
    // both sets.
    herstel.gelukt = NeemVorigJaarOver(alleenTeksten);
  } catch (const std::exception& e) {
    LeesFout = e.what();
    throw;
  }
  return herstel.gelukt;
}

// Works from the QebVorig already in memory and does not open the file again, so a read by
// LeesVorigJaar must have filled that set first.
bool TQEB_IOStream::NeemVorigJaarOver(bool alleenTeksten) {
  NeemOver(QebVorig, QebHuidig, alleenTeksten, Factor);
  SetPosition(0);
  return true;
}

// The count is written to n even when it is refused, and callers loop up to n, so they must return
// on false before using it as an index bound.
bool TQEB_IOStream::LeesAantal(int32_t& n, int max, const char* blok) {
  VeldAantal(n);
  if (n >= 0 && n <= max) return true;
  LeesFout = std::string("Aantal ") + IntNaarStr(n) + " van " + blok + " buiten 0.." + IntNaarStr(max);
  return false;
}

bool TQEB_IOStream::Sectie(const char* blok) {
  if (VeldSectie()) return true;
  LeesFout = std::string("Sectieteken ontbreekt na ") + blok;
  return false;
}

// Fills the set in file order and stops at the first block that fails, keeping what was read
// before it. The tables are used from index 1, and one n serves the blocks in turn, so each loop
// has to finish before the next count is read.
bool TQEB_IOStream::LeesBlokken(TQebVariabelen& s, bool vorigJaar) {
  const int32_t v = BestandVersie;
  int32_t n = 0;

  AangiftePeriode = 40;
  if (v >= 2009002) VeldInteger(AangiftePeriode);

  if (!LeesAantal(n, 60, "Strings")) return false;
  for (int i = 1; i <= n; ++i) VeldString(s.Strings[i], 40);
  if (!Sectie("Strings")) return false;

  // Normalised after its block is complete, then cut to 40 characters, the length that the strings
  // of this block are read with.
  s.Strings[4] = NormaliseerFiscaalNummer(s.Strings[4].Str()).substr(0, 40);
  if (!LeesAantal(n, 100, "ExtraStrings")) return false;
  for (int i = 1; i <= n; ++i) VeldString(s.ExtraStrings[i], 40);
  if (!Sectie("ExtraStrings")) return false;

  if (!LeesAantal(n, 200, "JaNee")) return false;
  for (int i = 1; i <= n; ++i) VeldJN(s.JaNee[i], "");
  if (!Sectie("JaNee")) return false;

  if (!LeesAantal(n, 500, "VpArray")) return false;
  for (int i = 1; i <= n; ++i) VeldExtended(s.VpArray[i], "");
  if (!Sectie("VpArray")) return false;

  int32_t eerste = 1;
  VeldInteger(eerste);
  if (eerste < 1 || eerste > 500) {
    LeesFout = "Eerste index " + IntNaarStr(eerste) + " van VpVjArray buiten 1..500";
    return false;
  }
  if (!LeesAantal(n, 500, "VpVjArray")) return false;
  // The count acts as the last index here, not as a number of items: a first index of 101 with a
  // count of 120 reads 20 amounts, into 101 to 120. With a first index above the count nothing is
  // read.
  for (int i = eerste; i <= n; ++i) VeldExtended(s.VpVjArray[i], "");
  if (!Sectie("VpVjArray")) return false;

  if (!LeesAantal(n, 150, "GwwArray")) return false;
  for (int i = 1; i <= n; ++i) VeldExtended(s.GwwArray[i], "");
  if (!Sectie("GwwArray")) return false;

  if (!LeesAantal(n, 50, "GwwVjArray")) return false;
  for (int i = 1; i <= n; ++i) VeldExtended(s.GwwVjArray[i], "");
  if (!Sectie("GwwVjArray")) return false;

  if (!LeesAantal(n, 300, "BiljetArray")) return false;
  for (int i = 1; i <= n; ++i) VeldExtended(s.BiljetArray[i], "");
  if (!Sectie("BiljetArray")) return false;

  if (!LeesAantal(n, 99, "InvestTotal")) return false;
  // The amounts lie row by row in the file, three columns to a row, although the table is indexed
  // by column first.
  for (int rij = 1; rij <= n; ++rij)
    for (int kolom = 0; kolom <= 2; ++kolom) VeldExtended(s.InvestTotal[kolom][rij], "");
  if (!Sectie("InvestTotal")) return false;

  if (!LeesAantal(n, 200, "MemoRegels")) return false;
  for (int blok = 1; blok <= n; ++blok) {
    // Each memo block brings its own line count, checked before the lines are read because it
    // bounds the index into the table.
    int32_t regels = 20;
    VeldInteger(regels);
    if (regels < 0 || regels > 20) {
      LeesFout = "Aantal regels " + IntNaarStr(regels) + " van memoblok " + IntNaarStr(blok) + " buiten 0..20";
      return false;
    }
    for (int regel = 1; regel <= regels; ++regel) {
      // Dutch and English lines alternate in the file, so two separate loops per language would
      // mix up the texts.
      VeldString(s.MemoRegels[QebTaalNL][blok][regel], 70);
      VeldString(s.MemoRegels[QebTaalEN][blok][regel], 70);
    }
  }
  if (!Sectie("MemoRegels")) return false;

  if (!LeesSchemas(s, Lezer(), vorigJaar)) {
    if (LeesFout.empty()) LeesFout = "Bijlage niet gelezen";
    return false;
  }
  if (!Sectie("de bijlagen")) return false;

  if (!LeesAantal(n, 60, "EngelsTeksten1")) return false;
  for (int i = 1; i <= n; ++i) VeldString(s.EngelsTeksten1[i], 40);
  if (!Sectie("EngelsTeksten1")) return false;

  if (!LeesAantal(n, 100, "EngelsTeksten2")) return false;
  for (int i = 1; i <= n; ++i) VeldString(s.EngelsTeksten2[i], 40);
  if (!Sectie("EngelsTeksten2")) return false;

  // Left out for last year's set, which is filled here as stored.
  if (!vorigJaar) s.BerekenLaatsteRegels();
  if (!Sectie("de Engelse teksten")) return false;

  if (!LeesAantal(n, 60, "VrijeBijlage")) return false;
  for (int i = 1; i <= n; ++i) VeldString(s.VrijeBijlage[i], 70);
  if (!Sectie("VrijeBijlage")) return false;

  // A record has a presence flag before it, and its bytes follow when the flag is true. An absent
  // record takes no further room in the file and keeps its reset value.
  auto leesRecords = [this, &n](auto& reeks, const char* blok, int max) {
    if (!LeesAantal(n, max, blok)) return false;
    for (int i = 1; i <= n; ++i) {
      bool volgt = false;
      VeldBoolean(volgt);
      if (volgt) VeldBlob(reeks[i].Data(), reeks[i].RecordGrootte);
    }
    return Sectie(blok);
  };
  if (!leesRecords(s.BestuurderEVC, "BestuurderEVC", 39)) return false;
  if (!leesRecords(s.ABEVC, "ABEVC", 20)) return false;
  if (!leesRecords(s.OndEVC, "OndEVC", 20)) return false;

  bool extra = false;
  VeldBoolean(extra);
  // The flag says that more data follows. Without a callback that data stays unread and the body
  // still counts as read.
  if (extra && OnLeesExtra) OnLeesExtra(*this, Lezer());
  return true;
}

// The version gates decide which lists the file holds. A file of version 2014001, for example, has
// Innovatiebox, ObjVrij, WillekList and DivTaxList but not BoeteLijst and NietAfLijst. Reading a
// list outside its gate would consume the bytes of the next one.
bool TQEB_IOStream::LeesSchemas(TQebVariabelen& s, TQebReader& lezer, bool vorigJaar) {
  const int32_t v = lezer.BestandVersie;
  if (!s.InvList->Lees(lezer)) return false;
  if (!s.DesList->Lees(lezer)) return false;
  if (!s.IVJList->Lees(lezer)) return false;
  if (!s.AandeelList->Lees(lezer)) return false;
  if (!s.Deelneming->Lees(lezer)) return false;
  // Last year's body reads four lists into what the reset left of them.
  if (v >= 2011003) {
    if (!vorigJaar) s.Innovatiebox->Clear();
    if (!s.Innovatiebox->Lees(lezer)) return false;
  }
  if (!s.ModelB->Lees(lezer)) return false;
  if (!s.ModelC->Lees(lezer)) return false;
  if (!s.BuitOvergang->Lees(lezer)) return false;
  if (!s.BuitenBelast->Lees(lezer)) return false;
  if (!s.BuitLaag->Lees(lezer)) return false;
  if (v >= 2013003 && !s.ObjVrij->Lees(lezer)) return false;
  if (v >= 2010003) {
    if (!vorigJaar) s.WillekList->Clear();
    if (!s.WillekList->Lees(lezer)) return false;
  }
  if (v >= 2014002) {
    if (!vorigJaar) {
      s.BoeteLijst->Clear();
      s.NietAfLijst->Clear();
    }
    if (!s.BoeteLijst->Lees(lezer)) return false;
    if (!s.NietAfLijst->Lees(lezer)) return false;
  }
  if (v >= 2010004 && !s.DivTaxList->Lees(lezer)) return false;
  // The tails differ in what they clear and fill up, so last year's leaves here, before this
  // year's loss lists are touched.
  if (vorigJaar) return LeesVerliesLijstenVorigJaar(s, lezer);
  if (v >= 2015002) {
    s.CarryBackList->Clear();
    s.CFDochterList->Clear();
    s.CFMoederList->Clear();
    s.CarryForwardFeRabList->Clear();
    if (!s.CarryBackList->Lees(lezer)) return false;
    if (!s.CFDochterList->Lees(lezer)) return false;
    if (!s.CFMoederList->Lees(lezer)) return false;
  }
  // Outside the gate on purpose of the layout: files before 2015002 bring no loss rows, and their
  // lists are filled up as well.
  VulVerliesLijst(*s.CarryBackList);
  VulVerliesLijst(*s.CFDochterList);
  VulVerliesLijst(*s.CFMoederList);
  VulVerliesLijst(*s.CarryForwardFeRabList);
  if (v >= 2020001) {
    if (!s.BuitControlled->Lees(lezer)) return false;
    if (!s.CarryForwardFeRabList->Lees(lezer)) return false;
  }
  if (v >= 2021001) {
    s.Apv.Maak();
    if (!s.Apv->Lees(lezer)) return false;
  }
  return true;
}
