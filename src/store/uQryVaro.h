#pragma once
// The questionnaire store: the table questionnaire (one row per respondent and item) and the
// record container the pages work on (the current sheet, or the rows of the last query).
#include <QStringList>
#include <QVariantList>

#include "store/uMultiDataContainer.h"
#include "store/uQryControl.h"

class TQryVaro : public TQryControl {
 public:
  // Opens varo.db3 of AFolder (default: the executable's folder), or of the user's data folder,
  // made with the empty table on first start, when AFolder is read-only and has none (see
  // TQryControl); a missing database or library file shows its message and asks the program to
  // end, and the store is still created.
  explicit TQryVaro(TDialogs& ADialogs, const QString& AFolder = QString());
  ~TQryVaro() override;

  TMultiDataContainer& DataLists() { return FDataLists; }
  const TMultiDataContainer& DataLists() const { return FDataLists; }
  int Count() const { return GetCount(); }
  int GetCount() const { return FDataLists.Items().Count(); }
  TMultiDataContainerItem* DataList(int AIndex) const { return GetItemByIndex(AIndex); }

  bool LoadData(const QString& AId);
  // True when the table holds rows of AId.
  bool IdExists(const QString& AId);
  // Saves the sheet under ItemName: updates the stored rows when the table holds the ID,
  // inserts otherwise. The check and the writes are one BEGIN IMMEDIATE transaction. With
  // AMayOverwrite false a stored ID is left alone and false is returned. An update that finds
  // fewer rows than the sheet has records is raised and changes nothing.
  bool SaveData(bool AMayOverwrite = true);
  bool NewData();
  bool DeleteData();
  bool GetIdList(QStringList& AList);
  // Runs a statement of the program's own text; outside values go in AParams only.
  bool CustomData(const QString& AQuery, const QVariantList& AParams = {});
  // Runs a statement of the program's own text as one unit of work (the connection opened anew,
  // as CustomData does) and hands every row to ARow without keeping the rows: for pages that
  // read the whole table once. False when a file is missing.
  bool ScanRows(const QString& AQuery, const QVariantList& AParams,
                const std::function<void(const TSqlRow&)>& ARow);
  // The same for every row of the questionnaire table in stored order, with the values of
  // AColumns (expressions of the program's own text, separated by commas) read inside SQLite's
  // loop (TSqlStatement::ForEachCall).
  bool ScanTable(const QString& AColumns, const std::function<void(const TSqlRow&)>& ARow);
  // LoadData and SaveData for work that is not the pages' own (the import): they act on
  // AContainer, and the store's container is left exactly as it was, also on failure.
  bool LoadDataInto(const QString& AId, TMultiDataContainer& AContainer);
  bool SaveDataFrom(TMultiDataContainer& AContainer, bool AMayOverwrite = true);
  bool DropTable();
  bool CreateTable();
  // Drops and creates the table and its index in one transaction: either the table is empty
  // afterwards or nothing changed (the failure is raised). False when a file is missing.
  bool ResetTable();

  static const QString& CreateTableSql();
  static const QString& CreateIndexSql();

 private:
  TMultiDataContainerItem* GetItemByIndex(int AIndex) const { return FDataLists.GetItem(AIndex); }
  // Runs AWork as a unit of work on the main connection and closes the query in every case.
  template <typename TWork>
  void Unit(TWork&& AWork, TBegin ABegin = TBegin::Deferred);
  // The 70 writes of a save or NewData, one prepared statement re-bound per record.
  void WriteRecords(const QString& ASql, bool AUpdate);
  // Whether rows of AId are stored, asked inside the running unit of work.
  bool Stored(const QString& AId);

  TMultiDataContainer FDataLists;
};
