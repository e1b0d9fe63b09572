/*
 * Shows the client records in a grid that draws itself, under a separate header that sorts and
 * sets the column widths. A grid row is a zero-based position in the index; choosing one reads its
 * record into the shared Kad, and HuidigeRij remembers the row for navigation and for the return
 * to this page. Drawing does not use Kad but the row buffer Rijen, so whatever changes records or
 * their order must clear that buffer and repaint. Keys, mouse clicks and buttons lead to the same
 * few actions: open, add, mark, delete, sort and change a group.
 */
#include "mainwindow/lijst/KlantLijst.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "controls/KorArrow.h"
#include "framework/KorHoofdForm.h"
#include "framework/VarList.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "mainwindow/lijst/FrmKlantNaam.h"
#include "mainwindow/lijst/KlantLijstHoofd.h"
#include "mainwindow/lijst/KlantLijstKleuren.h"
#include "platform/Application.h"
#include "platform/ControlBouw.h"
#include "platform/core/Exceptions.h"
#include "store/clientfile/KadToegang.h"
#include "store/clientfile/KlantBeheer.h"
#include "store/clientfile/Voortgang.h"
#include "store/clientfile/KlantIndex.h"
#include "store/clientfile/LijstTeksten.h"
#include "store/clientfile/UitstelBestand.h"

using namespace platform;

int32_t ZoekWat = 0;
std::string ZoekTekst;
bool ZoekGeannuleerd = false;

// The direction and section of the last sort. SorteerOpSectie works out the next direction from
// both.
std::string SorteerRichting = "DESC";
uint8_t LaatsteSorteerSectie = 1;
// First and last selected grid row, counted from zero and both included. GroepsWijziging sets them
// before it makes the dialog that reads them.
int32_t SelectieBoven = 0;
int32_t SelectieOnder = 0;

const char* const KlantLijstInfoTekst =
    "Blader = PgUp PgDn   |   Eerste = Home   |  Laatste = End   |   Toevoegen = Insert   |   Verwijder = Delete  |  "
    "Zoek = Ctrl + F";
const char* const KlantLijstVerversHint =
    "'Uitstel niet geschikt voor Zendra' (¦ in kolom Status) opnieuw bepalen voor alle records)";

namespace {

constexpr const char* StatusHintMelding = "Betekenis van de Status: Klik op een regel in de status-kolom";
// Room for the two text lines that TekenSectie draws at 2 and 17 pixels from the top; also the top
// of the hint panel.
constexpr int KopHoogte = 34;

TButton* Knop(TsubFrmKlantLijst* form, TWinControl* ouder, const char* naam, const char* tekst, const char* hint,
              int links, int breedte) {
  // The form owns the button and the panel shows it. All buttons share top 6 and size 25; only
  // left and width differ.
  auto* b = MaakMetTekst<TButton>({form, ouder}, naam, tekst, links, 6, breedte, 25);
  b->SetHint(hint);
  b->ShowHint = true;
  return b;
}

}  // namespace

