#pragma once
// The program's one in-memory record type: an ordered list of records, each an ordered list of
// named text fields. It holds either the sheet being worked on or the rows of the last query.
#include <QChar>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

// Raised for a position outside a list: "List index out of bounds (5)".
class EListError : public std::out_of_range {
 public:
  explicit EListError(int AIndex);
};

struct TDataField {
  int Index = 0;
  QString Name;
  QString Value;
};

class TMultiDataContainer;
class TMultiDataContainerItem;

// An owned collection of records; its owner is a container (top level) or a record (nested).
class TMultiDataContainerItems {
 public:
  explicit TMultiDataContainerItems(TMultiDataContainer* AOwner);
  explicit TMultiDataContainerItems(TMultiDataContainerItem* AOwner);
  TMultiDataContainerItems(const TMultiDataContainerItems&) = delete;
  TMultiDataContainerItems& operator=(const TMultiDataContainerItems&) = delete;
  ~TMultiDataContainerItems();

  int Count() const { return static_cast<int>(FItems.size()); }
  TMultiDataContainerItem* Add();
  void Clear();
  void Delete(int AIndex);

  TMultiDataContainerItem* GetItem(int AIndex) const;
  void SetItem(int AIndex, const TMultiDataContainerItem& AValue);
  TMultiDataContainerItem* Item(int AIndex) const { return GetItem(AIndex); }

  // Position of the first match; the record count when nothing matches.
  int IndexOf(const QString& AName) const;
  int IndexOf(int AId) const;
  TMultiDataContainerItem* ItemOf(const QString& AName) const;
  TMultiDataContainerItem* ItemOf(int AId) const;

  TMultiDataContainerItem* OwnerItem() const { return FOwnerItem; }

 private:
  friend class TMultiDataContainerItem;
  friend class TMultiDataContainer;
  TMultiDataContainer* FOwnerContainer = nullptr;
  TMultiDataContainerItem* FOwnerItem = nullptr;
  std::vector<std::unique_ptr<TMultiDataContainerItem>> FItems;
};

class TMultiDataContainerItem {
 public:
  // Joins ACollection as its last record; only collections create records.
  explicit TMultiDataContainerItem(TMultiDataContainerItems& ACollection);
  TMultiDataContainerItem(const TMultiDataContainerItem&) = delete;
  TMultiDataContainerItem& operator=(const TMultiDataContainerItem&) = delete;
  virtual ~TMultiDataContainerItem();

  int Id() const { return FId; }
  void SetId(int AValue) { FId = AValue; }
  const QString& Name() const { return FName; }
  void SetName(const QString& AValue) { FName = AValue; }
  int Tag() const { return FTag; }
  void SetTag(int AValue) { FTag = AValue; }
  int Level() const { return FLevel; }
  TMultiDataContainerItem* OwnerItem() const { return FOwnerItem; }
  TMultiDataContainerItems& Items() { return *FItems; }
  const TMultiDataContainerItems& Items() const { return *FItems; }

  virtual void Assign(const TMultiDataContainerItem& ASource);
  virtual QString GetDisplayName() const { return QString(); }

  int FieldCount() const { return static_cast<int>(FFields.size()); }
  void Clear();
  void Delete(int n);
  void AddField(const QString& AName, const QString& AValue);
  // Sets the value of an existing field; a position outside the fields does nothing.
  void AddField(int AIndex, const QString& AValue);
  int IndexOfField(const QString& AField) const;
  QString IndexByField(int AIndex) const;
  QString IndexByValue(int AIndex) const;
  QString FieldByValue(const QString& AField) const;
  int FieldByInteger(const QString& AField) const;
  double FieldByFloat(const QString& AField, double ADefault) const;
  QString FieldList() const;
  QString ValueList() const;
  int CheckedCount() const;

  TDataField* GetField(int AIndex) const;
  void SetField(int AIndex, const TDataField& AValue);
  TDataField* Fields(int AIndex) const { return GetField(AIndex); }

