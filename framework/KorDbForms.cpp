/*
 * Guards a document against being edited at two workstations at once, by means of a claim file on
 * disk. MagOpenen creates the claim, or lets the user decide when one already exists;
 * BestandVrijgeven is the step that deletes one. When the form is already read-only neither
 * touches the disk, so a reader makes no claim and does not remove another user's.
 */
#include "framework/KorDbForms.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/KeuzeDialoog.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"

TKorDbHoofdForm::TKorDbHoofdForm(platform::TComponent* owner)
    : TKorHoofdForm(owner), geheugen_(std::make_unique<std::string>()) {}

TKorDbHoofdForm::~TKorDbHoofdForm() = default;

void TKorDbHoofdForm::VerwerkIniBestand() {
  TKorHoofdForm::VerwerkIniBestand();
  LogOpstart("TKorDbHoofdForm.VerwerkIniBestand");
}

std::string TKorDbHoofdForm::ClaimBestand(const std::string& bestandsNaam) {
  std::string hulp;
  GeefHulpExtensie(hulp);
  return ZonderExtensie(bestandsNaam) + "." + hulp;
}

bool TKorDbHoofdForm::MagOpenen(const std::string& bestandsNaam) {
  if (AlleenLezen) return true;
  const std::string naam = ZonderExtensie(bestandsNaam);
  if (BestandsNaam(naam).empty()) return false;
  const std::string claim = ClaimBestand(naam);
  if (claim.size() > MaxClaimPad) {
    ToonMelding("De bestandsnaam inclusief het pad is langer dan toegestaan:\r\n" + claim + "\r\n" +
                    "Verplaats de bestanden naar een opslaggebied met een korter pad",
                platform::mtWarning, platform::mbOKOnly, 0);
    return false;
  }
  // Exclusive creation: of two workstations only one makes the claim.
  int fd = ::open(claim.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, platform::DataBestandModus);
  // open applies the umask to the mode: with 022, group and others lose write permission. fchmod
  // then sets DataBestandModus in full. It runs just after a successful open, so errno still holds
  // open's error below.
  if (fd >= 0) ::fchmod(fd, platform::DataBestandModus);
  if (fd < 0 && errno == EEXIST) {
    // Cancelling gives -1 and, like choice 0, ends in false. Choice 2 opens on the claim file that
    // is already there, without rewriting it.
    int keuze = MaakKeuzeUitTekst("Wat wilt u doen",
                                  "Dit bestand wordt momenteel bewerkt door een andere gebruiker\r\nof is (door een "
                                  "storing) niet op de juiste manier afgesloten.",
                                  "Bestand niet openen\r\nBestand als Alleen-lezen openen\r\nBestand vrijgeven en openen",
                                  0);
    if (keuze == 1) {
      // Reason 2 stands for in use by someone else; it is set first, so that it is in place when
      // ZetAlleenLezen runs.
      AlleenLezenReden = 2;
      ZetAlleenLezen(true);
      return true;
    }
    return keuze == 2;
  }
  std::string fout;
  if (fd >= 0) {
    const std::string regel = naam + "\r\n";
    bool goed = ::write(fd, regel.data(), regel.size()) == static_cast<ssize_t>(regel.size());
    if (!goed) fout = platform::SysteemFoutTekst(errno);
    // close can still report a write error. It stands first in the condition, so the descriptor is
    // also closed after a failed write, whose error text is then kept.
    if (::close(fd) != 0 && goed) {
      goed = false;
      fout = platform::SysteemFoutTekst(errno);
    }
    if (goed) return true;
  } else {
    fout = platform::SysteemFoutTekst(errno);
  }
  int antwoord = ErrorMessage("TKorDbHoofdForm.BestandsToegang(" + naam + ")\r\nFout bij het maken van het "
                              "Lockbestand:\r\n" + fout,
                              platform::mtError, platform::Knoppen({platform::mbCancel, platform::mbIgnore}), 0, 0);
  // Ignore opens the document although making the claim failed.
  return antwoord == platform::mrIgnore;
}

void TKorDbHoofdForm::BestandVrijgeven(const std::string& bestandsNaam) {
  if (bestandsNaam.empty() || AlleenLezen) return;
  const std::string claim = ClaimBestand(bestandsNaam);
  if (!platform::BestaatIets(claim)) return;
  int foutNummer = 0;
  // The read-only attribute is cleared first and the others are kept. The outcome is not checked
  // here, since the deletion decides whether there is a message.
  uint32_t k = platform::Kenmerken(claim);
  if (k != platform::faOngeldig && (k & platform::faReadOnly))
    platform::ZetKenmerken(claim, k & ~static_cast<uint32_t>(platform::faReadOnly), foutNummer);
  if (!platform::VerwijderPad(claim, foutNummer))
    MeldFout("Fout in TKorDbHoofdForm.BestandVrijgeven(): \r\n" + platform::SysteemFoutTekst(foutNummer) + "\r\n" +
             claim + "\r\n" + "Bestand " + BestandsNaam(ZonderExtensie(bestandsNaam)) + " niet vrijgegeven");
}

bool TKorDbHoofdForm::MagHelpdeskMailen(platform::TStringList& regels) {
  return TKorHoofdForm::MagHelpdeskMailen(regels);
}

bool TKorDbHoofdForm::Openen() { return TKorHoofdForm::Openen(); }