TsubFrmKlantLijst::TsubFrmKlantLijst(TComponent* owner) : TQhSubForm(owner) {
  SetName("Klantenlijst");
  SetCaption("KlantenLijst");
  SetBounds(0, 0, 900, 500);

  pnlKnoppen = Create<TPanel>(this);
  pnlKnoppen->SetName("pnlKnoppen");
  pnlKnoppen->SetParent(this);
  pnlKnoppen->SetCaption("");
  pnlKnoppen->SetHeight(37);
  pnlKnoppen->SetAlign(alBottom);
  btnVerwijGemark = Knop(this, pnlKnoppen, "btnVerwijGemark", "Verwijder gemarkeerd",
                         "Alle met 'Delete' gemarkeerde records definitief verwijderen", 8, 140);
  btnToevoegen = Knop(this, pnlKnoppen, "btnToevoegen", "Toevoegen", "Nieuwe klant toevoegen (Insert toets)", 156, 90);
  btnOpenen = Knop(this, pnlKnoppen, "btnOpenen", "Openen",
                   "Voor de geselecteerde klant invullen van uitstel-, schattings- en statusgegevens ", 254, 90);
  btnSelPasAan = Knop(this, pnlKnoppen, "btnSelPasAan", "Snelknop Uitstelregeling",
                      "Uitstelregeling aanpassen OF uitstel verzenden voor geselecteerde klant(en)", 352, 170);
  btnVerwijGemark->OnClick = [this](TObject*) { VerwijderGemarkeerd(); };
  btnToevoegen->OnClick = [this](TObject*) { VoegToe(); };
  btnOpenen->OnClick = [this](TObject*) { OpenKlant(); };
  btnSelPasAan->OnClick = [this](TObject*) { GroepsWijziging(); };
  pbVoortgang = Create<TProgressBar>(this);
  pbVoortgang->SetName("pbVoortgang");
  pbVoortgang->SetParent(pnlKnoppen);
  pbVoortgang->SetBounds(530, 10, 200, 17);

  hcLijst = Create<THeaderControl>(this);
  hcLijst->SetName("hcLijst");
  hcLijst->SetParent(this);
  hcLijst->SetHeight(KopHoogte);
  hcLijst->SetAlign(alTop);
  for (int i = 0; i < KlantLijstSecties; ++i) {
    const TKlantLijstSectie& s = KlantLijstSectieTabel[static_cast<size_t>(i)];
    hcLijst->AddSection(s.Regel1, s.Breedte);
    // Sections 0 to 14 are drawn by TekenSectie, which can write a second line; a later one is
    // left to the control, with Regel1 as its text.
    hcLijst->SetSectionOwnerDraw(i, i < 15);
  }
  // Section 0 is not a sort key; SorteerOpSectie refuses it too.
  hcLijst->SetSectionAllowClick(0, false);
  hcLijst->OnDrawSection = [this](THeaderControl*, int sectie, const TRect& r, bool) { TekenSectie(sectie, r); };
  hcLijst->OnSectionClick = [this](THeaderControl*, int sectie) { SorteerOpSectie(sectie); };
  hcLijst->OnSectionResize = [this](THeaderControl*, int sectie) { SectieVerbreed(sectie); };
  hcLijst->OnMouseMove = [this](TObject*, TShiftState, int x, int) { KopMuisBeweeg(x); };
  pmKop = Create<TPopupMenu>(this);
  pmKop->Add("Standaardbreedte", 0, [this](TObject*) { ZetStandaardBreedtes(); });
  hcLijst->SetPopupMenu(pmKop);

  sgLijstOverzicht = Create<TDrawGrid>(this);
  sgLijstOverzicht->SetName("sgLijstOverzicht");
  sgLijstOverzicht->SetParent(this);
  sgLijstOverzicht->SetAlign(alClient);
  sgLijstOverzicht->SetColCount(KlantLijstKolommen);
  sgLijstOverzicht->SetFixedCols(0);
  // The headings are in hcLijst, so the grid has no fixed row and row 0 is the first client.
  sgLijstOverzicht->SetFixedRows(0);
  // The grid keeps one row even without clients. Code that uses a row therefore checks
  // AantalKlantRecords, not the grid's row count.
  sgLijstOverzicht->SetRowCount(1);
  sgLijstOverzicht->SetDefaultRowHeight(18);
  // TekenCel paints the whole cell, background included.
  sgLijstOverzicht->SetDefaultDrawing(false);
  sgLijstOverzicht->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect |
                               goRowSelect | goColSizing);
  sgLijstOverzicht->SetScrollBars(ssVertical);
  sgLijstOverzicht->SetColor(clWhite);
  sgLijstOverzicht->OnDrawCell = [this](TObject*, int col, int row, const TRect& r, TGridDrawState state) {
    TekenCel(col, row, r, state);
  };
  sgLijstOverzicht->OnClick = [this](TObject*) { RijGekozen(); };
  sgLijstOverzicht->OnDblClick = [this](TObject*) { OpenKlant(); };
  sgLijstOverzicht->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) { GridToets(key, shift); };
  sgLijstOverzicht->OnMouseUp = [this](TObject*, TMouseButton knop, TShiftState, int x, int y) {
    GridMuisLos(knop, x, y);
  };
  sgLijstOverzicht->OnMouseMove = [this](TObject*, TShiftState, int x, int) { GridMuisBeweeg(x); };

  HintPanel = Create<TPanel>(this);
  HintPanel->SetName("HintPanel");
  HintPanel->SetParent(this);
  HintPanel->SetCaption("");
  HintPanel->SetColor(clInfoBk);
  // Parked out of sight to the left; the mouse handlers move it by its Left.
  HintPanel->SetBounds(-1000, KopHoogte, 300, 18);

  pnlStatus = Create<TPanel>(this);
  pnlStatus->SetName("pnlStatus");
  pnlStatus->SetParent(this);
  pnlStatus->SetCaption("");
  pnlStatus->SetColor(clInfoBk);
  pnlStatus->SetBounds(0, 0, 260, 135);
  pnlStatus->SetVisible(false);
  pnlStatus->OnClick = [this](TObject*) { pnlStatus->Hide(); };
  // One label per line of explanation, 15 pixels apart. A click on a label hides the panel, just
  // as a click on the panel around it does.
  for (size_t i = 0; i < lblStatus.size(); ++i) {
    auto* l = Create<TLabel>(this);
    l->SetName("lblStatus" + std::to_string(i + 1));
    l->SetParent(pnlStatus);
    l->SetBounds(6, 10 + static_cast<int>(i) * 15, 245, 15);
    l->OnClick = [this](TObject*) { pnlStatus->Hide(); };
    lblStatus[i] = l;
  }
  pijlStatus = Create<TKorArrow>(this);
  pijlStatus->SetName("pijlStatus");
  pijlStatus->SetParent(pnlStatus);
  pijlStatus->SetBounds(6, 0, 30, 10);

  // kolommen_ holds the current grid widths, worked out from the section widths, and is the
  // starting point for each later resize.
  kolommen_ = KolomBreedtes(StandaardSectieBreedtes());
  ZetKolomBreedtes(kolommen_);
  // Keeps TekenCel from reading records until the page is shown for the first time; DoShow turns
  // drawing on.
  TekenenUit = true;
}

