// What the client list asks of the program's main window, which implements
// this interface (the list finds it as the main window), and the return
// import's buffers that the list holds while it exists, registered at start-up.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class TComponent;
class TForm;
}  // namespace platform
class TWarningList;

class IKlantLijstHoofd {
 public:
  virtual ~IKlantLijstHoofd() = default;
  // The main window shows the client list's tabs (list mode), not a client screen's.
  virtual bool InLijstModus() const = 0;
  // The actions "Vorige klant" and "Volgende klant" enabled or not; their
  // speed buttons follow.
  virtual void ZetKlantNavigatie(bool vorigeAan, bool volgendeAan) = 0;
  // Both actions enabled and visible again (the list is left).
  virtual void HerstelKlantNavigatie() = 0;
  // Switches to the client screen "Uitstel" on its default page, which reads
  // the current row's client with lock.
  virtual void OpenKlantSchermen() = 0;
  // The caption of the information bar's label nr.
  virtual void ZetInfoLabel(int32_t nr, const std::string& tekst) = 0;
  // The hint of the main frame's refresh action (the status recompute).
  virtual void ZetVerversHint(const std::string& hint) = 0;
  // The main window's start page for the list.
  virtual void ZetLijstStartPagina(int32_t pagina) = 0;
  // The group change of extension data over the selected rows, owned by
  // `eigenaar` and not yet shown; nullptr when there is none.
  virtual platform::TForm* MaakGroepsWijziging(platform::TComponent* eigenaar) = 0;
  // Writes the current client back with unlock when this workstation holds
  // its lock, then clears the lock flag; a failed write has been reported.
  virtual void SchrijfEnUnlockKlant();
  // A back-up of the client file before records are removed; false when it
  // was cancelled or failed (or none can be made), which stops the delete.
  virtual bool MaakBackupKlantBestand() { return false; }
};

// The main window as the list's interface; nullptr when it is none.
IKlantLijstHoofd* KlantLijstHoofd();

// The return import's item-value buffers (ReserveerDravBuffers and
// GeefDravBuffersVrij); each is called only when set.
struct TDravBufferRegistratie {
  std::function<void()> Reserveer;
  std::function<void()> GeefVrij;
};
TDravBufferRegistratie& DravBufferRegistratie();

// What the screens above the main window give it at start-up: the check
// routine of each client screen, indexed as the pages are registered
// (TKlantScherm: 1 "Uitstel", 2 "VA IB", 3 "VA VPB"), which fills the page's
// warning list, and the maker of the about box, which is also the start-up
// picture (`startPlaatje`). Each is called only when set.
struct TSchermHaken {
  std::array<std::function<void(TWarningList& lijst)>, 6> Controles;
  std::function<platform::TForm*(platform::TComponent* eigenaar, bool startPlaatje)> MaakInfoVenster;
};
TSchermHaken& SchermHaken();
