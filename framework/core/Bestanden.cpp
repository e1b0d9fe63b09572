/*
 * Lists, copies, deletes and inspects files on top of the platform layer, and turns its error
 * numbers into text. GetFileList walks folders through VoegBestandenToe and filters with
 * PastOpMasker; WaitForFile polls through BestandHeeftInhoud; KopieerNaarMap lets IsNieuwer decide
 * and KopieerBestand do the work. Errors take one of two routes: GetFileList and KopieerBestand
 * show a message themselves, while the routines with a melding parameter hand the text to the
 * caller and show nothing.
 */
#include "framework/core/Bestanden.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "framework/core/Foutmelding.h"
#include "framework/core/Instellingen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

namespace {

char Groot(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// The bytes are compared as unsigned, so those above 0x7F sort after the ASCII letters; Groot
// folds only a to z.
bool KleinerZonderHoofdletters(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(Groot(x)) < static_cast<unsigned char>(Groot(y));
  });
}

// Walks depth first: the files of a sub-folder enter the list at the place where the folder's name
// sorts among its neighbours. The mask is tested on files only, so a folder is entered whatever
// its name.
void VoegBestandenToe(const std::string& map, platform::TStringList& lijst, const std::string& masker,
                      bool recursief) {
  std::vector<platform::TMapItem> items;
  int nr = 0;
  if (!platform::LeesMap(map, items, nr)) return;  // an unreadable folder holds nothing we can list
  // Stable, so names that differ only in case keep the order in which LeesMap gave them.
  std::stable_sort(items.begin(), items.end(), [](const platform::TMapItem& a, const platform::TMapItem& b) {
    return KleinerZonderHoofdletters(a.naam, b.naam);
  });
  for (const auto& item : items) {
    if (item.map && recursief) VoegBestandenToe(VoegSamen(map, item.naam), lijst, masker, recursief);
    else if (item.bestand && PastOpMasker(item.naam, masker)) lijst.Add(VoegSamen(map, item.naam));
    HoudVensterLevend();
  }
}

// The extension with its "." as the platform gives it ("." for "name.").
std::string ExtensieMetPunt(const std::string& naam) {
  // The slash is searched along with the dot so that a dot in a folder name is not taken for an
  // extension: "a.b/c" stops at the slash and gives an empty text.
  size_t p = naam.find_last_of("./");
  return p == std::string::npos || naam[p] != '.' ? std::string() : naam.substr(p);
}

}  // namespace

void GetFileList(const std::string& map, platform::TStringList& lijst, const std::string& masker, bool recursief) {
  try {
    // Paths added before an exception stay in the list.
    VoegBestandenToe(map, lijst, masker, recursief);
  } catch (const std::exception& e) {
    ErrorMessage(std::string("Fout in GetFileList:\n\r") + e.what() + "\n\r" + map, platform::mtError,
                 platform::mbOKOnly, 0, 0);
  }
}

// Extension and stem are matched apart, so a mask without an extension fits only names without
// one.
bool PastOpMasker(const std::string& naam, const std::string& masker) {
  return MaskerDeelPast(BestandsExtensie(masker), BestandsExtensie(naam)) &&
         MaskerDeelPast(ZonderExtensie(masker), ZonderExtensie(naam));
}

// A "*" accepts the rest of the part at once, and what follows it in the mask is not looked at:
// "a*b" also fits "axc". A "?" needs a character to stand for, so "a?" does not fit "a".
bool MaskerDeelPast(const std::string& maskerDeel, const std::string& naamDeel) {
  if (maskerDeel.empty()) return naamDeel.empty();
  for (size_t i = 0; i < maskerDeel.size(); ++i) {
    if (maskerDeel[i] == '*') return true;
    if (i >= naamDeel.size()) return false;
    if (maskerDeel[i] != '?' && Groot(maskerDeel[i]) != Groot(naamDeel[i])) return false;
  }
  // Reached when each mask character matched; a longer name still fails here.
  return maskerDeel.size() == naamDeel.size();
}

bool KopieerBestand(const std::string& bron, const std::string& doel, bool behoudBestaand) {
  try {
    // A missing source or a target that must be kept gives false without a message.
    if (!platform::BestaatBestand(bron) || (behoudBestaand && platform::BestaatBestand(doel))) return false;
    int nr = 0;
    // Thrown to the handler below, so a system error and an exception produce the same kind of
    // message.
    if (!platform::KopieerBestandsInhoud(bron, doel, nr)) throw platform::Exception(platform::SysteemFoutTekst(nr));
    return true;
  } catch (const std::exception& e) {
    ErrorMessage("Fout bij kopiëren bestand:\r\n" + bron + "\r\n" + e.what(), platform::mtError, platform::mbOKOnly,
                 0, 0);
    return false;
  }
}

