// The estimate status of the list dialog: for every client of the client
// file, deleted ones too, which parts of the VA estimate hold data, as rows of
// eleven texts; sorted on any column and printed as a landscape list.
// The rows are read into the current-client buffer Kad: the caller reads the
// current client again afterwards.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int SchatKolommen = 11;
// The header sections' texts as the dialog shows them.
extern const std::array<const char*, SchatKolommen> SchatKoppen;

using TLeegVolRec = std::array<std::string, SchatKolommen>;

// The row of Kad at the 1-based list position.
TLeegVolRec MaakSchatRij(int32_t positie);

struct TSchattingDoorloop {
  // The rows of every client in list order, each read into Kad without lock;
  // read errors go to the caller. Every row is read twice: the counting pass
  // reports its per cent as the progress text after each row, the filling
  // pass is the run "Lezen van gegevens" with the per cent before each row.
  std::vector<TLeegVolRec> VulSchattingStatus();
};

// The progress of row `rij` of `aantal`: the whole percentage and " %".
std::string SchatVoortgangTekst(int32_t rij, int32_t aantal);

// The rows sorted ascending on a column without regard to case; column 0 on
// the position padded with "0" to 10. Equal keys keep their order.
std::vector<TLeegVolRec> SorteerSchattingStatus(const std::vector<TLeegVolRec>& rijen, int kolom);

// What the printed estimate status shows: the header texts, the grid's
// column widths in pixels, the sort and count labels and the grid's rows.
struct TSchatAfdruk {
  std::array<std::string, SchatKolommen> Koppen;
  std::array<int, SchatKolommen> Breedtes{};
  std::string Gesorteerd;
  std::string Aantal;
  std::vector<TLeegVolRec> Rijen;
};
// The column widths in characters: pixels / 5, 3 less for columns 1 and 2.
std::array<int, SchatKolommen> SchatKolomTekens(const std::array<int, SchatKolommen>& pixels);
// The page header (four lines) and the lines of the rows.
void DrukSchattingStatusRoutine(const TSchatAfdruk& afdruk);
// The estimate status on the printer, landscape.
void DrukSchattingStatus(const TSchatAfdruk& afdruk);