// ---- The page base ---------------------------------------------------------------------

void TsubFrmKlantLijst::NaAanmaken() {
  TQhSubForm::NaAanmaken();
  // Reserved after the base class is ready and released in VoorVernietigen before the base class
  // cleans up. Either hook may be unset.
  if (DravBufferRegistratie().Reserveer) DravBufferRegistratie().Reserveer();
}

void TsubFrmKlantLijst::VoorVernietigen() {
  if (DravBufferRegistratie().GeefVrij) DravBufferRegistratie().GeefVrij();
  TQhSubForm::VoorVernietigen();
}

void TsubFrmKlantLijst::VulVarList() {
  TQhSubForm::VulVarList();
  // The row count is brought up to date before the grid is bound, with the one blank row for an
  // empty list.
  sgLijstOverzicht->SetRowCount(std::max(AantalKlantRecords, 1));
  KoppelControl(*sgLijstOverzicht);
}

void TsubFrmKlantLijst::ResetScherm() {
  HintPanel->BringToFront();
  // Goes before En_DisableKlantNav, which derives the buttons from this row.
  HuidigeRij = 0;
  ZetStandaardBreedtes();
  En_DisableKlantNav();
}

void TsubFrmKlantLijst::VulPaginaLijst() {
  TQhSubForm::VulPaginaLijst();
  if (IKlantLijstHoofd* h = KlantLijstHoofd()) h->ZetLijstStartPagina(0);
}

bool TsubFrmKlantLijst::MagPaginaVerlaten() {
  // Clears the message line before the base class decides, so it is cleared even if the page is
  // not left.
  ToonInfoMelding("");
  return TQhSubForm::MagPaginaVerlaten();
}

void TsubFrmKlantLijst::VoegTabToe(TStringList& lijst) {
  IKlantLijstHoofd* h = KlantLijstHoofd();
  // Outside list mode the tabs are left as they are; in list mode a single tab replaces them all.
  if (!h || !h->InLijstModus()) return;
  lijst.Clear();
  lijst.Add("Klantenlijst");
}

void TsubFrmKlantLijst::StartSubForm(int32_t pagina) {
  TQhSubForm::StartSubForm(pagina);
  IKlantLijstHoofd* h = KlantLijstHoofd();
  hcLijst->SetHint("KlantenLijst");
  // The client that was open is written and unlocked first, before the list counts and shows the
  // records.
  if (h) h->SchrijfEnUnlockKlant();
  VernieuwAantalRecords();
  // Goes back to the row that was current. The test is needed because the list may have become
  // shorter since.
  if (HuidigeRij >= 0 && HuidigeRij < sgLijstOverzicht->RowCount()) sgLijstOverzicht->SetRow(HuidigeRij);
  // Comes after the row is set, so the navigation buttons end up disabled when the page opens.
  if (h) h->ZetKlantNavigatie(false, false);
  btnToevoegen->Show();
  btnVerwijGemark->Show();
  if (h) {
    h->ZetInfoLabel(0, KlantLijstInfoTekst);
    h->ZetVerversHint(KlantLijstVerversHint);
  }
  TFont font = sgLijstOverzicht->Font();
  font.SetName("MS Sans Serif");
  font.SetSize(9);
  sgLijstOverzicht->SetFont(font);
  sgLijstOverzicht->Invalidate();
  // Gives the long hints of this page ten seconds; DoHide sets 2.5 seconds again for the other
  // pages.
  Application().HintHidePause = 10000;
}

