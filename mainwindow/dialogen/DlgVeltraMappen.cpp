/*
 * Lets the user point the program at two folders, held in the globals UitstelMap and IndexMap.
 * initialiseer shows their current values, and both buttons go through KiesMap with their own file
 * name, global, settings key and label. A choice takes effect and is stored at once, so closing
 * the dialog saves nothing and cannot undo it.
 */
#include "mainwindow/dialogen/DlgVeltraMappen.h"

#include <string>

#include "controls/ControlBouw.h"
#include "framework/QhDirDialg.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/TressomaIni.h"
#include "store/clientfile/UitstelMappen.h"

using namespace platform;

namespace {

// The owner also becomes the parent. The static_cast is unchecked, so owner must really be a
// TWinControl, as the form passed by the constructor is.
TNewLabel* Label(TComponent* owner, const char* naam, const std::string& tekst, int x, int y, int w) {
  return controlbouw::LabelVast({owner, static_cast<TWinControl*>(owner)}, naam, tekst, x, y, w);
}

// Asks for a folder holding `bestand`; on OK the folder (with its trailing
// separator) goes to `map`, to the settings key and to the label.
void KiesMap(TComponent* owner, const char* bestand, const char* titel, ShortString<255>& map, const char* sleutel,
             TNewLabel* label) {
  // Freed on both ways out: after normal use below, and in the catch before the exception goes on.
  TqhDirDlg* dlg = Create<TqhDirDlg>(owner);
  try {
    dlg->ZoekBestand = bestand;
    // The stored folder ends in a separator, which is taken off for the picker.
    dlg->ZetMap(ZonderBackslash(map.Str()));
    dlg->SetCaption(titel);
    if (dlg->ShowModal() == mrOk) {
      map = dlg->GekozenMap;
      // Without a settings file the choice still holds for this run, since map refers to the
      // global itself.
      if (HoofdvensterHaken().IniBestand)
        if (TTressomaINI* ini = HoofdvensterHaken().IniBestand()) ini->WriteString(kProgrammaSectie, sleutel, map.Str());
      label->SetCaption(map.Str());
    }
  } catch (...) {
    Free(dlg);
    throw;
  }
  Free(dlg);
}

}  // namespace

TdlgVeltraMappen::TdlgVeltraMappen(TComponent* owner) : TKorDlgForm(owner) {
  SetName("dlgVeltraMappen");
  SetCaption("Opslaggebieden Quilor L_VolgJaar Veltra");
  SetBorderStyle(bsDialog);
  SetClientWidth(520);
  SetClientHeight(170);

  lblKopUitstelbestand = Label(this, "lblKopUitstelbestand", "Uitstelbestand", 16, 12, 200);
  lblDirUitstel = Label(this, "lblDirUitstel", "C:\\", 16, 32, 400);
  sbUitstelBestand = Create<TKorSpeedButton>(this);
  sbUitstelBestand->SetName("sbUitstelBestand");
  sbUitstelBestand->SetParent(this);
  sbUitstelBestand->SetCaption("wijzigen...");
  sbUitstelBestand->SetBounds(424, 28, 80, 24);
  sbUitstelBestand->OnClick = [this](TObject*) { sbUitstelBestandClick(); };

  blbKopIndexBestand = Label(this, "blbKopIndexBestand", "Indexbestand", 16, 64, 200);
  lblDirIndex = Label(this, "lblDirIndex", "C:\\", 16, 84, 400);
  sbIndexBestand = Create<TKorSpeedButton>(this);
  sbIndexBestand->SetName("sbIndexBestand");
  sbIndexBestand->SetParent(this);
  sbIndexBestand->SetCaption("wijzigen...");
  sbIndexBestand->SetBounds(424, 80, 80, 24);
  sbIndexBestand->OnClick = [this](TObject*) { sbIndexBestandClick(); };

  bbSluiten = Create<TKorBitBtn>(this);
  bbSluiten->SetName("bbSluiten");
  bbSluiten->SetParent(this);
  bbSluiten->SetCaption("&Sluiten");
  bbSluiten->SetHint("Sluiten");
  bbSluiten->ModalResult = mrOk;
  bbSluiten->SetBounds(414, 130, 90, 26);
}

void TdlgVeltraMappen::initialiseer(void*) {
  // Replaces the caption from the constructor, just as the two labels below replace their "C:\"
  // text.
  SetCaption("Opslaggebieden Quilor 2022 Veltra");
  lblDirUitstel->SetCaption(UitstelMap.Str());
  lblDirIndex->SetCaption(IndexMap.Str());
}

void TdlgVeltraMappen::sbUitstelBestandClick() {
  KiesMap(this, "UitSchat.21", "Opslaggebied Uitstelbestand", UitstelMap, "Dir_Uitstel", lblDirUitstel);
}

void TdlgVeltraMappen::sbIndexBestandClick() {
  // The index folder is stored under "Dir_Lokaal"; code that reads it back has to use that same
  // key.
  KiesMap(this, "UitSchat21.UIN", "Opslaggebied indexbestand", IndexMap, "Dir_Lokaal", lblDirIndex);
}
