#include "store/uMultiDataContainer.h"

#include <QFileInfo>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "platform/DelimitedText.h"
#include "platform/TextFile.h"

EListError::EListError(int AIndex)
    : std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")") {}

namespace {

inline ushort UpAscii(ushort c) { return (c >= 'a' && c <= 'z') ? ushort(c - 32) : c; }

const QString kChecked = QStringLiteral("CHECKED");

}  // namespace

bool SameTextAscii(const QString& A, const QString& B) {
  const qsizetype n = A.size();
  if (n != B.size()) return false;
  const QChar* a = A.constData();
  const QChar* b = B.constData();
  for (qsizetype i = 0; i < n; ++i)
    if (UpAscii(a[i].unicode()) != UpAscii(b[i].unicode())) return false;
  return true;
}

QString UpperCaseAscii(const QString& AText) {
  QString text = AText;
  for (QChar& c : text) c = QChar(UpAscii(c.unicode()));
  return text;
}

bool TryStrToInt(const QString& AText, int& AValue) {
  qsizetype i = 0;
  const qsizetype n = AText.size();
  while (i < n && (AText[i] == u' ' || AText[i] == u'\t')) ++i;
  bool negative = false;
  if (i < n && (AText[i] == u'-' || AText[i] == u'+')) negative = AText[i++] == u'-';
  if (i >= n) return false;
  qint64 value = 0;
  for (; i < n; ++i) {
    const QChar c = AText[i];
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + (c.unicode() - u'0');
    if (value > qint64(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
    return false;
  AValue = static_cast<int>(value);
  return true;
}

bool TryStrToFloat(const QString& AText, double& AValue) {
  const QString text = AText.trimmed();
  if (text.isEmpty()) return false;
  // Only digits, one '.', sign and exponent: no "inf", "nan", hex or locale forms.
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto digits = [&] {
    const qsizetype start = i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') ++i;
    return i - start;
  };
  if (text[i] == u'+' || text[i] == u'-') ++i;
  qsizetype mantissa = digits();
  if (i < n && text[i] == u'.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    if (digits() == 0) return false;
  }
  if (i != n) return false;
  const std::string s = text.toStdString();
  char* end = nullptr;
  const double value = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(value)) return false;
  AValue = value;
  return true;
}

// ---------------------------------------------------------------------------------------------
// TMultiDataContainerItems

TMultiDataContainerItems::TMultiDataContainerItems(TMultiDataContainer* AOwner)
    : FOwnerContainer(AOwner) {}

TMultiDataContainerItems::TMultiDataContainerItems(TMultiDataContainerItem* AOwner)
    : FOwnerItem(AOwner) {}

TMultiDataContainerItems::~TMultiDataContainerItems() = default;

TMultiDataContainerItem* TMultiDataContainerItems::Add() {
  // The record's constructor appends itself through the collection.
  return new TMultiDataContainerItem(*this);
}

void TMultiDataContainerItems::Clear() { FItems.clear(); }

void TMultiDataContainerItems::Delete(int AIndex) {
  if (AIndex < 0 || AIndex >= Count()) throw EListError(AIndex);
  FItems.erase(FItems.begin() + AIndex);
}

TMultiDataContainerItem* TMultiDataContainerItems::GetItem(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw EListError(AIndex);
  return FItems[static_cast<size_t>(AIndex)].get();
}

void TMultiDataContainerItems::SetItem(int AIndex, const TMultiDataContainerItem& AValue) {
  GetItem(AIndex)->Assign(AValue);
}

int TMultiDataContainerItems::IndexOf(const QString& AName) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<size_t>(i)]->Name() == AName) return i;
  return Count();
}

int TMultiDataContainerItems::IndexOf(int AId) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<size_t>(i)]->Id() == AId) return i;
  return Count();
}

TMultiDataContainerItem* TMultiDataContainerItems::ItemOf(const QString& AName) const {
  const int i = IndexOf(AName);
  return i < Count() ? FItems[static_cast<size_t>(i)].get() : nullptr;
}