bool VerwijderBestand(const std::string& naam, std::string& melding) {
  melding.clear();
  if (!platform::BestaatIets(naam)) return true;
  int nr = 0;
  // The attributes are replaced as a whole, which drops read-only. The result is not tested,
  // because the deletion that follows decides.
  platform::ZetKenmerken(naam, platform::faArchive, nr);
  if (platform::VerwijderPad(naam, nr)) return true;
  melding = platform::SysteemFoutTekst(nr);
  // A file that disappeared in the meantime counts as deleted although melding then holds text, so
  // callers must go by the return value.
  return !platform::BestaatIets(naam);
}

bool VerwijderBestandStil(const std::string& naam) {
  std::string melding;
  return VerwijderBestand(naam, melding);
}

std::string ZetExtensie(const std::string& naam, const std::string& extensie) {
  if (extensie.empty()) return naam;
  std::string nieuw = extensie[0] == '.' ? extensie : "." + extensie;
  // The present extension is cut to the length of the new one: for "brief.docx" and "doc", ".docx"
  // becomes ".doc" and the name stays as it is. "brief.txt" becomes "brief.doc".
  std::string huidig = ExtensieMetPunt(naam).substr(0, nieuw.size());
  if (HoofdLetters(huidig) == HoofdLetters(nieuw)) return naam;
  return ZonderExtensie(naam) + nieuw;
}

bool BestandHeeftInhoud(const std::string& naam, std::string& melding) {
  melding.clear();
  try {
    int64_t grootte = 0;
    int nr = 0;
    if (!platform::OpenEnMeet(naam, grootte, nr)) {
      melding = platform::SysteemFoutTekst(nr);
      return false;
    }
    // An empty file gives false with an empty melding, which lets WaitForFile tell it from a file
    // that cannot be opened.
    return grootte > 0;
  } catch (const std::exception& e) {
    melding = e.what();
    return false;
  }
}

// Two rounds, each with its own count: first for existence, then for content. With aantal 3 each
// round looks 4 times and sleeps 3 times, so the sleeping adds up to at most 1.8 seconds.
bool WaitForFile(const std::string& naam, std::string& melding, int aantal) {
  melding.clear();
  try {
    for (int poging = 1; !platform::BestaatBestand(naam); ++poging) {
      if (poging > aantal) {
        melding = "Bestand niet gevonden: \r\n" + naam;
        return false;
      }
      platform::Slaap(300);
    }
    std::string laatsteFout;
    for (int poging = 0; poging <= aantal; ++poging) {
      std::string fout;
      if (BestandHeeftInhoud(naam, fout)) return true;
      // Kept across tries, so an earlier open error is still reported when the last try finds an
      // empty file.
      if (!fout.empty()) laatsteFout = fout;
      if (poging == aantal) break;
      platform::Slaap(300);
    }
    melding = laatsteFout.empty() ? "Bestand bevat geen gegevens: \r\n" + naam : laatsteFout;
    return false;
  } catch (const std::exception& e) {
    melding = std::string("Fout in WaitForFile: ") + e.what();
    return false;
  }
}

int PositieTekenVanaf(char teken, const std::string& tekst, int vanaf) {
  for (size_t i = static_cast<size_t>(std::max(vanaf, 1)); i <= tekst.size(); ++i)
    if (tekst[i - 1] == teken) return static_cast<int>(i);
  return 0;
}

bool IsNieuwer(const std::string& bestandA, const std::string& bestandB) {
  int64_t a = 0, b = 0;
  // A is tested before B, so two missing files give false.
  if (!platform::BestaatBestand(bestandA) || !platform::Wijzigingstijd(bestandA, a)) return false;
  if (!platform::BestaatBestand(bestandB) || !platform::Wijzigingstijd(bestandB, b)) return true;
  // Rounds down for negative times as well: -1 ns becomes second -1, where plain division would
  // give 0.
  auto seconden = [](int64_t ns) { return ns >= 0 ? ns / 1000000000LL : -((-ns + 999999999LL) / 1000000000LL); };
  return seconden(a) > seconden(b);
}

std::string KopieerNaarMap(const std::string& bestand, const std::string& map) {
  if (bestand.empty() || !platform::BestaatBestand(bestand)) return {};
  std::string doelMap = map.empty() ? GeefHelpMap() : map;
  std::string fout;
  if (!platform::BestaatMap(doelMap)) platform::MaakMappen(doelMap, fout);
  std::string nieuw = VoegSamen(doelMap, BestandsNaam(bestand));
  // IsNieuwer is also true for a missing target, which covers the first copy. The path is returned
  // whether or not a copy was made.
  if (IsNieuwer(bestand, nieuw)) KopieerBestand(bestand, nieuw, false);
  return nieuw;
}
