// Small PDF documents written by the tests: pages of text lines in a standard
// font, an outline of nested headings and named destinations.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pdftest {

// Turns a description of pages, headings and destinations into the bytes of a complete PDF file.
// PdfBytes first collects the objects as text, where the place in the list fixes the object
// number, and then writes them out with a table of their byte positions. Objects refer to each
// other by number, so nothing may be inserted or removed in between once numbers have been given
// out. Headings and destinations name pages from 1 that must exist; another number makes the
// lookup throw.
struct TKop {
  std::string titel;
  int pagina = 1;  // from 1
  // A vector of the type being defined, which std::vector allows since C++17.
  std::vector<TKop> kinderen;
};

struct TDocument {
  std::vector<std::vector<std::string>> paginas;  // the lines of each page
  std::vector<TKop> koppen;
  // The names are written as PDF names without escaping, so they must not contain spaces or
  // delimiters such as a slash or bracket.
  std::vector<std::pair<std::string, int>> bestemmingen;  // name, page
};

// Writes a PDF string: brackets and backslashes get a backslash, so "a(b)" becomes "(a\(b\))".
// Other bytes pass unchanged, such as the tab and 0x85 in the titles.
inline std::string PdfTekst(const std::string& s) {
  std::string uit = "(";
  for (char c : s) {
    if (c == '(' || c == ')' || c == '\\') uit += '\\';
    uit += c;
  }
  return uit + ")";
}

