// TVerifier: compares the value of a fact with the data-type record of its
// element before the builder adds it, and adds notices (severity 0) and errors
// (severity 1) to the builder's Meldingen. It never refuses a fact.
#pragma once
#include <string>

#include "filing/xbrl/XbrlTaxData.h"

class TVerifier {
 public:
  // The element source carries the message list; the record is copied.
  TVerifier(TTaxData& bron, const TDataTypeRec& type);

  // Checks the value of an element with the label; always true. An empty
  // value gives no message for any type.
  bool Check(const std::string& value, const std::string& label);

 private:
  void Melding(const std::string& tekst);  // notice: label ": " text
  void Fout(const std::string& tekst);     // error: "Bij " label ": " text
  void Cijfers(const std::string& value, int lengte);
  void ExacteLengte(const std::string& value, int lengte);
  void MaximaleLengte(const std::string& value, int lengte);
  void LengtesUitRecord(std::string value);

  TTaxData& bron_;
  TDataTypeRec type_;
  std::string label_;
};
