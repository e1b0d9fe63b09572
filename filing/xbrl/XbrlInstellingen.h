// The configurable addresses of the XBRL instances: the base address of the
// taxonomy publisher (namespaces and entry points) and the host that begins the
// identifier schemes of the contexts.
#pragma once
#include <string>

struct TXbrlInstellingen {
  // Scheme and host, no trailing "/".
  std::string TaxonomieBasis = "http://www.nltaxonomie.nl";
  // Host without a scheme prefix; the schemes are this + "/identificatie" and
  // + "/omzetbelastingnummer".
  std::string SchemeHost = "www.belastingdienst.nl";
};

// The program-wide values, the published ones until set otherwise. A builder
// takes a copy at Start.
TXbrlInstellingen& XbrlInstellingen();

namespace platform {
class TIniFile;
}

// Reads both from section "Xbrl" (keys "TaxonomieBasis" and "SchemeHost") of
// the settings; a missing or empty key keeps the published value. A trailing
// "/" and a scheme prefix on the host are taken off.
void LeesXbrlInstellingen(platform::TIniFile& ini);
