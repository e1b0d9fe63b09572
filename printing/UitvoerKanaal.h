// The output that a report's finished lines go to. One output is open at a
// time, chosen by UitvoerSoort; every kind is a channel made by the maker
// registered for it, so new kinds plug in without changing the engine.
#pragma once
#include <functional>
#include <memory>
#include <string>

class TUitvoerKanaal {
 public:
  virtual ~TUitvoerKanaal() = default;

  // Lines kept free at the bottom of a page unless OnderMarge is larger.
  virtual int PaginaReserve() const { return 3; }
  // Opens the output. False when it could not be opened (the channel has
  // reported why) or the user refused.
  virtual bool Open() = 0;
  // Closes the output; reports its own errors.
  virtual void Sluit() = 0;
  // Starts the job's document once the output is open; false when that fails.
  virtual bool BeginDocument() { return true; }
  // Ends the job's document before the output closes.
  virtual void EindeDocument() {}
  // Sends one finished line; raises on an output error.
  virtual void StuurRegel(const std::string& regel) = 0;
  // The channel's part of ending a page; `rest` lines are left to the page's
  // end (never negative). Raises on an output error.
  virtual void EindePagina(int rest) = 0;
  // True when the page header goes to the document's header group once
  // instead of onto every page.
  virtual bool KopInDocumentKop() const { return false; }
  // True when the end of the job ends a page that holds lines.
  virtual bool EindePaginaBijEinde() const { return false; }
  // Draws a box on a canvas; outputs without one draw nothing.
  virtual void TekenKaderLijnen(int kol1, int regel1, int kol2, int regel2, int stijl) {
    (void)kol1, (void)regel1, (void)kol2, (void)regel2, (void)stijl;
  }
  // The current line on the page.
  virtual int HuidigeRegel() const { return 1; }
  // Aborts a running printer document.
  virtual void Afbreken() {}
};

using TUitvoerMaker = std::function<std::unique_ptr<TUitvoerKanaal>()>;

// Registers the maker of an output kind; returns the one it replaces.
TUitvoerMaker ZetUitvoerKanaal(int soort, TUitvoerMaker maker);

extern bool Outputopen;
// The output file of the file kinds, set by the caller.
extern std::string UitvoerBestand;

// Opens the output of UitvoerSoort and sets the usable lines per page.
bool OpenUitvoer();
void SluitUitvoer();
// Usable lines per page; raises when no output is open.
int MaxopPagina();
// The current line on the page of the open output; 1 when none is open.
int HuidigeRegel();
// Marks the job aborted and aborts a running printer document.
void AfdrukAfbreken();
// The open channel; nullptr when no output is open.
TUitvoerKanaal* HuidigeUitvoer();

// Module start of the output state (no output open, no output file).
void UitvoerModuleStart();
