// TXbrlDubbelCust: finds repeating tuples that occur twice with the same
// content in a built instance ("Meerdere regels met dezelfde inhoud"). It
// parses the instance text with the XML document object and, for every
// repeating tuple of an element definitions table, compares the occurrences.
#pragma once
#include <functional>
#include <span>
#include <string>

#include "filing/xbrl/XbrlRecord.h"
#include "platform/core/StringList.h"
#include "platform/core/XmlDom.h"

class TXbrlDubbelCust {
 public:
  TXbrlDubbelCust() = default;
  virtual ~TXbrlDubbelCust() = default;
  TXbrlDubbelCust(const TXbrlDubbelCust&) = delete;
  TXbrlDubbelCust& operator=(const TXbrlDubbelCust&) = delete;

  // Parses the instance and keeps its root element; false, keeping nothing
  // and adding no message, when it is no well-formed XML.
  bool Load(const std::string& instantie);
  // The root element kept by Load; empty until an instance was loaded.
  const platform::TDOMNode& Root() const { return root_; }
  // The reason the last Load failed.
  const std::string& LoadFout() const { return loadFout_; }

  // Compares the occurrences of every repeating tuple (maximum occurrences
  // above 1, with children) among the first aantal records of the table and
  // adds one message per tuple that repeats. The comparing is the run "Check
  // op dubbele tuples" over the occurrences, ten at a time, each ten also
  // asking OnStop; without OnStop no run is shown (the pre-send checks show
  // none). True when the check ran to the end; false when OnStop
  // ended it ("Check op dubbele tuples is gestopt.") or when the root element
  // is empty (a message of its own).
  // platform::ERangeError when aantal is outside the table.
  bool Check(const platform::TDOMNode& root, std::span<const TXbrlRecord> tabel, int aantal);
  // Load and Check in one: an instance that does not parse is a finding of its
  // own in Meldingen (and false), never a clean result.
  bool LoadEnCheck(const std::string& instantie, std::span<const TXbrlRecord> tabel, int aantal);

  platform::TStringList Meldingen;
  // True ends the check.
  std::function<bool()> OnStop;

 private:
  platform::TDOMNode root_;
  std::string loadFout_;
};

// The corporate-tax rebuild's base; it adds nothing.
class TXbrlDubbelVa : public TXbrlDubbelCust {};
