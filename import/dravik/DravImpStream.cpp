/*
 * Reads the main file and the companion file of a return, item by item in a fixed order, into the
 * memory areas. The helpers turn a cut or wrong item into an exception; ReadAll catches it, zeroes
 * what was filled, shows a message and returns false, so a caller finds either a complete return
 * or empty areas. The main file has to be read before its companion, because reading the main file
 * zeroes the companion areas as well.
 */
#include "import/dravik/DravImpStream.h"

#include <exception>
#include <new>
#include <type_traits>

#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"

namespace {

// An item cut short by the end of the file is not the text, integer or
// record the read expects: the stream's own error for that kind.
void LeesTekst(TKorIOStream& s, platform::ShortString<40>& tekst) {
  // A text item of length 0 reads as empty; a cut one stops the read.
  if (!s.ReadString40(tekst) && s.Einde()) throw EStreamError(TKorIOStream::FoutGeenTekst);
}

void LeesTeken(TKorIOStream& s, platform::ShortString<1>& tekst) {
  // As with the texts, a failed read before the end of the file passes as an empty character.
  if (!s.ReadChar(tekst) && s.Einde()) throw EStreamError(TKorIOStream::FoutGeenTekst);
}

int32_t LeesInteger(TKorIOStream& s) {
  int32_t waarde = 0;
  if (!s.ReadInteger(waarde)) {
    if (s.Einde()) throw EStreamError(TKorIOStream::FoutGeenInteger);
    // The file goes on but the item is not an integer of the expected size, which gets its own
    // message.
    throw EStreamError(TKorIOStream::FoutRecordGrootte);
  }
  return waarde;
}

// An optional block: read when the current item has this tag (and its size),
// skipped when it has another tag.
template <typename T>
void LeesBlok(TKorIOStream& s, int32_t tag, T& gebied) {
  // The bytes of the file go straight into the area, so its type must be plain data and its size
  // must equal that of the block.
  static_assert(std::is_trivially_copyable_v<T>);
  if (!s.CheckRecord(static_cast<int32_t>(sizeof(T)), tag)) return;
  if (!s.ReadData(gebied)) throw EStreamError(TKorIOStream::FoutRecordGrootte);
}

std::string FoutTekst(const std::exception& e) {
  // The text of bad_alloc itself differs between libraries and says little to a user.
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Onvoldoende geheugen";
  return e.what();
}

void MeldLeesFout(const std::exception& e) {
  ToonMelding(std::string(DravLeesFoutKop) + "\r\n" + FoutTekst(e), platform::mtError, platform::mbOKOnly, 0);
}

// Taxpayer's address items that a last year's return gives the partner.
constexpr int32_t kAdresItems[] = {10022, 10119, 10120, 10026, 10023, 10111, 10137};

}  // namespace

bool TDravImpStream::ReadAll() {
  TDravGebieden& g = gebieden_;
  g.WisAlles();
  try {
    First();
    platform::ShortString<40> tekst;
    // The four texts overwrite each other, so the fourth is the one left for the partner indicator
    // below.
    for (int i = 0; i < 4; ++i) LeesTekst(*this, tekst);
    int32_t indicatie = 0;
    // A text that is no number gives 0, which the mapping takes as no partner.
    g.DravPartnerIndicatie = ProbeerStrNaarInt(Trim(tekst.Str()), indicatie) ? indicatie : 0;
    for (int i = 0; i < 2; ++i) LeesTekst(*this, tekst);

    for (auto& code : g.DravAangifteCodes) LeesTeken(*this, code);

    for (size_t p = 0; p < 2; ++p) {
      for (auto& item : g.ImportBuffer[p].Items) LeesTekst(*this, item);
      // The copy waits until the partner's own items are read, as these would otherwise overwrite
      // it. Return code 11049 is already present, because the return codes come before the
      // persons.
      if (p == 1 && KopieerPartnerAdres && g.AangifteCode(11049) == "j")
        for (int32_t item : kAdresItems) g.ZetPersoonItem(1, item, g.PersoonItem(0, item));
      for (auto& code : g.DravPersoonCodes[p]) {
        LeesTeken(*this, code);
        // Lower case lets the mapping compare with "j", "c" or "m" alone.
        code = KleineLetters(code.Str());
      }
    }

    // Both buffers have the same type, so the size check is the same for either year.
    LeesBlok(*this, 1034, VorigJaar ? g.PostenVorigJaar : g.PostenDitJaar);
    LeesBlok(*this, 1032, g.Blok1032);
    g.Integer1 = LeesInteger(*this);
    // Two integers are read and dropped to reach the next item; in the loop below one is dropped
    // after each value kept.
    LeesInteger(*this);
    LeesInteger(*this);
    for (int32_t& waarde : g.PaarIntegers) {
      waarde = LeesInteger(*this);
      LeesInteger(*this);
    }
    LeesBlok(*this, 1029, g.Blok1029);
    LeesBlok(*this, 1031, g.Blok1031);
    LeesBlok(*this, 1035, g.Blok1035);
    LeesBlok(*this, 1036, g.Blok1036);
    LeesBlok(*this, 1049, g.Blok1049);
    LeesBlok(*this, 1051, g.Blok1051);
    LeesBlok(*this, 1052, g.Blok1052);
    LeesBlok(*this, 1041, g.Blok1041);
    LeesBlok(*this, 1042, g.Blok1042);
    LeesBlok(*this, 1044, g.Blok1044);
    LeesBlok(*this, 1048, g.Blok1048);
    return true;
  } catch (const std::exception& e) {
    // The error can come halfway, with part of the areas already filled.
    g.WisAlles();
    MeldLeesFout(e);
    return false;
  }
}

bool TDravImpVjStream::ReadAll() {
  TDravMetgezel& m = gebieden_.Metgezel;
  m.Wis();
  try {
    First();
    LeesBlok(*this, 1047, m.Bedragen);
    LeesBlok(*this, 1012, m.Verdeling);
    LeesBlok(*this, 1013, m.Blok1013);
    LeesBlok(*this, 1014, m.Blok1014);
    LeesBlok(*this, 1015, m.Blok1015);
    if (m.PartnerVlag() == "s") m.ZetPartnerVlag("");
    return true;
  } catch (const std::exception& e) {
    m.Wis();
    MeldLeesFout(e);
    return false;
  }
}

std::string DravMetgezelBestand(const std::string& hoofdBestand) {
  return platform::ZoekZonderHoofdletters(ZonderExtensie(hoofdBestand) + ".A22v");
}
