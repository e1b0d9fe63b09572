/*
 * Edits one page's note in a modal dialog and writes it back to the page. BewerkNotitie fills a
 * TNoteRec from the main window and hands it to the dialog; initialiseer keeps a pointer to it and
 * loads the controls, and DoClose writes the result into the same record. CloseQuery can hold the
 * window open before that. The checks and closing rules are free functions without a window. Once
 * the dialog has returned, BewerkNotitie stores the note only if the same page is still current.
 */
#include "controls/NoteForm.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "controls/ControlBouw.h"
#include "framework/KleurSchema.h"
#include "framework/KorHoofdForm.h"
#include "framework/KorSubForm.h"
#include "framework/SchermHulp.h"
#include "framework/VarList.h"
#include "framework/VensterPositie.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/StrTypes.h"
#include "framework/core/TressomaIni.h"
#include "framework/core/Wijzigvlaggen.h"

using namespace platform;

namespace {

const char* const PositieSectie = "NotitieScherm";

// The cast matters where char is signed: accented characters would be negative there and count as
// blank. An empty line is blank too.
bool IsLeeg(const std::string& regel) {
  return std::none_of(regel.begin(), regel.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

std::string MetSpaties(std::string s) {
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

// Zero stands for no date and shows as nothing.
std::string DatumTekst(TDateTime d) { return d == 0 ? std::string() : FormatDateTime("dd/mm/yyyy", d); }

TNewLabel* Label(TWinControl* ouder, const char* naam, const std::string& tekst, int x, int y, int w) {
  return controlbouw::LabelVast(ouder, naam, tekst, x, y, w);
}

TKolomGrid* EenCel(TWinControl* ouder, const char* naam, int x, int y, int breedte, TvalType soort, int maxKars) {
  return controlbouw::Cel(ouder, naam, x, y, breedte, 24, soort, maxKars);
}

// Both the hook and its result can be null; the callers then skip reading or writing the window
// position.
TTressomaINI* Instellingen() { return HoofdvensterHaken().IniBestand ? HoofdvensterHaken().IniBestand() : nullptr; }

}  // namespace

int32_t NotitieStatus(int32_t index) { return index >= 1 && index <= 4 ? index + 5 : 0; }

// A status outside 6 to 9 becomes index 0, so closing the dialog stores it as 0.
int32_t NotitieStatusIndex(int32_t status) { return status >= 6 && status <= 9 ? status - 5 : 0; }

bool NotitieMagSluiten(const std::string& memoTekst, int32_t statusIndex) {
  // With status 0 the memo is not examined, so an empty note may be closed.
  return NotitieStatus(statusIndex) == 0 || TKorHoofdForm::HeeftZichtbaarTeken(memoTekst);
}

void SluitNotitie(TNoteRec& rec, const std::string& memoTekst, int32_t statusIndex) {
  TStringList regels;
  regels.SetText(memoTekst);
  while (regels.Count() > 0 && IsLeeg(regels[regels.Count() - 1])) regels.Delete(regels.Count() - 1);
  std::string tekst;
  for (int i = 0; i < regels.Count(); ++i) {
    std::string r = regels[i];
    r.erase(std::remove(r.begin(), r.end(), '\f'), r.end());
    // Line ends go between lines only, so the stored text has none after the last line.
    if (i > 0) tekst += "\r\n";
    tekst += r;
  }
  rec.Status = NotitieStatus(statusIndex);
  rec.Tekst = tekst;
  if (rec.Status == 0) rec.Deadline = "";
  // The title is completed from the text before the text is completed from the title. The text
  // "Check stock" without a title thus becomes the title as well; if both are empty, both stay
  // empty.
  if (rec.Titel.Str().empty()) rec.Titel = rec.Tekst.substr(0, 35);
  if (rec.Status != 0 && rec.Tekst.empty()) rec.Tekst = rec.Titel.Str();
}

// ---- The dialog ------------------------------------------------------------------------

TfrmNotitie::TfrmNotitie(TComponent* owner) : TKorDlgForm(owner) {
  SetName("frmNotitie");
  SetCaption("Aantekening");
  SetBorderStyle(bsSizeToolWin);
  SetClientWidth(420);
  SetClientHeight(420);
  SetMinimaleGrootte(335, 280);

  LTitel = Label(this, "LTitel", "Titel", 8, 10, 90);
  kgTitel = EenCel(this, "kgTitel", 100, 6, 300, valTekst, 35);
  LtxtDatumInvoer = Label(this, "LtxtDatumInvoer", "Datum invoer", 8, 36, 90);
  LDatumInvoer = Label(this, "LDatumInvoer", "", 100, 36, 100);
  LtxtDatumGewijzigd = Label(this, "LtxtDatumGewijzigd", "Datum wijziging", 210, 36, 100);
  LDatumMutatie = Label(this, "LDatumMutatie", "", 316, 36, 100);

  GroupBox1 = Create<TGroupBox>(this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetCaption("Eigen markering");
  GroupBox1->SetBounds(8, 58, 404, 80);
  rgStatus = Create<TKorRadioGroupExt>(this);
  rgStatus->SetName("rgStatus");
  rgStatus->SetParent(GroupBox1);
  rgStatus->SetBounds(8, 16, 260, 58);
  {
    TStringList items;
    for (const char* t : {"(geen)", "Nog niet gereed", "Opmerking", "Waarschuwing", "Showstopper"}) items.Add(t);
    rgStatus->SetItems(items);
  }
  // Pointers to the members let one loop create the buttons and fill the fields. The position in
  // this list is also the radio index a button selects: the first picks "(geen)", the last
  // "Showstopper". A change of order here must match the radio items.
  TKorSpeedButton** knoppen[] = {&sbTeBeoordelen, &sbKomtOvereen, &sbWijktAf, &sbInBezwaar, &sbFout};
  const char* namen[] = {"sbTeBeoordelen", "sbKomtOvereen", "sbWijktAf", "sbInBezwaar", "sbFout"};
  for (int i = 0; i < 5; ++i) {
    auto* k = Create<TKorSpeedButton>(this);
    k->SetName(namen[i]);
    k->SetParent(GroupBox1);
    k->SetBounds(276 + i * 24, 24, 22, 22);
    k->OnClick = [this, i](TObject*) {
      rgStatus->SetItemIndex(i);
      // Called directly, so the change is handled whether or not SetItemIndex raises OnClick. If
      // it does, the second call finds index and statusIndex_ equal.
      StatusGewijzigd();
    };
    *knoppen[i] = k;
  }
  rgStatus->OnClick = [this](TObject*) { StatusGewijzigd(); };

  LDeadline = Label(this, "LDeadline", "Oplossen voor", 8, 148, 90);
  kgDeadLine = EenCel(this, "kgDeadLine", 100, 144, 120, valDatumEE, 0);

  NewLabel1 = Label(this, "NewLabel1", "Notitie", 8, 174, 90);
  Memo1 = Create<TKorMemo>(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(this);
  Memo1->SetBounds(8, 192, 404, 180);
  Memo1->SetMaxLength(MaxNotitieLengte);
  Memo1->OnChange = [this](TObject*) {
    // Text set without a record or while initialiseer is loading does not count as a change by the
    // user.
    if (rec_ && !vullen_) BestandGewijzigd = true;
  };

  bbOk = Create<TButton>(this);
  bbOk->SetName("bbOk");
  bbOk->SetParent(this);
  bbOk->SetCaption("OK");
  bbOk->ModalResult = mrOk;
  bbOk->SetBounds(322, 384, 90, 26);
}

void TfrmNotitie::initialiseer(void* data) {
  if (!data) throw std::runtime_error("TfrmNotitie.initialiseer: aStructure niet gevuld");
  // Only the pointer is kept, so the caller's record must outlive the dialog; DoClose still writes
  // to it.
  rec_ = static_cast<TNoteRec*>(data);
  vullen_ = true;
  // Resets vullen_ however initialiseer ends, exceptions included. Left on true, it would keep
  // later typing from being marked as a change.
  struct Klaar {
    bool& v;
    ~Klaar() { v = false; }
  } klaar{vullen_};
  SetCaption(rec_->Titel.Str());
  // A dark scheme gets yellow text on blue, a light one blue text on yellow.
  const bool donker = IsDonkereKleur(KleurInvoer);
  const TColor blauw = RGB(0, 0, 139), geel = RGB(240, 240, 176);
  Memo1->SetColor(donker ? blauw : geel);
  Memo1->Font().SetColor(donker ? geel : blauw);

  GroupBox1->SetVisible(rec_->EigenMarkering);
  for (TControl* c : std::initializer_list<TControl*>{LTitel, kgTitel, LtxtDatumInvoer, LDatumInvoer,
                                                      LtxtDatumGewijzigd, LDatumMutatie})
    c->SetVisible(rec_->Uitgebreid);
  // Set before the radio group, so that a click event raised by the next line sees no difference
  // and does not mark the note as changed.
  statusIndex_ = NotitieStatusIndex(rec_->Status);
  rgStatus->SetItemIndex(statusIndex_);
  ZetDeadlineZichtbaar();
  if (!rec_->EigenMarkering) Memo1->SetHeight(240);

  // The main window's colours and font came with the dialog's construction.
  if (TTressomaINI* ini = Instellingen()) LeesVensterPositie(*this, *ini, PositieSectie);

  Memo1->SetCaption(rec_->Tekst);
  LDatumInvoer->SetCaption(DatumTekst(rec_->DatumInvoer));
  LDatumMutatie->SetCaption(DatumTekst(rec_->DatumWijziging));
}

void TfrmNotitie::VulVarList() {
  TKorDlgForm::VulVarList();
  // The title and deadline cells are tied to fields of the record, so there is nothing to bind
  // before initialiseer has run.
  if (!rec_) return;
  KoppelControl(*Memo1);
  KoppelRadioGroepInteger(*rgStatus, statusIndex_);
  KoppelGridCelString(0, 0, *kgTitel, rec_->Titel);
  KoppelGridCelString(0, 0, *kgDeadLine, rec_->Deadline);
  KoppelControl(*bbOk);
}

void TfrmNotitie::ZetDeadlineZichtbaar() {
  const bool zien = rec_ && rec_->Uitgebreid && rgStatus->ItemIndex() > 0;
  LDeadline->SetVisible(zien);
  kgDeadLine->SetVisible(zien);
}

void TfrmNotitie::StatusGewijzigd() {
  if (!rec_) return;
  // The comparison must come before statusIndex_ is updated, or no change would be noticed.
  if (rgStatus->ItemIndex() != statusIndex_) BestandGewijzigd = true;
  // No selection, index -1, is kept as 0, which is "(geen)".
  statusIndex_ = std::max(0, rgStatus->ItemIndex());
  ZetDeadlineZichtbaar();
}

bool TfrmNotitie::CloseQuery() {
  // Reads the controls rather than the record, because the record gets the memo's text only in
  // DoClose.
  if (!NotitieMagSluiten(Memo1->Caption(), std::max(0, rgStatus->ItemIndex()))) {
    ToonMelding("Geef een omschrijving voor uw waarschuwing in de notitie ", mtWarning, mbOKOnly, 0);
    return false;
  }
  return TKorDlgForm::CloseQuery();
}

void TfrmNotitie::DoClose(TCloseAction& actie) {
  TKorDlgForm::DoClose(actie);
  if (TTressomaINI* ini = Instellingen()) SchrijfVensterPositie(*this, *ini, PositieSectie);
  if (rec_) {
    // InvoerOk goes first, so the rules of SluitNotitie have the last word on the record. Every
    // close with a record passes here; the dialog has no way to discard the edits.
    InvoerOk();
    SluitNotitie(*rec_, Memo1->Caption(), std::max(0, rgStatus->ItemIndex()));
  }
}

// ---- Opening a page's note -------------------------------------------------------------

void BewerkNotitie(bool uitgebreid, const std::string& subFormNaam, const std::string& paginaNaam) {
  TKorHoofdForm* h = HoofdVenster();
  if (!h) return;
  TNoteRec rec;
  rec.EigenMarkering = uitgebreid || h->EigenMarkeringen;
  rec.Uitgebreid = uitgebreid;
  rec.Titel = paginaNaam;
  // The marking supplies status and text; a stored note found below replaces the text but leaves
  // the status.
  if (h->EigenMarkeringen) {
    int32_t niveau = 0;
    std::string tekst;
    h->GeefPaginaMarkeringOpNaam(subFormNaam, paginaNaam, niveau, tekst);
    rec.Tekst = tekst;
    rec.Status = niveau;
  }
  TStringList regels;
  if (h->GeefNotitieOpNaam(subFormNaam, paginaNaam, regels)) {
    std::string tekst = regels.Text();
    // Removes one closing line end, so the memo does not open with an extra empty line at the
    // bottom.
    if (tekst.size() >= 2 && tekst.compare(tekst.size() - 2, 2, "\r\n") == 0) tekst.resize(tekst.size() - 2);
    rec.Tekst = tekst;
  }
  TfrmNotitie* dlg = nullptr;
  h->DoeModaleDialoog(dlg, &rec);

  // Looked up after the dialog has closed, so the note goes by the page that is current now and
  // not by the one at opening.
  TKorSubForm* sub = h->HuidigeSubForm;
  if (!sub) return;
  std::string huidigePagina;
  sub->GeefPaginaNaam(huidigePagina);
  // Form names match regardless of case and with underscores read as spaces: "Jaar_Cijfers" equals
  // "JAAR CIJFERS". Page names must match exactly.
  if (HoofdLetters(MetSpaties(sub->Name())) != HoofdLetters(MetSpaties(subFormNaam)) || huidigePagina != paginaNaam)
    return;
  TStringList notitie;
  notitie.SetText(rec.Tekst);
  sub->ZetPaginaNotitie(notitie);
  if (h->EigenMarkeringen) {
    std::string titel;
    if (TTocRec* r = h->TocLijst->GetTocRec(h->HuidigeToc)) titel = r->Titel;
    std::string tekst = "Eigen markering via notitie bij " + titel + "\r\n" + rec.Tekst;
    // The limit of 255 covers the heading line too, so a long page title leaves less room for the
    // note. The full text is already stored by ZetPaginaNotitie.
    h->ZetPaginaMarkering(rec.Status, tekst.substr(0, 255));
  }
}

void InstalleerNotitieScherm() { HoofdvensterHaken().BewerkNotitie = BewerkNotitie; }
