/*
 * Tests for blank text; spaces alone count as blank here, whereas the field tables' own test looks
 * only at the length.
 */
#include "import/solmer/QebSchemaVelden.h"

#include "framework/core/StrTypes.h"

bool QebBlanco(const std::string& tekst) { return Trim(tekst).empty(); }
