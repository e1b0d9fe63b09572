/*
 * Shows whether the schedule beside the client file is filled and lets the user copy one in from
 * another folder. The constructor builds the controls with a provisional "Leeg"; initialiseer then
 * fills in the folder and runs the first check. After a copy attempt the same check runs again, so
 * the label follows what the schedule now holds and not the result of the copy.
 */
#include "mainwindow/dialogen/DlgContrInlev.h"

#include "controls/ControlBouw.h"
#include "framework/KorHoofdForm.h"
#include "framework/QhDirDialg.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/StringList.h"
#include "store/clientfile/Inleverschema.h"
#include "store/clientfile/UitstelMappen.h"

using namespace platform;

TdlgContrInlev::TdlgContrInlev(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgContrInlev");
  SetCaption("Importeer inleverschema");
  SetBorderStyle(bsDialog);
  SetClientWidth(560);
  SetClientHeight(240);
  controlbouw::LabelVast(this, "lblKopDirectory", "Opslaggebied uitstelbestand: ", 16, 12, 180);
  lblVa_DirectoryNaam = controlbouw::LabelVast(this, "lblVa_DirectoryNaam", "", 200, 12, 344);
  etiUitleg = Create<TKorEtiket>(this);
  etiUitleg->SetName("etiUitleg");
  etiUitleg->SetParent(this);
  etiUitleg->SetBounds(16, 40, 528, 72);
  TStringList regels;
  regels.Add("Het inleverschema bevindt zich in de map van het uitstelbestand. ");
  regels.Add("Hieronder wordt gecontroleerd of het inleverschema in deze map gevuld is. ");
  regels.Add("Zo niet, dan kan er elders in uw systeem een gevuld schema aanwezig zijn. ");
  regels.Add("Dit schema kunt u met de onderstaande button naar de map van het uitstelbestand kopi\xEBren.");
  etiUitleg->SetLines(regels);
  controlbouw::LabelVast(this, "lblKopInlevSchema", "Het inleverschema is nu:", 16, 128, 180);
  lblInlevSchema = controlbouw::LabelVast(this, "lblInlevSchema", "Leeg", 200, 128, 120);
  btnKopieInlev =
      controlbouw::Knop(this, "btnKopieInlev", "Zoek en importeer", 16, 160, 150, [this] { btnKopieInlevClick(); });
  bbHelp = controlbouw::Knop(this, "bbHelp", "&Help", 344, 200, 96, [this] { bbHelpClick(); });
  bbHelp->SetGlyphSoort(gsHelp);
  bbSluiten = controlbouw::Knop(this, "bbSluiten", "&Sluiten", 448, 200, 96, [this] { bbSluitenClick(); });
}

void TdlgContrInlev::initialiseer(void*) {
  lblVa_DirectoryNaam->SetCaption(UitstelMap.Str());
  ControleerInleverschema();
}

// "Leeg" is set before reading, so it stands unless slot 1 proves otherwise. Only that slot is
// tested: a schedule with amounts in later slots alone still shows "Leeg".
void TdlgContrInlev::ControleerInleverschema() {
  lblInlevSchema->SetCaption("Leeg");
  LeesInleverschema();
  if (Inleverschema.Slot(1).DoelCumulatief != 0) lblInlevSchema->SetCaption("Gevuld");
}

// The picker is freed on each way out: cancel, exception and normal end. Cancel skips the new
// check, because nothing was copied.
void TdlgContrInlev::btnKopieInlevClick() {
  TqhDirDlg* dlg = Create<TqhDirDlg>(this);
  try {
    dlg->SetCaption("Opslaggebied inleverschema");
    dlg->ZoekBestand = InleverBestandNaam;
    dlg->ZetMap(ZonderBackslash(UitstelMap.Str()));
    if (dlg->ShowModal() != mrOk) {
      platform::Free(dlg);
      return;
    }
    // A failed copy only gives a message; the picker is still freed and the label is still
    // refreshed below.
    if (!KopieerInleverschema(dlg->GekozenMap, UitstelMap.Str()))
      ToonMelding("Fout bij kopi\xEBren van het inleverschema", mtCustom, mbOKOnly, 0);
  } catch (...) {
    platform::Free(dlg);
    throw;
  }
  platform::Free(dlg);
  ControleerInleverschema();
}

void TdlgContrInlev::bbSluitenClick() { SetModalResult(mrOk); }

// The topic has to be set first, since ToonHelp gets no argument.
void TdlgContrInlev::bbHelpClick() {
  BepaalHelpOnderwerp();
  ToonHelp();
}

void TdlgContrInlev::BepaalHelpOnderwerp() { HelpOnderwerp = "Controle_uitstelverzoek_en_inleverschema"; }

void ToonContrInlev(TKorHoofdForm* hoofd) { ToonModaleDialoog<TdlgContrInlev>(hoofd); }
