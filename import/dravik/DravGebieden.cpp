/*
 * Holds the one set of memory areas of a run and gives range-checked access to the texts, flags
 * and codes in it. Reserving creates the set once, zeroed; after that the accessors turn a person
 * and an item number into an array place. Releasing the import buffer zeroes the person data but
 * keeps the set, which goes when the main buffers are released. A pointer obtained from
 * DravGebieden is not valid after that.
 */
#include "import/dravik/DravGebieden.h"

#include <memory>

#include "framework/core/NaamAdres.h"
#include "platform/core/Exceptions.h"

namespace {

std::unique_ptr<TDravGebieden> gGebieden;

void ControleerPersoon(int32_t persoon) {
  if (persoon < 0 || persoon > 1) throw platform::ERangeError("Geen geldige persoon: " + std::to_string(persoon));
}

size_t Index(int32_t nummer, int32_t eerste, int32_t aantal) {
  if (nummer < eerste || nummer >= eerste + aantal)
    throw platform::ERangeError("Itemnummer buiten bereik: " + std::to_string(nummer));
  // Item 10027 with first item 10001 gives place 26. The test above comes first because a negative
  // difference would turn into a huge size_t.
  return static_cast<size_t>(nummer - eerste);
}

}  // namespace

std::string TDravMetgezel::GeboorteDatum(int32_t persoon) const {
  if (persoon < 0 || persoon > 2) throw platform::ERangeError("Geen geldige persoon: " + std::to_string(persoon));
  // A short text is a length byte plus its characters, here 1 + 15 = 16 bytes, so the date of
  // person 2 starts at byte 32.
  return platform::LeesShortString(Blok1013.data() + 16 * persoon, 15);
}

std::string TDravMetgezel::PartnerVlag() const { return platform::LeesShortString(Blok1013.data() + 48, 1); }

void TDravMetgezel::ZetPartnerVlag(const std::string& vlag) {
  platform::SchrijfShortString(Blok1013.data() + 48, 1, vlag);
}

std::string TDravMetgezel::Vlag(int32_t persoon, int32_t byte) const {
  ControleerPersoon(persoon);
  // A flag takes two bytes, length and character, so 12 is the last start that fits in the
  // person's 14 bytes.
  if (byte < 0 || byte > 12) throw platform::ERangeError("Geen geldige vlag: " + std::to_string(byte));
  return platform::LeesShortString(Blok1014.data() + 14 * persoon + byte, 1);
}

void TDravMetgezel::Wis() {
  // The fields have no initial values of their own, so a new field must be cleared here too, or it
  // keeps the figures of an earlier return.
  for (auto& p : Bedragen) p.fill(0);
  Verdeling.Deel.fill(0);
  Verdeling.Rest.fill(0);
  Verdeling.Bedrag.fill(0);
  Verdeling.Percentage.fill(0);
  Blok1013.fill(0);
  Blok1014.fill(0);
  Blok1015.fill(0);
  PartnerAanwezig = false;
  KindOnder12 = false;
  HoogsteInkomen = {false, false};
  Perioden = {};
  Kortingen = {};
  KortingUitkomst = {};
}

std::string TDravGebieden::PersoonItem(int32_t persoon, int32_t item) const {
  ControleerPersoon(persoon);
  return ImportBuffer[static_cast<size_t>(persoon)]
      .Items[Index(item, DravEerstePersoonItem, DravAantalPersoonItems)]
      .Str();
}

void TDravGebieden::ZetPersoonItem(int32_t persoon, int32_t item, const std::string& tekst) {
  ControleerPersoon(persoon);
  ImportBuffer[static_cast<size_t>(persoon)].Items[Index(item, DravEerstePersoonItem, DravAantalPersoonItems)] = tekst;
}

std::string TDravGebieden::PersoonCode(int32_t persoon, int32_t code) const {
  ControleerPersoon(persoon);
  return DravPersoonCodes[static_cast<size_t>(persoon)][Index(code, DravEerstePersoonCode, DravAantalPersoonCodes)]
      .Str();
}

std::string TDravGebieden::AangifteCode(int32_t code) const {
  return DravAangifteCodes[Index(code, DravEersteAangifteCode, DravAantalAangifteCodes)].Str();
}

void TDravGebieden::WisPersonen() {
  ImportBuffer = {};
  DravPersoonCodes = {};
  DravAangifteCodes = {};
}

void TDravGebieden::WisAlles() {
  WisPersonen();
  DravPartnerIndicatie = 0;
  PostenDitJaar.Waarden.fill(0);
  PostenVorigJaar.Waarden.fill(0);
  Blok1032.fill(0);
  Integer1 = 0;
  PaarIntegers.fill(0);
  for (auto& p : Blok1029) p.fill(0);
  Blok1031.fill(0);
  Blok1035.fill(0);
  Blok1036.fill(0);
  Blok1049.fill(0);
  Blok1051.fill(0);
  Blok1052.fill(0);
  Blok1041.fill(0);
  Blok1042.fill(0);
  Blok1044.fill(0);
  Blok1048.fill(0);
  Metgezel.Wis();
}

TDravGebieden* DravGebieden() { return gGebieden.get(); }

namespace {

void ReserveerGebieden() {
  // An existing set is left with its contents and at the same address, so pointers already handed
  // out stay valid.
  if (gGebieden) return;
  gGebieden = std::make_unique<TDravGebieden>();
  gGebieden->WisAlles();
}

}  // namespace

void ReserveerDravBuffers() {
  ReserveerGebieden();
  // This matters for a set that existed before the call; a new one has just been zeroed as a
  // whole.
  gGebieden->Blok1048.fill(0);
  gGebieden->Blok1044.fill(0);
}

void GeefDravBuffersVrij() { gGebieden.reset(); }

void ReserveerImportBuffer() { ReserveerGebieden(); }

// The buffer is a member of the set and cannot be freed by itself, so giving it back means zeroing
// it.
void GeefImportBufferVrij() { WisImportBuffers(); }

void WisImportBuffers() {
  if (gGebieden) gGebieden->WisPersonen();
}

std::string ImportPersoonNaam(const TDravGebieden& gebieden, int32_t persoon) {
  return VoegNaamSamen(gebieden.PersoonItem(persoon, 10114), gebieden.PersoonItem(persoon, 10115),
                       gebieden.PersoonItem(persoon, 10021));
}