void TsubFrmKlantLijst::DoShow() {
  TQhSubForm::DoShow();
  // The rest is for the first showing only; a later one does not move the focus to the grid.
  if (!eersteKeer_) return;
  eersteKeer_ = false;
  TekenenUit = false;
  if (sgLijstOverzicht->CanFocus()) sgLijstOverzicht->SetFocus();
}

void TsubFrmKlantLijst::DoHide() {
  // Undoes the navigation state that this page set on the main window.
  if (IKlantLijstHoofd* h = KlantLijstHoofd()) h->HerstelKlantNavigatie();
  Application().HintHidePause = 2500;
  TQhSubForm::DoHide();
}

// ---- The list ---------------------------------------------------------------------------

void TsubFrmKlantLijst::En_DisableKlantNav() {
  IKlantLijstHoofd* h = KlantLijstHoofd();
  if (!h) return;
  // With no client or just one there is nowhere to go. Otherwise, with 5 clients, row 0 allows
  // only next and row 4 only previous, as 4 + 1 equals the count.
  if (AantalKlantRecords < 2) h->ZetKlantNavigatie(false, false);
  else h->ZetKlantNavigatie(HuidigeRij > 0, HuidigeRij + 1 != AantalKlantRecords);
}

void TsubFrmKlantLijst::VorigeKlant() {
  if (sgLijstOverzicht->Row() > 0) sgLijstOverzicht->SetRow(sgLijstOverzicht->Row() - 1);
}

void TsubFrmKlantLijst::VolgendeKlant() {
  // The lower of the two counts is the limit: in an empty list that is min(0, 1) = 0, so the blank
  // row is never stepped past.
  if (sgLijstOverzicht->Row() + 1 < std::min(AantalKlantRecords, sgLijstOverzicht->RowCount()))
    sgLijstOverzicht->SetRow(sgLijstOverzicht->Row() + 1);
}

void TsubFrmKlantLijst::ZetKolomBreedtes(const TKolomBreedtes& k) {
  for (int i = 0; i < KlantLijstKolommen; ++i) sgLijstOverzicht->SetColWidths(i, k[static_cast<size_t>(i)]);
}

void TsubFrmKlantLijst::ZetStandaardBreedtes() {
  const TSectieBreedtes s = StandaardSectieBreedtes();
  // The header and the grid keep separate widths, so both are set from the same source to keep the
  // columns under their headings.
  for (int i = 0; i < KlantLijstSecties; ++i) hcLijst->SetSectionWidth(i, s[static_cast<size_t>(i)]);
  kolommen_ = KolomBreedtes(s);
  ZetKolomBreedtes(kolommen_);
}

void TsubFrmKlantLijst::SectieVerbreed(int sectie) {
  // Changes kolommen_ in place, so widths from earlier drags are kept when another section is
  // resized.
  PasKolomBreedtesAan(sectie, hcLijst->Section(sectie).Width, kolommen_);
  ZetKolomBreedtes(kolommen_);
}

void TsubFrmKlantLijst::VernieuwAantalRecords() {
  try {
    int64_t n = 0;
    if (int r = UitstelBestand.Grootte(n)) throw EInOutError(r);
    // Without an index no row can be read: the list stays empty.
    const int32_t aantal = KlantBestandAlleenLezen ? 0 : static_cast<int32_t>(n);
    // The grid's own count is compared too, as it can differ while the number of records is the
    // same. With nothing changed the grid is not touched.
    if (aantal != AantalKlantRecords || sgLijstOverzicht->RowCount() != std::max(aantal, 1)) {
      AantalKlantRecords = aantal;
      sgLijstOverzicht->SetRowCount(std::max(aantal, 1));
    }
  } catch (const std::exception& e) {
    // The error is reported here and goes no further; the page keeps the earlier number of
    // records.
    MeldFout(std::string("Fout bij bepalen aantal records in uitstelbestand: ") + e.what());
  }
}

