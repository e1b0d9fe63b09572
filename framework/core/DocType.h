// Document sniffing: the kind of a stored document (XML, XBRL, EDI, RTF, PDF,
// HTML, Word, text) from its first characters, and saving a document received
// as bytes under a name with the extension of its kind.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Stream.h"
#include "platform/core/StringList.h"

enum TDocType : uint8_t {
  dtGeen = 0, dtXml = 1, dtXbrl = 2, dtEdi = 3, dtXbapi = 4, dtTekst = 5, dtRtf = 6,
  dtPdf = 7, dtHtml = 8, dtDoc = 9, dtDocx = 10, dtAnders = 11
};

// The kind of a document text; 0 for an empty text and after a reported error.
uint8_t GetDocType(const std::string& tekst);
// GetDocType of the lines joined with line breaks.
uint8_t GetDocTypeVanLijst(const platform::TStringList& regels);
// The stream from position 0 as a list of lines (the text ends at the first
// zero byte); binary signatures are compared with the stream's own first bytes.
// The stream's position is kept.
uint8_t GetDocTypeVanStream(platform::TStream& stroom);

// ".xml", ".pdf", ...; empty for 0, 11 and unknown codes.
void DocTypeExtensie(uint8_t soort, std::string& ext);

// Saves the whole stream as Name in the folder Dir, with the extension of its
// kind appended when Name has another one. False without a stream, for an empty
// stream and for a name that is empty or leaves the folder (reported), and when
// the folder or the file cannot be written (reported).
bool SaveDocumentnaarBestand(platform::TStream* stroom, const std::string& dir, const std::string& naam);
// The lines (each followed by CR LF) saved the same way.
bool SaveStringsNaarBestand(const platform::TStringList& regels, const std::string& dir, const std::string& naam);
