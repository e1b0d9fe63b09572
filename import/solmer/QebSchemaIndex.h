// The index of the twenty-two schedules of a corporate-tax return, in the
// order in which the body reads them: list and row class, the element around
// the list when written, the first file version that holds it and the rows a
// new list holds.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

struct TQebSchemaInfo {
  const char* lijstKlasse;
  const char* basis;
  const char* rijKlasse;
  const char* element;
  int32_t vanafVersie;  // 0: every file holds it
  int beginRegels;
};

extern const std::array<TQebSchemaInfo, 22> QebSchemas;

// The entry of a list class; nullptr for a name that is none.
const TQebSchemaInfo* QebSchema(std::string_view lijstKlasse);
// A file of that version holds the schedule.
constexpr bool QebSchemaInBestand(const TQebSchemaInfo& schema, int32_t versie) {
  return versie >= schema.vanafVersie;
}
