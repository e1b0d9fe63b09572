// The filing schedule of the extension scheme: the cumulative targets of 25
// period slots, kept in "INLEVER.UB" next to the client file, and the counts
// of received and sent returns per slot over all clients of the client file.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/StringList.h"
#include "store/record/KadRecord.h"

constexpr int32_t InleverSlots = 25;
// The file holds the 25 slots of six 32-bit integers, little-endian, and nothing else.
constexpr int32_t InleverSlotGrootte = 24;
constexpr int32_t InleverBestandGrootte = InleverSlots * InleverSlotGrootte;
inline constexpr const char* InleverBestandNaam = "INLEVER.UB";

// One slot, in the order of its bytes in the file.
struct TInleverSlot {
  int32_t AantalOntvangen = 0;            // received in this slot or earlier (count of kind 0)
  int32_t DoelCumulatief = 0;             // returns to be filed by the end of this slot
  int32_t AantalMetTerugkoppeling = 0;    // sent, counted here, whose client has feedback
  int32_t AantalVerzonden = 0;            // sent in this slot or earlier (count of kind 1)
  int32_t AchterstandTerugkoppeling = 0;  // target minus AantalMetTerugkoppeling
  int32_t Achterstand = 0;                // target minus the count of the kind last computed
};

// The slots numbered 1 to 25.
class TInleverschema {
 public:
  TInleverSlot& Slot(int32_t s) { return slots_.at(static_cast<size_t>(s - 1)); }
  const TInleverSlot& Slot(int32_t s) const { return slots_.at(static_cast<size_t>(s - 1)); }
  void Wis() { slots_ = {}; }

  std::array<uint8_t, InleverBestandGrootte> NaarBytes() const;
  void VanBytes(const uint8_t* bytes);

 private:
  std::array<TInleverSlot, InleverSlots> slots_{};
};

// The schedule of the whole run.
extern TInleverschema Inleverschema;
// The target of each slot on its own (index 0 is slot 1), set by BerekenInleverschema.
extern std::array<int32_t, InleverSlots> DoelPerPeriode;

// The texts of the last count: the last client counted before 2022, the last
// one counted in October 2023 or later, and the number of clients from May
// 2023 on while no later targets exist; and one line per client counted in a slot.
extern std::string InleverTekstJanuari;
extern std::string InleverTekstJuni;
extern std::string InleverTekstMeiSeptember;
extern platform::TStringList InleverRegels;

// The schedule file next to the client file: UitstelMap + "INLEVER.UB".
std::string InleverPad();

void WisInleverschema();
// Clears the schedule, then reads the file: true when it does not exist or
// was read; false for an empty file (silently) and for a file that cannot be
// read or is not 600 bytes ("Kon inleverschema niet inlezen: " + the reason, through MeldFout).
bool LeesInleverschema();
// Writes the schedule; the file holds exactly its 600 bytes afterwards.
// Raises platform::EInOutError when it cannot be written.
void SchrijfInleverschema();
// Reads "INLEVER.UB" of vanMap (the name matched without regard to case) into
// the schedule and writes it to naarMap. False when either failed; a source
// that is missing or cannot be read leaves naarMap's file untouched.
bool KopieerInleverschema(const std::string& vanMap, const std::string& naarMap);

// The backlogs and the targets per slot: kind 0 against the received count,
// any other kind against the sent counts. Raises platform::ERangeError when a
// difference does not fit in 32 bits.
void BerekenInleverschema(int32_t soort);
// Counts over all records of the client file under the hourglass: kind 0 the
// received returns, any other kind the sent ones. Reports an error itself.
void TelInleverschema(int32_t soort);

// The slot of a month: 0 before 2022 and for a month outside 1..12; 2022:
// January-August 1, September 2 ... December 5; 2023: January 6 ... December
// 17; later years 25.
int32_t PlanSlot(int32_t jaar, int32_t maand);
// The slots before the first without a target; 0 when all 25 have one.
int32_t AantalInleverPeriodes();
// A slot 10 to 24 has a target.
bool HeeftDoelenNaPeriode9();
// 2 x i + 2 for the first slot i of 1 to 8 whose successor has a lower target; else 0.
int32_t InleverschemaOplopend();
// The text before its first "/", trimmed; the whole text when it holds no "/".
std::string TekstVoorSlash(const std::string& tekst);
// An extension under the scheme: UitstelRegeling "e" and UitstelSoort 0.
bool TeltMeeVoorInlevering(const TKadConstView& record);
