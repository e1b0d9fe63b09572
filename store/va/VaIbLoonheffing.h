// The payroll-tax estimate (wage tax and premiums minus tax credits) of each
// employment, benefit and annuity buy-off in the payroll tables of the current
// client Kad, their totals, and the notes the VA IB screen shows beside them.
// Reads the client's premium record of the working set (BepaalPremieDagen).
#pragma once
#include <cstdint>

#include "store/record/KadRecord.h"

enum class LoonTabel { Werkgevers, Pensioenen, Afkooplijfrenten };

// One row of a payroll table, by its fields.
class TLoonRij {
 public:
  TLoonRij(LoonTabel tabel, int32_t rij) : tabel_(tabel), rij_(rij) {}
  LoonTabel Tabel() const { return tabel_; }
  int32_t Rij() const { return rij_; }

  KadTekst Naam() const;
  KadInt Bedrag() const { return Veld(1); }
  KadInt Maanden() const { return Veld(2); }
  KadInt Gebruikt() const { return Veld(3); }        // the amount, at least 0
  KadInt LbPh() const { return Veld(4); }            // wage tax and premiums
  KadInt Hk() const { return Veld(5); }              // tax credit
  KadInt Lh() const { return Veld(6); }              // payroll tax, LB+PH - HK
  KadInt HkVoorSelectie() const { return Veld(7); }  // tax credit before the choice of row
  KadInt Jaarbedrag() const { return Veld(8); }      // the amount over a whole year
  KadInt NaamOntbreekt() const { return Veld(9); }   // 1: an amount without a name
  KadTekst Markering() const;                        // "x": take no credit

 private:
  KadInt Veld(int32_t k) const;
  LoonTabel tabel_;
  int32_t rij_;
};

constexpr int32_t AantalLoonRijen = 10;
constexpr int32_t AantalAfkoopRijen = 4;

// The distribution mode of the record's payroll tables as its last run set it:
// 0 from the total (C5036 not "j"), else 1 each row by itself, 2 above AOW age
// (B1275 above 63) and 3 when moreover the total B1373 exceeds the
// elderly-credit limit; in mode 3 each benefit row carries its withheld levy.
int32_t LoonheffingModus(const TKadConstView& record);

// The payroll-tax estimate of all rows, its totals (B1129 "Inhouding
// loonheffing" among them) and the four notes of the working set.
void VerdeelLoonheffing();

// One employment (`loonRegel`) or benefit row. Modes: 1 each row by itself,
// 2 above AOW age, 3 above AOW age with a total above the elderly-credit
// limit (a benefit row then counts part-year and takes its overrule).
void BerekenLoonheffingRegel(TLoonRij rij, bool loonRegel, int32_t modus, int32_t overrule);

// One annuity buy-off row: the anonymous rate without credit.
void BerekenAnoniemRegel(TLoonRij rij);

// The credits that a row with this labour income and income may take into
// account: `totaal` all applicable credits, `begrensd` the same capped by `grens`
// when each row counts by itself (C5036 "j").
void BerekenKortingLoonregel(int32_t arbeidsinkomen, int32_t inkomen, int32_t grens, int32_t& totaal,
                             int32_t& begrensd);