TMultiDataContainerItem* TMultiDataContainerItems::ItemOf(int AId) const {
  const int i = IndexOf(AId);
  return i < Count() ? FItems[static_cast<size_t>(i)].get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// TMultiDataContainerItem

TMultiDataContainerItem::TMultiDataContainerItem(TMultiDataContainerItems& ACollection) {
  ACollection.FItems.emplace_back(this);
  FId = ACollection.Count() - 1;
  FTag = 0;
  FName = QStringLiteral("Item") + QString::number(FId);
  FLevel = 0;
  FItems = std::make_unique<TMultiDataContainerItems>(this);
  if (TMultiDataContainerItem* owner = ACollection.OwnerItem()) {
    FOwnerItem = owner;
    FLevel = owner->Level() + 1;
  }
}

TMultiDataContainerItem::~TMultiDataContainerItem() = default;

void TMultiDataContainerItem::Assign(const TMultiDataContainerItem& ASource) {
  if (&ASource == this) return;
  FId = ASource.FId;
  FName = ASource.FName;
  FTag = ASource.FTag;
  for (const auto& f : ASource.FFields) FFields.push_back(std::make_unique<TDataField>(*f));
  FItems->Clear();
  for (int i = 0; i < ASource.Items().Count(); ++i)
    FItems->Add()->Assign(*ASource.Items().Item(i));
}

void TMultiDataContainerItem::Clear() { FFields.clear(); }

void TMultiDataContainerItem::Delete(int n) {
  if (n < 0 || n >= FieldCount()) throw EListError(n);
  FFields.erase(FFields.begin() + n);
}

void TMultiDataContainerItem::AddField(const QString& AName, const QString& AValue) {
  auto field = std::make_unique<TDataField>();
  field->Index = FieldCount();
  field->Name = AName;
  field->Value = AValue;
  FFields.push_back(std::move(field));
}

void TMultiDataContainerItem::AddField(int AIndex, const QString& AValue) {
  if (AIndex >= 0 && AIndex < FieldCount()) FFields[static_cast<size_t>(AIndex)]->Value = AValue;
}

int TMultiDataContainerItem::IndexOfField(const QString& AField) const {
  for (int i = 0; i < FieldCount(); ++i)
    if (FFields[static_cast<size_t>(i)]->Name == AField) return i;
  return -1;
}

QString TMultiDataContainerItem::IndexByField(int AIndex) const { return GetField(AIndex)->Name; }

QString TMultiDataContainerItem::IndexByValue(int AIndex) const {
  return GetField(AIndex)->Value;
}

const TDataField* TMultiDataContainerItem::FindField(const QString& AField) const {
  for (const auto& f : FFields)
    if (SameTextAscii(f->Name, AField)) return f.get();
  return nullptr;
}

QString TMultiDataContainerItem::FieldByValue(const QString& AField) const {
  const TDataField* f = FindField(AField);
  return f ? f->Value : QString();
}

int TMultiDataContainerItem::FieldByInteger(const QString& AField) const {
  int value = 0;
  const TDataField* f = FindField(AField);
  return (f && TryStrToInt(f->Value, value)) ? value : -1;
}

double TMultiDataContainerItem::FieldByFloat(const QString& AField, double ADefault) const {
  double value = 0;
  const TDataField* f = FindField(AField);
  return (f && TryStrToFloat(f->Value, value)) ? value : ADefault;
}

QString TMultiDataContainerItem::FieldList() const {
  QString text;
  for (const auto& f : FFields) text += f->Name + QStringLiteral("\r\n");
  return text;
}

QString TMultiDataContainerItem::ValueList() const {
  QString text;
  for (const auto& f : FFields) text += f->Value + QStringLiteral("\r\n");
  return text;
}

int TMultiDataContainerItem::CheckedCount() const {
  int n = 0;
  for (int i = 0; i < FItems->Count(); ++i)
    if (FItems->Item(i)->FieldByValue(kChecked) == QLatin1String("TRUE")) ++n;
  return n;
}

TDataField* TMultiDataContainerItem::GetField(int AIndex) const {
  if (AIndex < 0 || AIndex >= FieldCount()) throw EListError(AIndex);
  return FFields[static_cast<size_t>(AIndex)].get();
}

void TMultiDataContainerItem::SetField(int AIndex, const TDataField& AValue) {
  TDataField* f = GetField(AIndex);
  f->Index = AValue.Index;
  f->Name = AValue.Name;
  f->Value = AValue.Value;
}

// ---------------------------------------------------------------------------------------------
// TMultiDataContainer

TMultiDataContainer::TMultiDataContainer()
    : FCollection(std::make_unique<TMultiDataContainerItems>(this)) {}

TMultiDataContainer::~TMultiDataContainer() = default;

void TMultiDataContainer::Clear() { FCollection->Clear(); }

void TMultiDataContainer::Delete(int n) { FCollection->Delete(n); }

void TMultiDataContainer::Swap(TMultiDataContainer& AOther) {
  std::swap(FCollection, AOther.FCollection);
  std::swap(FDelimiter, AOther.FDelimiter);
  std::swap(FItemName, AOther.FItemName);
  FCollection->FOwnerContainer = this;
  AOther.FCollection->FOwnerContainer = &AOther;
}

TMultiDataContainerItem* TMultiDataContainer::AddData() { return FCollection->Add(); }

int TMultiDataContainer::FieldCount(int AParamIndex) const {
  return GetItem(AParamIndex)->FieldCount();
}

TMultiDataContainerItem* TMultiDataContainer::GetItem(int AIndex) const {
  return FCollection->GetItem(AIndex);
}

void TMultiDataContainer::SetItem(int AIndex, const TMultiDataContainerItem& AValue) {
  FCollection->SetItem(AIndex, AValue);
}

bool TMultiDataContainer::GetValue(int AParamIndex, const QString& AFieldName,
                                   QString& AValue) const {
  if (AParamIndex < 0 || AParamIndex >= FCollection->Count()) return false;
  AValue = GetItem(AParamIndex)->FieldByValue(AFieldName);
  return true;
}

QString TMultiDataContainer::GetValue(int AParamIndex, const QString& AFieldName) const {
  QString value;
  GetValue(AParamIndex, AFieldName, value);
  return value;
}

bool TMultiDataContainer::GetValue(int AParamIndex, int AFieldIndex, QString& AValue) const {
  if (AParamIndex < 0 || AParamIndex >= FCollection->Count()) return false;
  AValue = GetItem(AParamIndex)->GetField(AFieldIndex)->Value;
  return true;
}

bool TMultiDataContainer::GetField(int AParamIndex, int AFieldIndex, QString& AValue) const {
  if (AParamIndex < 0 || AParamIndex >= FCollection->Count()) return false;
  AValue = GetItem(AParamIndex)->GetField(AFieldIndex)->Name;
  return true;
}

QString TMultiDataContainer::GetValues(int AParamIndex) const {
  if (AParamIndex < 0 || AParamIndex >= FCollection->Count()) return QString();
  return GetItem(AParamIndex)->ValueList();
}

void TMultiDataContainer::SetField(int AParamIndex, int AFieldIndex, const QString& AValue) {
  if (AParamIndex < 0 || AParamIndex >= FCollection->Count()) return;
  GetItem(AParamIndex)->GetField(AFieldIndex)->Name = AValue;
}

void TMultiDataContainer::SetValue(int AParamIndex, int AFieldIndex, const QString& AValue) {
  if (AParamIndex < 0 || AParamIndex >= FCollection->Count()) return;
  GetItem(AParamIndex)->GetField(AFieldIndex)->Value = AValue;
}

void TMultiDataContainer::SetValue(int AParamIndex, const QString& AFieldName,
                                   const QString& AValue) {
  if (AParamIndex < 0 || AParamIndex >= FCollection->Count()) return;
  TMultiDataContainerItem* record = GetItem(AParamIndex);
  for (int i = 0; i < record->FieldCount(); ++i) {
    if (SameTextAscii(record->GetField(i)->Name, AFieldName)) {
      record->GetField(i)->Value = AValue;
      return;
    }
  }
  record->AddField(AFieldName, AValue);
}

void TMultiDataContainer::SetValues(int AParamIndex, const QString& AValues) {
  if (AParamIndex < 0 || AParamIndex >= FCollection->Count()) return;
  TMultiDataContainerItem* record = GetItem(AParamIndex);
  const QStringList lines = SplitTextLines(AValues);
  for (int i = 0; i < record->FieldCount() && i < lines.size(); ++i)
    record->GetField(i)->Value = lines[i];
}

int TMultiDataContainer::ItemCount() const {
  int n = 0;
  for (int i = 0; i < FCollection->Count(); ++i) n += 1 + GetItem(i)->Items().Count();
  return n;
}

TMultiDataContainerItem* TMultiDataContainer::FindItem(int ARow) const {
  int counter = 0;
  for (int i = 0; i < FCollection->Count(); ++i) {
    TMultiDataContainerItem* r = GetItem(i);
    if (counter++ == ARow) return r;
    for (int j = 0; j < r->Items().Count(); ++j)
      if (counter++ == ARow) return r->Items().Item(j);
  }
  return nullptr;
}

bool TMultiDataContainer::IsChecked(int AIndex) const {
  const TMultiDataContainerItem* r = FindItem(AIndex);
  if (!r) return false;
  return r->FieldByValue(kChecked) != QLatin1String("FALSE");
}

int TMultiDataContainer::CheckedCount() const {
  int n = 0;
  for (int i = 0; i < FCollection->Count(); ++i) n += GetItem(i)->CheckedCount();
  return n;
}

bool TMultiDataContainer::LoadParams(const QString& APath, QChar ADelimiter,
                                     const QString& AFieldNames) {
  FDelimiter = ADelimiter;
  Clear();
  if (!QFileInfo(APath).isFile()) return false;
  const QStringList lines = ReadTextFileLines(APath);
  if (lines.isEmpty()) return false;
  const QStringList names = SplitTextLines(AFieldNames);
  for (const QString& line : lines) {
    TMultiDataContainerItem* record = AddData();
    record->SetId(static_cast<int>(lines.size()));
    const QStringList values = SplitDelimitedText(line, ADelimiter);
    for (qsizetype i = 0; i < values.size(); ++i)
      record->AddField(i < names.size() ? names[i] : QString(), values[i]);
  }
  return true;
}