void TsubFrmKlantLijst::RijGekozen() {
  // The one row of an empty list has no record to read.
  if (AantalKlantRecords == 0) return;
  const int32_t rij = sgLijstOverzicht->Row();
  // Rows count from 0 and index positions from 1, so row 0 reads position 1. Kad has to be filled
  // first: the calculation, the status explanation and the caption come after it.
  LeesKadVanDisk(Kad, rij + 1, false);
  if (BerekenVaHaak) BerekenVaHaak();
  // Set before En_DisableKlantNav, which reads it.
  HuidigeRij = rij;
  En_DisableKlantNav();
  ToonStatusUitleg();
  if (TKorHoofdForm* h = HoofdVenster()) h->VulCaption();
  NaToonPagina();
}

void TsubFrmKlantLijst::VoegToe() {
  btnToevoegen->SetFocus();
  TfrmKlantNaam* dlg = Create<TfrmKlantNaam>(this);
  const bool gekozen = dlg->ShowModal() == mrOk;
  // The answers live in the dialog's controls, so they are copied before the dialog is freed, also
  // when it was cancelled.
  const std::string typeKlant = dlg->GeefTypeKlant();
  const std::string naam = dlg->GeefKlantNaam();
  platform::Free(dlg);
  sgLijstOverzicht->SetFocus();
  if (!gekozen) return;
  VoegKlantToe(typeKlant, naam);
  // Buffered rows may no longer match the file after an addition, so they are dropped before the
  // grid is sized and drawn again.
  Rijen.Wis();
  sgLijstOverzicht->SetRowCount(std::max(AantalKlantRecords, 1));
  if (AantalKlantRecords > 0) {
    // Selects the last row. RijGekozen is called explicitly so that Kad is read even if the grid
    // was already on that row.
    HuidigeRij = AantalKlantRecords - 1;
    sgLijstOverzicht->SetRow(HuidigeRij);
    RijGekozen();
  }
  sgLijstOverzicht->Invalidate();
}

void TsubFrmKlantLijst::Markeer() {
  if (AantalKlantRecords == 0) return;
  const TGridRect sel = sgLijstOverzicht->Selection();
  ToonVoortgang(false, "Zetten van de verwijder-vlag");
  // Hides the progress window when the method ends, also if an exception gets past the catch
  // below.
  struct TVerberg {
    ~TVerberg() { VerbergVoortgang(); }
  } verberg;
  try {
    // Limits the selection to rows that have a record: rows 2 to 5 in a list of 4 become 2 to 3.
    for (int32_t rij = std::max(sel.Top, 0); rij <= std::min(sel.Bottom, AantalKlantRecords - 1); ++rij) {
      // Based on the place in the whole list, not in the selection: row 1 of 4 shows 25 percent.
      ZetVoortgangProcent(static_cast<int32_t>(std::lround(rij * 100.0 / AantalKlantRecords)));
      // False means the record is in use elsewhere. It is reported and the loop goes on with the
      // next row.
      if (!WisselVerwijderMarkering(rij))
        ToonMelding("RecNr " + std::to_string(RecordNummerVanRij(rij)) +
                        " is in gebruik bij iemand anders en kan niet gemarkeerd worden",
                    mtInformation, mbOKOnly, 0);
    }
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij zetten van de verwijder-vlag: ") + e.what());
  }
  // Puts the current row's record back in Kad, whatever the loop left there, and drops the
  // buffered rows so the marks become visible.
  LeesKadVanDisk(Kad, HuidigeRij + 1, false);
  Rijen.Wis();
  sgLijstOverzicht->Invalidate();
  sgLijstOverzicht->SetFocus();
}

void TsubFrmKlantLijst::VerwijderGemarkeerd() {
  if (ToonMelding("Verwijderen van records die met de DELETE toets gemarkeerd zijn.\n\rWeet u het zeker?\n\r\n\r"
                  "Let op: na verwijderen wordt het bestand zonder sortering getoond.\n\r\n\r"
                  "Voor de veiligheid wordt eerst een backup gemaakt !",
                  mtConfirmation, mbYesNo, 0) != mrYes)
    return;
  IKlantLijstHoofd* h = KlantLijstHoofd();
  // The backup is handed over as a function that reports its success. Without a main window it
  // returns false, the same as a failed backup.
  VerwijderGemarkeerdeKlanten([h] { return h && h->MaakBackupKlantBestand(); });
  Rijen.Wis();
  sgLijstOverzicht->SetRowCount(std::max(AantalKlantRecords, 1));
  // Old row numbers mean nothing after the deletion, so the list starts again at the top.
  HuidigeRij = 0;
  sgLijstOverzicht->SetRow(0);
  if (AantalKlantRecords > 0) RijGekozen();
  sgLijstOverzicht->Invalidate();
  sgLijstOverzicht->SetFocus();
  // Needed for an emptied list: RijGekozen, which also sets the navigation, is then skipped.
  En_DisableKlantNav();
}

