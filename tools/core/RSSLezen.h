// The news feed (RSS 2.0) read into its items: the keyword filter, the
// version announcements of a product and the Dutch publication dates. The
// feed is outside input: nothing here fails on any text.
#pragma once
#include <string>
#include <vector>

// One item of the feed.
struct TRSSData {
  std::string Datum;  // the publication date as display text (ParseRSSDatum)
  std::string Titel;
  std::string Link;
  bool Gefilterd = false;  // passes the keyword filter
};

// The download's bytes as the feed's text: a UTF-8 byte-order mark dropped
// whole, else a first character other than '<' dropped; UTF-8 turned into
// Windows-1252 (a text that is no UTF-8 is taken as it is).
std::string RSSTekst(const std::string& bytes);

// The item passes an empty filter and "Alles"; otherwise when its title, or
// else its keyword code, contains one of the ';'-separated words, both
// normalised (letters and digits, lower case).
bool PastFilter(const std::string& titel, const std::string& trefwoordCode, bool heeftCode,
                const std::string& filter);

// The version a title announces for the product (lower case, trimmed):
// "update " + version + " " + product; empty when it announces none.
std::string AangekondigdeVersieVan(const std::string& titel, const std::string& product);

// Appends the items of rss/channel. `aangekondigd` becomes the version of the
// last announcing item (unchanged when none announces one). False with the
// parse error in `fout` when the text is no XML; the items found so far stay.
bool LeesRSS(const std::string& tekst, const std::string& filter, const std::string& product,
             std::vector<TRSSData>& items, std::string& aangekondigd, std::string& fout);

// "19-12-2021" gives "19 dec 2021"; a longer (RFC 822) date such as
// "Sun, 19 Dec 2021 10:00:00 +0100" gives "Zo 19 Dec 2021 10:00".
std::string ParseRSSDatum(const std::string& tekst);
