// The report API of the printouts: every operation appends one line (or a
// heading's few lines) to the block buffer. Columns are 1-based columns of
// the caller's line; amounts are whole euros.
#pragma once
#include <cstdint>
#include <string>

void PrintRegel(const std::string& tekst);
void PrintLegeRegel();
void PrintTussenRegel();
void PrintRegelAls(const std::string& tekst, bool aan);
void PrintInspringend(int kolom, const std::string& tekst);
void PrintLabelTekst(const std::string& label, const std::string& tekst, int kolom);
void PrintDrieTeksten(const std::string& tekst1, const std::string& tekst2, const std::string& tekst3, int kolom,
                      int breedte);

void PrintLabelWaarde(const std::string& label, const std::string& waarde, int kolom);
void PrintLabelTweeWaarden(const std::string& label, const std::string& waarde1, int kolom,
                           const std::string& waarde2);
void PrintLabelDrieWaarden(const std::string& label, const std::string& waarde1, int kolom,
                           const std::string& waarde2, const std::string& waarde3);

void PrintBedragRegel(const std::string& label, int kolom, int64_t bedrag);
void PrintBedragOpKolom(int kolom, int64_t bedrag);
void PrintTweeBedragen(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2);
void PrintDrieBedragen(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2, int64_t bedrag3);
void PrintVierBedragen(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2, int64_t bedrag3,
                       int64_t bedrag4);
void PrintBedragAlsNietNul(const std::string& label, int kolom, int64_t bedrag);
void PrintTweeBedragenAlsNietNul(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2);
void PrintDrieBedragenAlsNietNul(const std::string& label, int kolom, int64_t bedrag1, int64_t bedrag2,
                                 int64_t bedrag3);
void PrintBedragOfNihil(const std::string& label, int kolom, int64_t bedrag);

void PrintGetalRegel(const std::string& label, int decimalen, int kolom, long double getal);
void PrintGetalTweeDecimalen(const std::string& label, int kolom, long double getal);
void PrintGetalAlsNietNul(const std::string& label, int kolom, long double getal);

void PrintKop1(const std::string& tekst);
void PrintKop2(const std::string& tekst);

void PrintStreep(int kolom, char teken);
void PrintPlusStreep(int kolom);
void PrintMinStreep(int kolom);
// Rules at the columns that are not 0 (ascending), each with its sign.
void PrintStrepen(int kolom1, int kolom2, int kolom3, int kolom4, char teken1, char teken2, char teken3,
                  char teken4);
void PrintTweePlusStrepen(int kolom1, int kolom2);
void PrintTweeMinStrepen(int kolom1, int kolom2);
void PrintTotaalStreep(int kolom);

// A box on the screen, printer or PDF page; nothing on other outputs, without
// lines or after an abort, and on the screen only on the page shown.
void TekenKader(int kolom1, int regel1, int kolom2, int regel2, int stijl);