void TsubFrmKlantLijst::ZoekInLijst(int32_t soort, const std::string& tekst) {
  if (tekst.empty()) return;
  const int32_t rij = ZoekKlantRij(soort, tekst);
  // Tested before the general negative case, so that missing digits get their own message and not
  // "not found".
  if (rij == ZoekGeenNummer) {
    ToonMelding("U wilt op nummer zoeken, maar heeft geen nummer ingetikt", mtInformation, mbOKOnly, 0);
  } else if (rij < 0) {
    ToonMelding("Waarde niet gevonden", mtInformation, mbOKOnly, 0);
  } else {
    sgLijstOverzicht->SetRow(rij);
    // Called explicitly, so Kad is read even when the found row was already selected.
    RijGekozen();
  }
  sgLijstOverzicht->SetFocus();
}

void TsubFrmKlantLijst::OpenKlant() {
  if (AantalKlantRecords == 0) return;
  // Remembered before the client screens open; StartSubForm selects this row on the way back.
  HuidigeRij = sgLijstOverzicht->Row();
  if (IKlantLijstHoofd* h = KlantLijstHoofd()) h->OpenKlantSchermen();
}

void TsubFrmKlantLijst::SorteerOpSectie(int32_t sectie) {
  if (sectie < 1 || sectie >= KlantLijstSecties) return;
  TBezigCursor bezig;
  // Worked out while LaatsteSorteerSectie still holds the previous section, since the choice
  // depends on both the old and the new one.
  SorteerRichting = VolgendeSorteerRichting(sectie, LaatsteSorteerSectie, SorteerRichting);
  try {
    // Section 15 has no key: the order stays as it is.
    if (sectie < 15 && AantalKlantRecords > 0) {
      // The current row's own record, not Kad's stored number, which is stale on the list.
      const int32_t recNr = RecNrUitIndex(sgLijstOverzicht->Row());
      // Sorting returns the new row of the same record, so the selection stays on the client and
      // not on the row number.
      const int32_t rij = SorteerIndex(sectie, SorteerRichting, recNr);
      // The buffered row number now belongs to another record. It has to be made invalid before
      // SetRow can cause a repaint.
      Rijen.RijInBuffer = -1;
      sgLijstOverzicht->SetRow(rij);
    }
    LaatsteSorteerSectie = static_cast<uint8_t>(sectie);
  } catch (...) {
    // The index may have changed before the error, so the buffer is not kept; the error itself
    // goes on to the caller.
    Rijen.RijInBuffer = -1;
    sgLijstOverzicht->Invalidate();
    throw;
  }
  sgLijstOverzicht->Invalidate();
}

// Fills and places the explanation for the client in Kad but does not show it; GridMuisLos does
// that after a click in the status column.
void TsubFrmKlantLijst::ToonStatusUitleg() {
  const std::array<TStatusRegel, 8> regels = StatusUitlegRegels(Kad);
  StatusTeken = UitstelStatusTeken(Kad.KlantSoort(), Kad.UitstelAangevraagd(), Kad.UitstelRegeling(), Kad.UitstelFout());
  const int celTop = sgLijstOverzicht->CellRect(0, sgLijstOverzicht->Row()).Top;
  // From 250 pixels down the panel goes up to make room. With a header of 34, a cell at 100 puts
  // the panel's top at 139, and a cell at 300 puts it at 34 + 300 + 5 - 120 = 219.
  const bool erboven = celTop >= 250;
  pnlStatus->SetLeft(hcLijst->SectionLeft(7) + 3);
  pnlStatus->SetTop(hcLijst->Height() + celTop + 5 - (erboven ? 120 : 0));
  // The arrow stands on the side of the row: below the text, at 120, when the panel is raised,
  // otherwise above it, where the text starts 10 pixels lower to leave room.
  const int eersteRegel = erboven ? 0 : 10;
  pijlStatus->SetArrowStyle(erboven ? arDown : arUp);
  pijlStatus->SetTop(erboven ? 120 : 0);
  for (size_t i = 0; i < lblStatus.size(); ++i) {
    TLabel* l = lblStatus[i];
    l->SetTop(eersteRegel + static_cast<int>(i) * 15);
    TFont f = l->Font();
    f.SetSize(9);
    f.SetColor(clWindowText);
    l->SetFont(f);
    // The index runs over the labels, so there may not be more labels than the eight lines.
    l->SetCaption(regels[i].Tekst);
    l->SetEnabled(regels[i].Aan);
  }
}

