/*
 * Tests one fact value against its data type and reports what deviates, without changing the value
 * for the caller. Check stores the label, picks a test by data kind and item type name, and the
 * tests report through Melding (severity 0) or Fout (severity 1). A text type found in the table
 * is tested by its table row alone; other text types fall back on the lengths in the data-type
 * record. The tests return nothing, so their outcome is visible only in the message list of the
 * element source.
 */
#include "filing/xbrl/XbrlVerifier.h"

#include <string_view>

#include "framework/core/StrTypes.h"

namespace {

// Selects the test for a table row: Cijfers wants digits and, if given, a length, Exact one
// length, Maximaal an upper limit, and Geen skips every test, including the record's lengths.
enum class TTekstControle { Cijfers, Exact, Maximaal, Geen };

// One table row, which ties an item type name to its test. The names are searched from the top and
// the first match counts, so a second row with the same name would have no effect.
struct TTekstType {
  std::string_view ItemTypeName;  // compared exactly, case matters
  TTekstControle Controle;
  int Lengte;  // 0 = no length
};

// The checks of text values by item type; any other type takes the lengths of
// its data-type record.
constexpr TTekstType kTekstTypes[] = {
    {"gYearItemType", TTekstControle::Cijfers, 4},
    {"test11ItemType", TTekstControle::Cijfers, 9},
    {"nonNegativeInteger3FItemType", TTekstControle::Cijfers, 3},
    {"nonNegativeInteger6FItemType", TTekstControle::Cijfers, 6},
    {"taxReturnItemType", TTekstControle::Exact, 2},
    {"OwnHousePrincipalResidenceUsageSpecialSituationItemType", TTekstControle::Exact, 1},
    {"ISOcountrycodeForSavingsTaxItemType", TTekstControle::Exact, 3},
    {"ISOcountrycodeECMemberStatesItemType", TTekstControle::Geen, 0},
    {"isoCountrycodeECMemberStatesItemType", TTekstControle::Geen, 0},
    {"nlzipItemType", TTekstControle::Exact, 6},
    {"ISO_CountryCode_3166_3ItemType", TTekstControle::Exact, 3},
    {"astring3FItemType", TTekstControle::Exact, 3},
    {"astring1ItemType", TTekstControle::Exact, 1},
    {"TaxReturnTaxNameItemType", TTekstControle::Cijfers, 1},
    {"MediaCodeItemType", TTekstControle::Exact, 1},
    {"IsoCountryCodes3CharactersItemType", TTekstControle::Exact, 3},
    {"NotificationNumberItemType", TTekstControle::Exact, 8},
    {"trainingItemType", TTekstControle::Geen, 0},
    {"aCAPITALstring4FItemType", TTekstControle::Exact, 4},
    {"MessageReferenceSupplierVATItemType", TTekstControle::Exact, 11},
    {"messageReferenceSupplierVATItemType", TTekstControle::Exact, 11},
    {"anstring14VItemType", TTekstControle::Maximaal, 14},
    {"contactItemType", TTekstControle::Maximaal, 3},
    {"donorRelationCodeItemType", TTekstControle::Cijfers, 3},
    {"vatIdentificationNumberItemType", TTekstControle::Geen, 0},
    {"stringItemType", TTekstControle::Geen, 0},
};

}  // namespace

TVerifier::TVerifier(TTaxData& bron, const TDataTypeRec& type) : bron_(bron), type_(type) {}

void TVerifier::Melding(const std::string& tekst) { bron_.AddMessage(0, label_ + ": " + tekst); }

void TVerifier::Fout(const std::string& tekst) { bron_.AddMessage(1, "Bij " + label_ + ": " + tekst); }

bool TVerifier::Check(const std::string& value, const std::string& label) {
  // Must be set before any test runs, since Melding and Fout put label_ in front of their text.
  label_ = label;
  switch (type_.DataKind) {
    case dkTekst:
      for (const TTekstType& t : kTekstTypes) {
        if (t.ItemTypeName != type_.ItemTypeName) continue;
        switch (t.Controle) {
          case TTekstControle::Cijfers: Cijfers(value, t.Lengte); break;
          case TTekstControle::Exact: ExacteLengte(value, t.Lengte); break;
          case TTekstControle::Maximaal: MaximaleLengte(value, t.Lengte); break;
          case TTekstControle::Geen: break;
        }
        // Leaves before LengtesUitRecord, so a row with Geen accepts any text even when the record
        // has lengths.
        return true;
      }
      LengtesUitRecord(value);
      break;
    case dkBedrag:
    case dkGetal:
      // Length 0 switches the length test off, which leaves only the tests for a minus sign and
      // for digits.
      if (type_.ItemTypeName.find("nonNegative") != std::string_view::npos) Cijfers(Trim(value), 0);
      break;
    default:
      break;
  }
  return true;
}

// The digit test works on the trimmed text, but the length counts the value as it was passed. With
// length 4, "20A2" gives only the digit notice, "202" only the length error, and "-202" only the
// notice about the minus sign.
void TVerifier::Cijfers(const std::string& value, int lengte) {
  std::string v = Trim(value);
  if (v.empty()) return;
  if (v[0] == '-') {
    Melding("Bedrag [" + v + "] mag niet negatief zijn.");
    return;
  }
  if (lengte != 0 && static_cast<int>(value.size()) != lengte)
    Fout("Tekst lengte van [" + value + "] is niet " + IntNaarStr(lengte));
  for (char c : v)
    if (c < '0' || c > '9') {
      Melding("Bedrag [" + v + "] mag alleen cijfer bevatten.");
      // One notice per value is enough, so the first character that is not a digit ends the test.
      return;
    }
}

void TVerifier::ExacteLengte(const std::string& value, int lengte) {
  if (value.empty() || lengte == 0) return;
  if (static_cast<int>(value.size()) != lengte)
    Melding("De tekst lengte van [" + value + "] is niet " + IntNaarStr(lengte));
}

void TVerifier::MaximaleLengte(const std::string& value, int lengte) {
  if (value.empty() || lengte == 0) return;
  if (static_cast<int>(value.size()) > lengte)
    Melding("De tekst lengte van [" + value + "] is langer dan " + IntNaarStr(lengte));
}

// The lengths of the data-type record. A value shorter than the minimum is not
// reported; it is lengthened with "." for the tests that follow. An empty value
// passes, so a type with an exact length does not report a missing value.
void TVerifier::LengtesUitRecord(std::string value) {
  if (type_.MinLength == 0 && type_.MaxLength == 0 && type_.ExactLength == 0) return;
  if (value.empty()) return;
  // Only this local copy is lengthened. With a minimum and an exact length of 3, "A" becomes "A.."
  // and passes the exact test below.
  if (value.size() < type_.MinLength) value.append(type_.MinLength - value.size(), '.');
  if (type_.MaxLength != 0 && type_.MaxLength < value.size()) {
    std::string kort = value.substr(0, type_.MaxLength);
    Fout("Tekst " + value + " moet worden afgekort tot bijv. " + kort);
    // The exact test goes on with the shortened text, so one long value need not give two errors:
    // with a maximum and an exact length of 5, "ABCDEFG" is reported once, with "ABCDE" as
    // suggestion.
    value = kort;
  }
  if (type_.ExactLength != 0 && type_.ExactLength != value.size())
    Fout("Tekst lengte van " + value + " is niet " + IntNaarStr(type_.ExactLength));
}
