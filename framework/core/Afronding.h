// Rounding and comparison of amounts, and the folding of Windows-1252 text to
// plain ASCII.
#pragma once
#include <cstdint>
#include <string>

// 1 after Afronden, Afkappen or Entier met an argument outside the 32-bit range.
extern uint8_t RekenFout;

int32_t Afronden(long double x);
int32_t Afkappen(long double x);
int32_t Entier(long double x);
bool IsGelijkBinnen(long double eps, long double a, long double b);
bool IsGelijk(long double a, long double b);

char NaarAsciiTeken(char c);
std::string NaarAscii(const std::string& tekst);
