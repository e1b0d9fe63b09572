// TTaxData: the element source of one cube, which tells the builder the names,
// labels and data kinds of the elements, and holds the cube's fact tree, its
// open tuple and its 22 contexts. TDataTypeRec is one data-type record of an
// element definitions table.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "filing/xbrl/XbrlContext.h"
#include "filing/xbrl/XbrlTree.h"

class THolder;
class TXBuilderCust;
class TXMeldingen;

// Data kinds of the elements.
enum TXDataKind : uint8_t {
  dkTuple = 0,
  dkTekst = 1,
  dkBedrag = 2,
  dkGetal = 3,
  dkJaNee = 4,
  dkPercentage = 5,
  dkDatum = 6,
  dkDecimaal = 7,
};

// One data-type record; the texts point into a constant table.
struct TDataTypeRec {
  int16_t Index = 0;
  int16_t Gebruik = 0;           // taxonomy elements that use the type
  std::string_view ItemTypeName; // such as "anstring14VItemType"
  std::string_view BaseType;     // such as "xbrli:stringItemType"
  std::string_view Schema;       // such as "bd-types"
  std::string_view Pattern;
  uint16_t MinLength = 0;        // 0 = none
  uint16_t MaxLength = 0;
  uint16_t ExactLength = 0;
  int16_t Reserved1 = 0;
  int16_t Reserved2 = 0;
  int16_t TotalDigits = 0;
  int16_t FractionDigits = 0;
  uint8_t DataKind = 0;
  uint8_t Reserved3 = 0;
};

class TTaxData {
 public:
  TTaxData();
  virtual ~TTaxData() = default;
  TTaxData(const TTaxData&) = delete;
  TTaxData& operator=(const TTaxData&) = delete;

  // The element contract.
  virtual int GetId(int id) const = 0;                // the id when known, else 0
  virtual std::string GetName(int id) const = 0;      // "bd-i:SoftwarePackageName"
  virtual std::string GetLabel(int id) const = 0;     // Dutch label
  virtual int GetDataKind(int id) const = 0;          // TXDataKind
  virtual int GetDataType(int id) const = 0;          // data-type index, 0 = none
  virtual TDataTypeRec GetDataTypeRec(int index) const = 0;
  virtual bool IsInstant(int id) const = 0;
  virtual bool IsMandatory(int id) const = 0;         // written also when empty or zero
  virtual int GetParent(int id) const = 0;            // enclosing tuple, 0 at top level
  virtual std::string GetCubes(int id) const = 0;     // cube letters it may occur in
  virtual int GetMaxOccurs(int id) const = 0;
  virtual int GetOrder(int id) const = 0;

  // Adds the message to the builder's Meldingen unless the same text is there
  // with the same or a lower severity.
  void AddMessage(int ernst, const std::string& tekst);

  void SetContextName(const std::string& naam) { contextName_ = naam; }
  const std::string& ContextName() const { return contextName_; }

  // The context a fact of the element refers to, by the cube letter.
  TXContext* GetContext(int id);

  // The attributes of a leaf: contextRef, and unitRef and decimals for numbers.
  // Raises platform::Exception "TTaxData.MakeAttribute: Onbekend DataKind".
  std::string MakeAttribute(const TXTree& node, TXBuilderCust& builder) const;

  TXTree& Root() { return root_; }
  const TXTree& Root() const { return root_; }
  TXTree* ActiveTreeNode = nullptr;  // the open tuple
  TContextList& Contexts() { return contexts_; }

  char CubeLetter() const { return cubeLetter_; }
  THolder* Cube() const { return cube_; }
  const std::string& Finum() const { return finum_; }
  int Serial() const { return serial_; }

  // Set by the cube at its creation.
  void ZetCube(THolder* cube, char letter);
  // Set by TXBuilderCust::AddCube.
  void ZetToevoeging(TXMeldingen* meldingen, const std::string& finum, int serial);

 private:
  TXTree root_;
  TContextList contexts_;
  std::string contextName_;
  char cubeLetter_ = ' ';
  THolder* cube_ = nullptr;
  TXMeldingen* meldingen_ = nullptr;
  std::string finum_;
  int serial_ = -1;
};
