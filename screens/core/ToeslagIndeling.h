// The layout rules of the "Toeslagen" screen as functions of a person's
// record: the allowance kind of each page, the top panel, what each page
// shows and enables, the send buttons, the co-resident "J/A" cell and the
// colour of the child-care reports' state.
#pragma once
#include <cstdint>
#include <string>

#include "store/record/KadRecord.h"

// The eight pages.
enum class TToeslagPagina : int32_t {
  Algemeen = 0,
  Toeslagpartner,
  Zorgtoeslag,
  Huurtoeslag,
  Medebewoners,
  Kinderopvangtoeslag,
  Kinderopvanginstellingen,
  KindgebondenBudget,
};
constexpr int32_t AantalToeslagPaginas = 8;
// The child-care reports the screen shows (the record holds 14).
constexpr int32_t ToonbareOpvangRijen = 8;

// The allowance kind of the current send for a page (7, 6, 1, 2, 2, 3, 3, 4);
// 0 for no page.
int32_t ToeslagSoortVanPagina(int32_t pagina);

// The client-type text of the top panel.
std::string ToeslagKlantTypeTekst(const std::string& klantSoort);
// The name of the top panel: a company's name, else initials, prefix and
// surname joined with blanks.
std::string ToeslagKlantNaam(const TKadConstView& record);

// The send button of a page's allowance kind is enabled ("Verzend...." on
// "Algemeen" only with "2 Inkomen verzenden", "Verzend..." on
// "Toeslagpartner" for partner choices "2" to "4", the others always).
bool ToeslagVerzendenMag(const TKadConstView& record, int32_t soort);

// Drawing of the asset question.
struct TVermogensVraag {
  std::string Tekst;
  bool Kop = false;  // drawn as a sub-heading
};

struct TToeslagIndeling {
  // "Algemeen".
  std::string NaamLabel, BsnLabel, AdresLabel, PlaatsLabel;
  bool BsnMerk = false;  // "<<<<"
  // "Toeslagpartner".
  bool PartnerVanafZichtbaar = false;
  bool PartnerLabelsAan = false;
  bool PartnerBsnMerk = false;
  // "Zorgtoeslag".
  bool ZorgDatumZichtbaar = false, ZorgWijzigTekst = false, ZorgNieuwTekst = false;
  bool MilitairZichtbaar = false;
  std::string ZorgWaarschuwing;
  TVermogensVraag ZorgVermogen;
  // "Huurtoeslag".
  bool HuurDatumZichtbaar = false, HuurMutatieZichtbaar = false, HuurNieuwTekst = false;
  bool StandplaatsNoot = false;
  std::string HuurWaarschuwing;
  TVermogensVraag HuurVermogen;
  // "Kinderopvangtoeslag".
  bool KoDatumZichtbaar = false, KoNieuwTekst = false, KoWijzigTekst = false;
  std::string KoWaarschuwing;
  // "Kindgebonden budget".
  bool KgbDatumZichtbaar = false;
  std::string KgbWaarschuwing;
  TVermogensVraag KgbVermogen;
  // Top panel.
  std::string KlantNaam, KlantType;
  bool GeenKlanttype = false;
};

TToeslagIndeling ToeslagIndeling(const TKadConstView& record);

// The co-resident "J/A" column takes only these letters.
inline constexpr const char* JaMutatieTekens = "JjNnAa";
bool IsJaMutatieTeken(char c);

// The state column of a child-care report (1 - 14).
enum class TOpvangKleur { Normaal, Groen, Rood };
TOpvangKleur OpvangStatusKleur(const TKadConstView& record, int32_t rij);
