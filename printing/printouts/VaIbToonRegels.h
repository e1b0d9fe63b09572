// The lines of the two VA income-tax computation views, the tax credits and
// the expected assessment, as texts with their amounts, and their printouts
// through the report engine. The lines show the record's figures as they
// stand (and the credits of the last computation); nothing is recomputed.
#pragma once
#include <string>
#include <vector>

#include "store/record/KadRecord.h"
#include "store/va/PremiesKortingen.h"

// One line of a view: the text and the amount column as shown (right-aligned
// amounts, rules, or empty).
struct TToonRegel {
  std::string Tekst;
  std::string Bedrag;
  bool operator==(const TToonRegel&) const = default;
};

// "Berekening van de heffingskortingen": the applicant's credits from
// `kortingen` (the distribution of the last computation), the shortfall and
// partner lines when their items are above 0, and the total B1177.
std::vector<TToonRegel> HeffingskortingRegels(const TKadConstView& klant, const TKortingUitkomst& kortingen);
// "Te verwachten aanslag": the boxes' taxes, the relief lines for income
// taxed elsewhere when not 0, the credits and withholdings and the assessment B1044.
std::vector<TToonRegel> TeVerwachtenAanslagRegels(const TKadConstView& klant);

// The printouts of the two views (one job each is the caller's): the heading
// with the client's name, the reference date, an empty line, then the lines.
void PrintHeffingskortingRegels(const TKadConstView& klant, const std::vector<TToonRegel>& regels);
void PrintTeVerwachtenAanslagRegels(const TKadConstView& klant, const std::vector<TToonRegel>& regels);
