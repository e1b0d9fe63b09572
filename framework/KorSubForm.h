// The base of the main window's pages ("subforms"): a form embedded in the
// main window's working area, made of the pages of its notebook. It keeps a
// note per page, contributes its entries to the main window's table of
// contents, navigates between pages, contents entries and subforms by
// keyboard, and binds its controls under the main window, which stays the
// binding host while a subform is shown. Client screens override the hooks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/KorDlgForm.h"
#include "framework/Toc.h"
#include "platform/Graphics.h"
#include "platform/core/StringList.h"

class IPaginaBoek;
class TKorHoofdForm;

// No page of the subform may be shown.
class EOngeldigePagina : public EKorFouten {
 public:
  using EKorFouten::EKorFouten;
};
// The opened document does not fit the subform.
class EOpenFout : public EKorFouten {
 public:
  using EKorFouten::EKorFouten;
};

// 1439: undo one screen-update lock taken for the form.
constexpr platform::UINT WM_ONTGRENDEL = platform::WM_USER + 415;
// 1443: a calculated label asks its subform for an action; lParam points to a
// TCalcLabelActieRec, the result is the action's answer.
constexpr platform::UINT WM_CALCLABELACTIE = platform::WM_USER + 419;
struct TCalcLabelActieRec {
  platform::TControl* Label = nullptr;
  uint16_t Waarde = 0;
  uint8_t Soort = 0;
};

class TKorSubForm : public TKorChildForm {
 public:
  explicit TKorSubForm(platform::TComponent* owner);
  ~TKorSubForm() override;

  // ---- New virtual operations, in slot order ----
  virtual void VulPaginaLijst();
  virtual void ZetAlleenLezen(bool aan);
  virtual bool IsAlleenLezen() { return alleenLezen_; }
  virtual void ZetPagina(int32_t pagina);
  virtual bool MagPaginaVerlaten() { return true; }
  virtual bool PaginaGeldig(int32_t pagina) { return pagina >= 0 && pagina < AantalPaginas(); }
  virtual void ToonPagina();
  virtual int32_t GeefStartParameter() { return startParameter_; }
  virtual void ZetStartParameter(int32_t waarde) { startParameter_ = waarde; }
  virtual void Ververs() {}
  virtual void DoApplicationActivate();
  virtual void BevestigInvoer() { VerwerkActieveControl(); }
  virtual void NaToonPagina() {}
  virtual void VoegTabToe(platform::TStringList& lijst);
  virtual void GeefTabNaam(std::string& tekst);
  virtual void InstalleerInHouder(platform::TControl* houder);
  virtual void BijActiveren() {}
  virtual void NaOpenen() {}
  virtual void VoorOpslaan() {}
  virtual void AfdrukkenScherm();
  // Raises EOngeldigePagina when the page cannot be set.
  virtual void StartSubForm(int32_t pagina);
  virtual void Verlaatsubform();
  virtual void VolgendePagina();
  virtual void VorigePagina();
  virtual void VulTocLijst();
  virtual void FocusStartItem();
  virtual void NaPaginaWissel() {}
  virtual int32_t CalcLabelActie(platform::TControl* /*label*/, uint16_t /*waarde*/, uint8_t /*soort*/) { return 0; }
  virtual void ToetsF2() {}
  virtual void ToetsF3() {}
  virtual void ToetsF4() {}
  virtual void ToetsF6() {}
  virtual void ToetsF7() {}
  virtual void ToetsF8();
  virtual void ToetsF9() {}
  virtual void ToetsF11() {}
  virtual void VorigeTocItem();
  virtual void VolgendeTocItem();
  virtual void VorigeSubForm();
  virtual void VolgendeSubForm();
  virtual void BovensteNiveau() {}

  // ---- Overrides of the form bases ----
  platform::TWinControl* GeefPaginaHouder() override;
  void VulVarList() override;
  void VerwerkWaarschuwingen() override;
  void ToonPaginaStatus() override;
  void DataGewijzigd() override;
  void Escape() override;
  void SetFocus() override;
  void KeyDown(uint16_t& key, platform::TShiftState shift) override;
  void KeyUp(uint16_t& key, platform::TShiftState shift) override;
  void KeyPress(char& key) override { TKorChildForm::KeyPress(key); }
  void WndProc(platform::TMessage& bericht) override;

  // ---- Other operations ----
  // May the current page be left; gates every navigation and every dialog.
  bool VerlaatPagOk();
  // -1: the first valid page, INT32_MAX the last, -2 the current one when
  // valid, another page itself when valid; else the first valid page; -1 when
  // there is none (also after an error, which is reported).
  int32_t GeldigePagina(int32_t pagina);
  bool ZetGeldigePagina(int32_t pagina);
  int32_t AantalPaginas() const { return paginaLijst_.Count(); }
  void GeefPaginaNaam(std::string& naam) const;
  int32_t SubFormIndex() const { return subFormIndex_; }
  int32_t HuidigePagina() const { return huidigePagina_; }
  const platform::TStringList& PaginaLijst() const { return paginaLijst_; }
  platform::TStringList& PaginaAdressen() { return paginaAdressen_; }
  IPaginaBoek* PaginaBoek() const { return boek_; }
  TTocList& EigenToc() { return eigenToc_; }

  // Page notes. A note of blanks only removes the page's note without marking
  // the document changed.
  void ZetPaginaNotitie(const platform::TStringList& regels);
  bool GeefPaginaNotitie(int32_t pagina, platform::TStringList& regels) const;
  bool GeefPaginaNotitieOpNaam(const std::string& paginaNaam, platform::TStringList& regels) const;
  void WisPaginaNotities();
  // A stored note attached to the page (outside the pages: nothing); the
  // document is not marked changed.
  void KoppelPaginaNotitie(int32_t pagina, const platform::TStringList& regels);
  void ToonNotitieKnop();
  void InitPaginaAdressen();
  void RegistreerToc();

  // The form's image on one page of the default printer, scaled to at most 80 %
  // of the page; raises "Fout bij Afdrukken" when the printer refuses it.
  static void DrukBitmapAf(const platform::TBitmap& beeld);

  // The item (focus position) to start on; 0 none.
  int32_t StartItem = 0;

 protected:
  // The paging keys, after the repeat guard.
  void PaginaToets(uint16_t& key, platform::TShiftState shift);

 private:
  platform::TWinControl* ActieveControlHier() const;

  platform::TStringList paginaLijst_;
  std::vector<std::unique_ptr<platform::TStringList>> notities_;  // one per page, or nullptr
  platform::TStringList paginaAdressen_;
  int32_t huidigePagina_ = -1;
  IPaginaBoek* boek_ = nullptr;
  TTocList eigenToc_;
  int32_t subFormIndex_ = -1;
  bool alleenLezen_ = false;
  int32_t startParameter_ = 0;
};