void TsubFrmKlantLijst::GroepsWijziging() {
  const TGridRect sel = sgLijstOverzicht->Selection();
  // Must be set before the dialog runs, as it takes its rows from these globals.
  SelectieBoven = sel.Top;
  SelectieOnder = sel.Bottom;
  IKlantLijstHoofd* h = KlantLijstHoofd();
  TForm* dialoog = h ? h->MaakGroepsWijziging(this) : nullptr;
  if (!dialoog) return;
  try {
    if (TKorHoofdForm* hoofd = HoofdVenster()) {
      dialoog->SetLeft(hoofd->Left());
      // Places the dialog 280 pixels above the lower edge of the main window, aligned with its
      // left side.
      dialoog->SetTop(hoofd->Top() + hoofd->Height() - 280);
    }
    dialoog->SetColor(Color());
    dialoog->ShowModal();
  } catch (...) {
    // On an error the dialog is freed and the current client restored before the error goes on; a
    // second error during that repair must not replace the first.
    dialoog->Free();
    try {
      HuidigeKlantTerug();
    } catch (...) {
      // the first error is the one reported
    }
    throw;
  }
  dialoog->Free();
  if (TKorHoofdForm* hoofd = HoofdVenster()) hoofd->HeractiveerNaDialoog();
  // The change leaves its last processed record in Kad.
  HuidigeKlantTerug();
}

void TsubFrmKlantLijst::HuidigeKlantTerug() {
  // Reads by HuidigeRij, the remembered row, and unlike RijGekozen leaves that row and the
  // navigation as they are. The buffer is cleared before the empty-list test, so an empty list is
  // repainted too.
  Rijen.Wis();
  sgLijstOverzicht->Invalidate();
  if (AantalKlantRecords == 0) return;
  LeesKadVanDisk(Kad, HuidigeRij + 1, false);
  if (BerekenVaHaak) BerekenVaHaak();
  ToonStatusUitleg();
  if (TKorHoofdForm* h = HoofdVenster()) h->VulCaption();
}

// ---- Drawing ----------------------------------------------------------------------------

void TsubFrmKlantLijst::TekenCel(int col, int row, const TRect& r, TGridDrawState state) {
  // Nothing while drawing is off or after an error hid the grid.
  if (TekenenUit || !sgLijstOverzicht->Visible()) return;
  TCanvas& c = sgLijstOverzicht->Canvas();
  try {
    // One pixel wider than the cell, so the background also covers the line between two columns.
    const TRect vlak{r.Left, r.Top, r.Right + 1, r.Bottom};
    if (row >= AantalKlantRecords) {
      // No record under the row (the single row of an empty list): nothing shown.
      c.Brush().Color = clWhite;
      c.FillRect(vlak);
      return;
    }
    CelTekst.clear();
    // Fetched before the text is made, because that also uses the buffer's RijRecNr for this row.
    const TKadRecord& record = Rijen.Record(row);
    CelTekst = KlantLijstCelTekst(col, row, Rijen.RijRecNr, record);
    c.SetFont(sgLijstOverzicht->Font());
    TColor kleur = 0;
    // The colour is changed only when the client type has one of its own; otherwise the grid's
    // font colour stays.
    if (KlantLijstFontKleur(record.KlantSoort(), kleur)) c.Font().SetColor(kleur);
    c.Brush().Color = KlantLijstAchtergrond((state & gdSelected) != 0);
    c.Brush().Style = bsSolid;
    c.FillRect(vlak);
    // A marked row's mark takes the room of its texts from column 2 on.
    const bool gemarkeerd = IsGemarkeerd(record);
    // A marked row still shows its first two columns, so the client can be recognised.
    if (!gemarkeerd || col < 2) c.TextOut(r.Left + 2, r.Top + 2, CelTekst);
    if (gemarkeerd) {
      c.Brush().Style = bsClear;
      // Every cell of the row writes the mark at the same place, after columns 0 and 1, because
      // each cell's background wipes out the part that lies over it. With widths 30 and 50 it
      // starts at 80. The clear brush keeps the background visible.
      c.TextOut(sgLijstOverzicht->ColWidths(0) + sgLijstOverzicht->ColWidths(1), r.Top + 2, VerwijderMarkeringTekst);
      c.Brush().Style = bsSolid;
    }
  } catch (const std::exception& e) {
    // Hidden before the message appears: a repaint behind the message would otherwise run into the
    // same error again. The visibility test at the top then stops further drawing.
    sgLijstOverzicht->Hide();
    ToonMelding(std::string("Fout bij tonen van de klantenlijst: ") + e.what(), mtWarning, mbOKOnly, 0);
  }
}

