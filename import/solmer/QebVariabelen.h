// The corporate-tax variable sets: the values of an imported return by item
// number. QebHuidig holds the current-year return, QebVorig the previous
// year's; the Solmer readers fill them, the computation and the import driver
// read them. The Solmer import job reserves both around its run
// (TQebReservering) and releases them at its end.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "import/solmer/QebEvcRecords.h"
#include "import/solmer/QebReeks.h"
#include "import/solmer/QebSchemaPlek.h"
#include "platform/core/ShortString.h"

// The schedule classes, each in its own header.
class TInvList;
class TDesList;
class TIVJList;
class TAandeelList;
class TDeelneming;
class TInnovatiebox;
class TModelB;
class TModelC;
class TBuitOvergang;
class TBuitenBelast;
class TBuitLaag;
class TObjVrij;
class TWillekList;
class TBoeteLijst;
class TNietAfLijst;
class TDivTaxList;
class TCarryBackList;
class TCFDochterList;
class TCFMoederList;
class TBuitControlled;
class TCarryForwardFeRabList;
class TApv;

using TQebTekst40 = platform::ShortString<40>;
using TQebTekst70 = platform::ShortString<70>;
using TQebJN = platform::ShortString<1>;

constexpr int QebTaalNL = 0;
constexpr int QebTaalEN = 1;

// Memo blocks 1..200 of 20 lines, per language.
using TQebMemoBlok = TQebReeks<TQebTekst70, 1, 20>;
using TQebMemoTaal = TQebReeks<TQebMemoBlok, 1, 200>;

class TQebVariabelen {
 public:
  // huidig: the current-year set, whose reset also keeps the last-line numbers,
  // the book-year start values, the English texts and ABEVCIndex.
  explicit TQebVariabelen(bool huidig) : huidig_(huidig) {}
  TQebVariabelen(const TQebVariabelen&) = delete;
  TQebVariabelen& operator=(const TQebVariabelen&) = delete;

  // Allocates the storage (when not yet allocated) and resets it.
  void Reserveer();
  // Releases the storage and the schedules; nothing when it is not allocated.
  void GeefVrij();
  bool Gereserveerd() const { return Strings.Gereserveerd(); }
  // The start values of a return; raises platform::Exception when not reserved.
  void Reset();

  // General texts: 1 company name, 2 contact person, 3 place, 4 fiscal number,
  // 5 team or file number, 7 and 8 begin and end of the book year (ddmmyyyy),
  // 12 personal address, 20 postcode, 21 street or post-office box, 22 house
  // number, 23 its addition, 24 activity, 25 telephone, 26 fax, 27 e-mail,
  // 28 country, 29 tax-office code, 30 client number, 39 chamber-of-commerce
  // number, 43 bank account, 46 client since, 47 client until.
  TQebOpslag<TQebReeks<TQebTekst40, 1, 60>> Strings;
  // 63..71 the names of up to nine enterprises, 81..88 descriptions of
  // provisional assessments.
  TQebOpslag<TQebReeks<TQebTekst40, 1, 100>> ExtraStrings;
  TQebOpslag<TQebReeks<TQebJN, 1, 200>> JaNee;
  // 230..238 the shares of the nine enterprises, as percentages.
  TQebOpslag<TQebReeks<long double, 1, 500>> VpArray;
  TQebOpslag<TQebReeks<long double, 1, 500>> VpVjArray;
  TQebOpslag<TQebReeks<long double, 1, 150>> GwwArray;
  TQebOpslag<TQebReeks<long double, 1, 50>> GwwVjArray;
  // 240..247 the losses of ExtraStrings 81..88.
  TQebOpslag<TQebReeks<long double, 1, 300>> BiljetArray;
  // [column 0..2][row 1..99].
  TQebOpslag<TQebReeks<TQebReeks<long double, 1, 99>, 0, 2>> InvestTotal;
  // [language][block][line].
  TQebOpslag<TQebReeks<TQebMemoTaal, 0, 1>> MemoRegels;
  // [language][block]: the last non-empty line of a block, 0 for none.
  TQebOpslag<TQebReeks<TQebReeks<int16_t, 1, 200>, 0, 1>> LaatsteRegel;
  TQebOpslag<TQebReeks<TQebTekst40, 1, 60>> EngelsTeksten1;
  TQebOpslag<TQebReeks<TQebTekst40, 1, 100>> EngelsTeksten2;
  TQebOpslag<TQebReeks<TQebTekst70, 1, 60>> VrijeBijlage;
  TQebOpslag<TQebReeks<TBestuurderRec, 1, 39>> BestuurderEVC;
  TQebOpslag<TQebReeks<TABEVCRec, 1, 20>> ABEVC;
  TQebOpslag<TQebReeks<TOndEVCRec, 1, 20>> OndEVC;
  // The computation's check of the director rows of form C; emptied by Reset.
  struct TBestuurderControle {
    std::string Tekst1;  // "Landcode?", "Postcode?", "Huisnummer?" or "Straat?"
    std::string Tekst2;  // "Vul geboortedatum of BSN in"
    std::string Tekst3;  // "Vul Bouwjaar, merk en model in"
    bool Fout = false;
    bool Verzendbaar = false;
  };
  TQebReeks<TBestuurderControle, 1, 39> BestuurderControle;
  // The ABEVC row the computation works on.
  int32_t ABEVCIndex = 0;
  // The two integers of the file header.
  int32_t KopWaarde1 = 0;
  int32_t KopWaarde2 = 0;