 protected:
  int FId = 0;
  QString FName;
  std::vector<std::unique_ptr<TDataField>> FFields;
  std::unique_ptr<TMultiDataContainerItems> FItems;
  int FTag = 0;
  int FLevel = 0;
  TMultiDataContainerItem* FOwnerItem = nullptr;

 private:
  const TDataField* FindField(const QString& AField) const;
};

class TMultiDataContainer {
 public:
  TMultiDataContainer();
  TMultiDataContainer(const TMultiDataContainer&) = delete;
  TMultiDataContainer& operator=(const TMultiDataContainer&) = delete;
  virtual ~TMultiDataContainer();

  TMultiDataContainerItems& Items() { return *FCollection; }
  const TMultiDataContainerItems& Items() const { return *FCollection; }
  const QString& ItemName() const { return FItemName; }
  void SetItemName(const QString& AValue) { FItemName = AValue; }

  void Clear();
  void Delete(int n);
  // Exchanges records and name with AOther; no record is copied.
  void Swap(TMultiDataContainer& AOther);
  TMultiDataContainerItem* AddData();
  int FieldCount(int AParamIndex) const;

  TMultiDataContainerItem* GetItem(int AIndex) const;
  void SetItem(int AIndex, const TMultiDataContainerItem& AValue);
  TMultiDataContainerItem* Item(int AIndex) const { return GetItem(AIndex); }

  bool GetValue(int AParamIndex, const QString& AFieldName, QString& AValue) const;
  QString GetValue(int AParamIndex, const QString& AFieldName) const;
  bool GetValue(int AParamIndex, int AFieldIndex, QString& AValue) const;
  bool GetField(int AParamIndex, int AFieldIndex, QString& AValue) const;
  QString GetValues(int AParamIndex) const;

  // Set a field's name or value in record AParamIndex; an invalid record position does nothing,
  // an invalid field position raises the list's index error like GetValue.
  void SetField(int AParamIndex, int AFieldIndex, const QString& AValue);
  void SetValue(int AParamIndex, int AFieldIndex, const QString& AValue);
  // Sets the first field of that name, or adds the field when the record has none of that name.
  void SetValue(int AParamIndex, const QString& AFieldName, const QString& AValue);
  // Replaces the values of record AParamIndex, in field order, by the lines of AValues
  // (lines ended by CR LF as ValueList writes them); surplus lines are ignored.
  void SetValues(int AParamIndex, const QString& AValues);

  int IndexOf(const QString& AItemName) const { return FCollection->IndexOf(AItemName); }
  int IndexOf(int AId) const { return FCollection->IndexOf(AId); }
  TMultiDataContainerItem* ItemOf(const QString& AItemName) const {
    return FCollection->ItemOf(AItemName);
  }
  TMultiDataContainerItem* ItemOf(int AId) const { return FCollection->ItemOf(AId); }

  // Two-level listing: top-level record 0, its nested records, top-level record 1, ...
  int ItemCount() const;
  TMultiDataContainerItem* FindItem(int ARow) const;
  bool IsChecked(int AIndex) const;
  int CheckedCount() const;

  // Reads one record per line of a delimited text file; false for a missing or empty file.
  bool LoadParams(const QString& APath, QChar ADelimiter, const QString& AFieldNames);

 private:
  std::unique_ptr<TMultiDataContainerItems> FCollection;
  QChar FDelimiter;
  QString FItemName;
};

// ASCII-only case-insensitive equality ('a' to 'z' fold; every other character compares exactly).
bool SameTextAscii(const QString& A, const QString& B);
// Upper-cases 'a' to 'z' only.
QString UpperCaseAscii(const QString& AText);
// A 32-bit decimal integer with leading blanks and a sign; false for anything else.
bool TryStrToInt(const QString& AText, int& AValue);
// A decimal number with '.', optional sign and exponent, blanks around it allowed.
bool TryStrToFloat(const QString& AText, double& AValue);
