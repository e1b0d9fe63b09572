// The small texts of a client that the client list, the index sort and the
// screens show: the extension status mark, the other returns, the kind of
// book year, the names of the people handling the client; and a few text helpers.
// The texts of a client take its record: a list shows records that are not
// the one on screen.
#pragma once
#include <array>
#include <string>

#include "store/record/KadRecord.h"

// Empty unless the scheme is "e" or "a"; then "|" when the error letter is
// "n", else "u" when the extension was requested, else empty.
std::string UitstelStatusTeken(const std::string& klantSoort, const std::string& uitstelAangevraagd,
                               const std::string& uitstelRegeling, const std::string& uitstelFout);
// The other returns of the record ("Vpb + Btw + Lb", or a part of it); "Niet ingevuld" without any.
std::string AangifteSoortenTekst(const TKadConstView& record);
// "* kort boekjaar *", "* gebroken boekjaar *" or "* lang boekjaar *" for a
// company of type "v" with a valid book year; else empty.
std::string BoekjaarSoortTekst(const TKadConstView& record);
// The first assistant, the second assistant and the accountant of the record:
// the short name trimmed, or the full name when the short name is blank, at
// most 42 characters.
std::array<std::string, 3> BehandelaarNamen(const TKadConstView& record);
// For a company of type "v" whose book year ends on another day than
// 31 December 2021: the extension runs until the first of the month six
// months after the end's month. Nothing changes while the end is no date.
void ZetUitstelTotGebrokenBoekjaar();
std::string JaNeeLetter(bool waarde);
// The digits of the text, at most the first 14.
std::string AlleenCijfersMax14(const std::string& tekst);
