# The include check on a small tree of folders: cmake -DWERKMAP=dir -P this.
# Three layers: onder (lowest), midden links onder, boven links midden; a
# part onder/deel of onder; in onder's folder the libraries onder/naast (on
# onder) and onder/hoog (on midden, so above onder). Each case writes one file
# and names the offences the check must report for it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Quilor.cmake)

set(_mappen "onder=onder" "onder/deel=onder" "midden=midden" "boven=boven" "onder/naast=naast" "onder/hoog=hoog")
set(QUILOR_SLUITING_onder onder)
set(QUILOR_SLUITING_midden midden onder)
set(QUILOR_SLUITING_boven boven midden onder)
set(QUILOR_SLUITING_naast naast onder)
set(QUILOR_SLUITING_hoog hoog midden onder)

# file | its text | the offences expected, one a field (none: one empty field)
set(_gevallen
  "midden/Goed.cpp|#include \"onder/A.h\"\n#include \"onder/deel/B.h\"\n#include \"midden/C.h\"|"
  "onder/deel/Deel.cpp|#include \"onder/A.h\"|"
  "boven/Vreemd.cpp|#include <vector>\n#include \"tests/support/X.h\"\n#include \"boven/Boven.h\"|"
  "onder/Omhoog.h|#include \"midden/C.h\"|onder/Omhoog.h: #include \"midden/C.h\" (onder -> midden)"
  "onder/deel/Omhoog.cpp|  #  include \"boven/sub/D.h\" // een sub-map|onder/deel/Omhoog.cpp: #include \"boven/sub/D.h\" (onder -> boven)"
  "onder/naast/Naast.cpp|#include \"onder/A.h\"\n#include \"onder/naast/N.h\"|"
  "onder/hoog/Hoog.cpp|#include \"onder/A.h\"\n#include \"midden/C.h\"|onder/hoog/Hoog.cpp: #include \"midden/C.h\" (hoog -> midden, which stands on onder)"
  "midden/Twee.cpp|#include \"onder/A.h\"\n#include \"boven/E.h\"\n#include \"boven/F.h\"|midden/Twee.cpp: #include \"boven/E.h\" (midden -> boven)|midden/Twee.cpp: #include \"boven/F.h\" (midden -> boven)"
)

set(_mislukt "")
foreach(_geval IN LISTS _gevallen)
  string(REPLACE "|" ";" _delen "${_geval}")
  list(GET _delen 0 _bestand)
  list(GET _delen 1 _tekst)
  list(SUBLIST _delen 2 -1 _verwacht)
  file(REMOVE_RECURSE ${WERKMAP})
  foreach(_m onder onder/deel onder/naast onder/hoog midden boven boven/sub)
    file(MAKE_DIRECTORY ${WERKMAP}/${_m})
  endforeach()
  file(WRITE ${WERKMAP}/${_bestand} "${_tekst}\n")
  quilor_include_offenders(${WERKMAP} "${_mappen}" _fouten)
  if(NOT "${_fouten}" STREQUAL "${_verwacht}")
    list(APPEND _mislukt "${_bestand}: expected [${_verwacht}], got [${_fouten}]")
  endif()
endforeach()
file(REMOVE_RECURSE ${WERKMAP})
if(_mislukt)
  list(JOIN _mislukt "\n" _tekst)
  message(FATAL_ERROR "${_tekst}")
endif()