  // The schedules, in the order the body reads them; made by Reset, released
  // by GeefVrij. A place that Reset does not make raises when used.
  TQebSchemaPlek<TInvList> InvList;
  TQebSchemaPlek<TDesList> DesList;
  TQebSchemaPlek<TIVJList> IVJList;
  TQebSchemaPlek<TAandeelList> AandeelList;
  TQebSchemaPlek<TDeelneming> Deelneming;
  TQebSchemaPlek<TInnovatiebox> Innovatiebox;
  TQebSchemaPlek<TModelB> ModelB;
  TQebSchemaPlek<TModelC> ModelC;
  TQebSchemaPlek<TBuitOvergang> BuitOvergang;
  TQebSchemaPlek<TBuitenBelast> BuitenBelast;
  TQebSchemaPlek<TBuitLaag> BuitLaag;
  TQebSchemaPlek<TObjVrij> ObjVrij;
  TQebSchemaPlek<TWillekList> WillekList;
  TQebSchemaPlek<TBoeteLijst> BoeteLijst;
  TQebSchemaPlek<TNietAfLijst> NietAfLijst;
  TQebSchemaPlek<TDivTaxList> DivTaxList;
  TQebSchemaPlek<TCarryBackList> CarryBackList;
  TQebSchemaPlek<TCFDochterList> CFDochterList;
  TQebSchemaPlek<TCFMoederList> CFMoederList;
  TQebSchemaPlek<TBuitControlled> BuitControlled;
  TQebSchemaPlek<TCarryForwardFeRabList> CarryForwardFeRabList;
  TQebSchemaPlek<TApv> Apv;

  // For each block and language: LaatsteRegel := LaatsteRegelVan.
  void BerekenLaatsteRegels();
  // The highest line 20..1 of the block whose text is not empty, else 0.
  int LaatsteRegelVan(int taal, int blok) const;
  // Any line of the block not empty once trimmed of blanks.
  bool HeeftMemoTekst(int taal, int blok) const;

  // Sums of VpArray (VpVjArray) over items van..van+aantal-1, 0 for aantal <= 0;
  // an item outside 1..500 raises the range error.
  long double SomVp(int van, int aantal) const;
  long double SomVpVj(int van, int aantal) const;
  long double SomVpItems(std::initializer_list<int> items) const;
  long double SomVpVjItems(std::initializer_list<int> items) const;

  // The share of enterprise n (1..9), VpArray[229 + n]; -9999999 for any other n.
  long double AandeelOnderneming(int n) const;

 private:
  // Every schedule released and made again.
  void MaakSchemas();
  // The lists a reset empties, the loss lists filled up to their 10 rows.
  void LeegSchemas();
  void GeefSchemasVrij();

  bool huidig_;
};

// The digits of the text, "0" prepended while it has at most 8; a text
// without digits gives an empty result.
std::string NormaliseerFiscaalNummer(const std::string& tekst);

extern TQebVariabelen QebHuidig;
extern TQebVariabelen QebVorig;

// Both sets reserved for one import run, released when it ends, also on error.
class TQebReservering {
 public:
  TQebReservering();
  ~TQebReservering();
  TQebReservering(const TQebReservering&) = delete;
  TQebReservering& operator=(const TQebReservering&) = delete;
};