void TsubFrmKlantLijst::TekenSectie(int sectie, const TRect& r) {
  TCanvas& c = hcLijst->Canvas();
  c.Brush().Color = clSilver;
  c.Brush().Style = bsSolid;
  c.FillRect(r);
  c.SetFont(hcLijst->Font());
  c.Brush().Style = bsClear;
  const TKlantLijstSectie& s = KlantLijstSectieTabel[static_cast<size_t>(sectie)];
  const int x = r.Left + (sectie <= 1 ? 3 : 5);
  c.TextOut(x, r.Top + 2, s.Regel1);
  // Regel2 is an empty text, not a null pointer, for a heading of one line.
  if (*s.Regel2) c.TextOut(x, r.Top + 17, s.Regel2);
  c.Brush().Style = bsSolid;
}

// ---- Keys and mouse ---------------------------------------------------------------------

void TsubFrmKlantLijst::GridToets(uint16_t& key, TShiftState) {
  switch (key) {
    case VK_RETURN:
      OpenKlant();
      // A handled key is set to 0, so the grid does not also act on it; other keys keep their
      // normal effect.
      key = 0;
      break;
    case VK_INSERT:
    case VK_F2:
      VoegToe();
      key = 0;
      break;
    case VK_DELETE:
    case VK_F6:
      Markeer();
      key = 0;
      break;
    default:
      break;
  }
}

void TsubFrmKlantLijst::GridMuisLos(TMouseButton knop, int x, int) {
  if (knop == mbRight) {
    // A right click works on the existing selection and does not look at the column.
    GroepsWijziging();
    return;
  }
  if (knop != mbLeft) return;
  TKorHoofdForm* h = HoofdVenster();
  // The header translates x into a section, as its sections lie above the grid's columns. A left
  // click in another column, or with hints off, closes the explanation.
  if (h && h->HintsAan() && hcLijst->SectionAt(x) == StatusSectie) {
    ToonStatusUitleg();
    pnlStatus->Show();
    pnlStatus->BringToFront();
  } else {
    pnlStatus->Hide();
  }
}

void TsubFrmKlantLijst::GridMuisBeweeg(int x) {
  // Moving over the rows puts the heading's hint out of sight, before the test whether hints are
  // on.
  HintPanel->SetLeft(-1000);
  TKorHoofdForm* h = HoofdVenster();
  if (!h || !h->HintsAan()) return;
  if (hcLijst->SectionAt(x) != StatusSectie) {
    pnlStatus->Hide();
    // The message line is cleared only if the status hint was put there, so messages from
    // elsewhere stay.
    if (StatusHintActief) ToonInfoMelding("");
    StatusHintActief = false;
  } else if (h->HuidigeSubForm == this) {
    // Set only while this is the main window's current page, so it does not overwrite another
    // page's message.
    ToonInfoMelding(StatusHintMelding);
    StatusHintActief = true;
  }
}

void TsubFrmKlantLijst::KopMuisBeweeg(int x) {
  TKorHoofdForm* h = HoofdVenster();
  if (!h || !h->HintsAan()) {
    HintPanel->Hide();
    return;
  }
  const int sectie = hcLijst->SectionAt(x);
  const TKopHint hint = KopHint(sectie);
  HintPanel->Show();
  if (!hint.Tekst) {
    // A section without a hint moves the panel out of sight and leaves it visible, ready for the
    // next heading.
    HintPanel->SetLeft(-1000);
    return;
  }
  HintPanel->SetCaption(hint.Tekst);
  // Aligned with the section that KopHint returns, which need not be the one under the mouse.
  HintPanel->SetLeft(hcLijst->SectionLeft(hint.Sectie));
  HintPanel->SetWidth(hcLijst->Canvas().TextWidth(hint.Tekst) - 30);
  HintPanel->BringToFront();
}
