// The base of the five client screens: while a client screen is shown this
// workstation holds the lock on the client's record and Kad holds it. Entering
// reads the client with lock, leaving recomputes its status and writes it back
// with unlock, the previous/next step writes, steps over the client types the
// screen skips and reads with lock again; a refused lock returns to the client
// list with its message. Which screen it is (its component name) picks its row
// of the table in KlantSchermRegels.h.
#pragma once
#include <cstdint>
#include <string>

#include "mainwindow/QhSubForm.h"
#include "screens/core/KlantSchermRegels.h"

class TKlantSchermBasis : public TQhSubForm {
 public:
  explicit TKlantSchermBasis(platform::TComponent* owner) : TQhSubForm(owner) {}

  // This screen's row of the table.
  const TKlantSchermRegel& Regel() const { return KlantSchermRegel(Scherm()); }

  // ---- The page base's operations ----
  void ResetScherm() override;
  void ZetPagina(int32_t pagina) override;
  bool PaginaGeldig(int32_t pagina) override;
  void NaToonPagina() override;
  void VoegTabToe(platform::TStringList& lijst) override;
  void GeefTabNaam(std::string& tekst) override { tekst = Regel().TabNaam; }
  void StartSubForm(int32_t pagina) override;
  void Verlaatsubform() override;
  void ToetsF7() override;

  // ---- The client steps ----
  void VorigeKlant() override { StapKlant(-1); }
  void VolgendeKlant() override { StapKlant(1); }

  // On leaving the type radio group: the question when the type differs from
  // the remembered one; No puts it back, Yes to "v" moves to "VA VPB".
  void TypeKlantVerlaten();
  // The type remembered for the type-change rule.
  const std::string& OnthoudenSoort() const { return onthoudenSoort_; }
  // True between a granted entering and leaving.
  bool KlantGenomen() const { return genomen_; }

 protected:
  // Entering, step 1: the screen's preparation that does not touch Kad.
  virtual void VoorStart() {}
  // Entering, the screen's own set-up after the page base's start; ends with
  // the values on screen.
  virtual void NaStart() {}
  // The derived texts after a client step, a type change answered No and a
  // type change kept.
  virtual void VernieuwAfgeleid() {}
  // The gate of a client step: may the page be left.
  virtual bool MagKlantWisselen() { return VerlaatPagOk(); }
  // After a client step read the new client with lock: the derived texts and
  // DataGewijzigd.
  virtual void NaKlantWissel();

 private:
  void StapKlant(int richting);
  // The lock granted: the lock flag, the notes file of the client and its notes.
  void KlantGenomen(bool nieuweNotities);
  std::string onthoudenSoort_;
  bool genomen_ = false;
};