inline std::string PdfBytes(const TDocument& d) {
  // The first five numbers are reserved here, so that pages can refer to 2 and 5 before those
  // objects have their content.
  std::vector<std::string> objecten(5);  // 1 catalog, 2 pages, 3 outline, 4 destinations, 5 font
  auto nieuw = [&objecten](std::string inhoud) {
    objecten.push_back(std::move(inhoud));
    // Numbers start at 1, so the size after adding is the number of the new object; the first one
    // is 6.
    return static_cast<int>(objecten.size());
  };
  auto ref = [](int n) { return std::to_string(n) + " 0 R"; };
  std::vector<int> paginaNr;
  for (const auto& regels : d.paginas) {
    // The text starts 40 points below the top of a page of 400, and each line moves 20 points
    // down.
    std::string stroom = "BT /F1 14 Tf 20 360 Td";
    for (const auto& r : regels) stroom += " " + PdfTekst(r) + " Tj 0 -20 Td";
    stroom += " ET";
    // The length counts the stream text alone, without the line end before "endstream".
    int inhoud = nieuw("<< /Length " + std::to_string(stroom.size()) + " >>\nstream\n" + stroom + "\nendstream");
    // Each page takes two numbers: content 6 and page 7, then 8 and 9.
    paginaNr.push_back(nieuw("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] /Resources << /Font << /F1 5 0 R "
                             ">> >> /Contents " + ref(inhoud) + " >>"));
  }
  std::string kinderen;
  for (int p : paginaNr) kinderen += ref(p) + " ";
  objecten[1] = "<< /Type /Pages /Kids [" + kinderen + "] /Count " + std::to_string(paginaNr.size()) + " >>";
  objecten[4] = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
  // Each destination points to the top of its page, at height 400; the last 0 keeps the current
  // zoom.
  std::string dests = "<<";
  for (const auto& b : d.bestemmingen)
    dests += " /" + b.first + " [" + ref(paginaNr.at(static_cast<size_t>(b.second - 1))) + " /XYZ 0 400 0]";
  objecten[3] = dests + " >>";

  // The outline: numbers first, then the items with their links.
  struct TItem {
    // Points into the document passed in, which outlives this list.
    const TKop* kop;
    int nr, ouder;
    std::vector<int> kinderen;
  };
  std::vector<TItem> items;
  // A std::function, because the lambda calls itself for the children.
  std::function<std::vector<int>(const std::vector<TKop>&, int)> plaats = [&](const std::vector<TKop>& koppen,
                                                                                 int ouder) {
    std::vector<int> nrs;
    for (const auto& k : koppen) {
      // Takes a number with empty content. The text needs the numbers of siblings and children,
      // which are not known yet.
      int nr = nieuw("");
      items.push_back({&k, nr, ouder, {}});
      // An index and not a reference, since the recursive call can grow the vector and move its
      // items.
      size_t i = items.size() - 1;
      std::vector<int> kk = plaats(k.kinderen, nr);
      items[i].kinderen = kk;
      nrs.push_back(nr);
    }
    return nrs;
  };
  std::vector<int> boven = plaats(d.koppen, 3);
  // Gives the number of the sibling stap places further, or 0 when there is none; no object has
  // number 0. In the almanac the top headings are 16, 19 and 20, so from 19 a step of -1 gives 16,
  // and from 20 a step of 1 gives 0.
  auto zus = [&](int ouder, int nr, int stap) {
    std::vector<int> rij = ouder == 3 ? boven : std::vector<int>();
    for (const auto& it : items)
      if (it.nr == ouder) rij = it.kinderen;
    for (size_t i = 0; i < rij.size(); ++i)
      if (rij[i] == nr) {
        // Signed, so that a step back from the first place becomes -1 and fails the test below.
        long j = static_cast<long>(i) + stap;
        if (j >= 0 && j < static_cast<long>(rij.size())) return rij[static_cast<size_t>(j)];
      }
    return 0;
  };
  for (const auto& it : items) {
    std::string o = "<< /Title " + PdfTekst(it.kop->titel) + " /Parent " + ref(it.ouder) + " /Dest [" +
                    ref(paginaNr.at(static_cast<size_t>(it.kop->pagina - 1))) + " /XYZ 0 400 0]";
    if (int v = zus(it.ouder, it.nr, -1)) o += " /Prev " + ref(v);
    if (int n = zus(it.ouder, it.nr, 1)) o += " /Next " + ref(n);
    if (!it.kinderen.empty())
      o += " /First " + ref(it.kinderen.front()) + " /Last " + ref(it.kinderen.back()) + " /Count " +
           std::to_string(it.kinderen.size());
    objecten[static_cast<size_t>(it.nr - 1)] = o + " >>";
  }
  objecten[2] = "<< /Type /Outlines" +
                (boven.empty() ? std::string()
                               : " /First " + ref(boven.front()) + " /Last " + ref(boven.back()) + " /Count " +
                                     std::to_string(boven.size())) +
                " >>";
  objecten[0] = "<< /Type /Catalog /Pages 2 0 R /Outlines 3 0 R /Dests 4 0 R /PageMode /UseOutlines >>";

  std::string uit = "%PDF-1.4\n";
  std::vector<size_t> posities;
  for (size_t i = 0; i < objecten.size(); ++i) {
    // The position is taken before the object is written, because the table must point to its
    // first byte.
    posities.push_back(uit.size());
    uit += std::to_string(i + 1) + " 0 obj\n" + objecten[i] + "\nendobj\n";
  }
  size_t xref = uit.size();
  // The table begins with entry 0, the head of the list of free objects, so it has one entry more
  // than there are objects.
  uit += "xref\n0 " + std::to_string(objecten.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t p : posities) {
    std::string n = std::to_string(p);
    // Padding to ten digits keeps each entry at the 20 bytes that the format requires.
    uit += std::string(10 - n.size(), '0') + n + " 00000 n \n";
  }
  uit += "trailer\n<< /Size " + std::to_string(objecten.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return uit;
}

// The almanac of the reader tests: five pages, an outline of two levels with
// (0x85 in a title is the en dash of the PDF text encoding)
// a heading that climbs back to the top, and destinations for two topics.
inline TDocument AlmanakDocument() {
  TDocument d;
  // The search test counts on this text: "bijtelling" stands twice on page 2, twice on page 3 and
  // once on page 5.
  d.paginas = {{"Inhoud", "Pellion Tarvok 2022"},
               {"Bijtelling auto", "De bijtelling voor de auto van de zaak."},
               {"Bijtelling bestelauto", "Ook voor een bestelauto geldt de bijtelling."},
               {"Reiskosten", "Vergoeding van reiskosten."},
               {"Thuiswerken", "De bijtelling vervalt niet bij thuiswerken."}};
  // The tab and the byte 0x85 are there to show how the reader tidies titles.
  d.koppen = {{"Auto", 2, {{"Bijtelling\tauto", 2, {}}, {"Bestelauto \x85 regels", 3, {}}}},
              {"Reiskosten", 4, {}},
              {"Thuiswerken", 5, {}}};
  d.bestemmingen = {{"ib_auto", 2}, {"ib_reis", 4}};
  return d;
}

}  // namespace pdftest
