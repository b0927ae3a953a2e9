#include "store/uQryVaro.h"

namespace {

const QString kLoadSql = QStringLiteral(
    "SELECT id, sex, class, no, question, answer1, answer2, answer3, answer4, answer5, answer, "
    "category FROM questionnaire WHERE id=?");
const QString kExistsSql = QStringLiteral("select * from questionnaire where id = ? group by id");
const QString kInsertSql = QStringLiteral(
    "INSERT INTO questionnaire (ID, SEX, CLASS, NO, QUESTION, ANSWER1, ANSWER2, ANSWER3, ANSWER4, "
    "ANSWER5, ANSWER, CATEGORY) VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
const QString kUpdateSql = QStringLiteral(
    "UPDATE questionnaire SET id      =?, sex     =?, class   =?, no      =?  , question=?, "
    "answer1 =?, answer2 =?, answer3 =?, answer4 =?, answer5 =?, answer  =?, category=?    "
    "WHERE id=?   and no=?");
const QString kDeleteSql = QStringLiteral("DELETE FROM questionnaire WHERE id=?");
const QString kIdListSql = QStringLiteral("SELECT DISTINCT id FROM questionnaire");
// The same IDs in the same order through an index on id: one seek per respondent instead of
// reading all 70 index entries of each (a NULL ID, which DISTINCT lists first, likewise).
const QString kIdSeekSql = QStringLiteral(
    "WITH RECURSIVE ids(id) AS (SELECT min(id) FROM questionnaire UNION ALL "
    "SELECT (SELECT q.id FROM questionnaire AS q WHERE q.id > ids.id ORDER BY q.id LIMIT 1) "
    "FROM ids WHERE ids.id IS NOT NULL) "
    "SELECT NULL AS id WHERE EXISTS (SELECT 1 FROM questionnaire WHERE id IS NULL) "
    "UNION ALL SELECT id FROM ids WHERE id IS NOT NULL");
// Whether a seek serves: without an index on id every seek would read the whole table.
const QString kIdSeekPlanSql = QStringLiteral(
    "EXPLAIN QUERY PLAN SELECT id FROM questionnaire WHERE id > '' ORDER BY id LIMIT 1");
const QString kDropSql = QStringLiteral("DROP TABLE questionnaire");
// The reset also repairs a database whose table is missing.
const QString kDropIfExistsSql = QStringLiteral("DROP TABLE IF EXISTS questionnaire");

// The sheet's twelve fields in their order, with the table's columns of the same names.
const char* const kSheetFields[] = {"ID",      "SEX",     "CLASS",   "NO",
                                    "QUESTION", "ANSWER1", "ANSWER2", "ANSWER3",
                                    "ANSWER4", "ANSWER5", "ANSWER",  "CATEGORY"};

// The twelve values of a record as the insert and update statements take them: texts as text,
// NO and CATEGORY as the integer FieldByInteger gives (-1 for a value that is not a number).
QVariantList RecordValues(const TMultiDataContainerItem& ARecord) {
  QVariantList values;
  values.reserve(14);
  for (const char* field : kSheetFields) {
    const QString name = QString::fromLatin1(field);
    if (name == QLatin1String("NO") || name == QLatin1String("CATEGORY"))
      values.append(ARecord.FieldByInteger(name));
    else
      values.append(ARecord.FieldByValue(name));
  }
  return values;
}

}  // namespace

const QString& TQryVaro::CreateTableSql() {
  static const QString sql = QStringLiteral(
      "CREATE TABLE questionnaire (\n"
      "  id char(36) NOT NULL,\n"
      "  sex char(1) NOT NULL DEFAULT 1,\n"
      "  class char(2) NOT NULL DEFAULT 1,\n"
      "  \"no\" int NOT NULL,\n"
      "  question char(255),\n"
      "  answer1 int NOT NULL,\n"
      "  answer2 int NOT NULL,\n"
      "  answer3 int NOT NULL,\n"
      "  answer4 int NOT NULL,\n"
      "  answer5 int NOT NULL,\n"
      "  answer int NOT NULL,\n"
      "  category int NOT NULL,\n"
      "  /* Keys */\n"
      "  PRIMARY KEY (id, \"no\")\n"
      ")");
  return sql;
}

const QString& TQryVaro::CreateIndexSql() {
  static const QString sql =
      QStringLiteral("CREATE INDEX questionnaire_Index01\n  ON questionnaire\n  (id, \"no\")");
  return sql;
}

TQryVaro::TQryVaro(TDialogs& ADialogs, const QString& AFolder) : TQryControl(ADialogs, AFolder) {
  // An installed program's first start in a user's account makes the empty table there.
  if (CreateUserDatabase({CreateTableSql(), CreateIndexSql()})) OpenDatabase();
}

TQryVaro::~TQryVaro() { CloseDatabase(); }

template <typename TWork>
void TQryVaro::Unit(TWork&& AWork, TBegin ABegin) {
  try {
    RunOnMainConnection(AWork, ABegin);
  } catch (...) {
    zqQry().Close();
    throw;
  }
  zqQry().Close();
}

bool TQryVaro::LoadData(const QString& AId) {
  bool found = false;
  Unit([&] {
    TSqlQuery& q = zqQry();
    q.Open(zcConnect(), kLoadSql, {AId});
    FDataLists.Clear();
    if (q.RowCount() == 0) return;
    found = true;
    FDataLists.SetItemName(q.AsText(0, q.FieldIndex(QStringLiteral("id"))));
    int columns[12];
    for (int f = 0; f < 12; ++f) columns[f] = q.FieldIndex(QString::fromLatin1(kSheetFields[f]));
    for (q.First(); !q.Eof(); q.Next()) {
      TMultiDataContainerItem* record = FDataLists.Items().Add();
      record->SetName(q.AsText(columns[0]));
      for (int f = 0; f < 12; ++f)
        record->AddField(QString::fromLatin1(kSheetFields[f]), q.AsText(columns[f]));
    }
  });
  return found;
}

void TQryVaro::WriteRecords(const QString& ASql, bool AUpdate) {
  TSqlStatement statement(zcConnect(), ASql);
  int changed = 0;
  for (int i = 0; i < FDataLists.Items().Count(); ++i) {
    const TMultiDataContainerItem& record = *FDataLists.Items().Item(i);
    QVariantList values = RecordValues(record);
    if (AUpdate) {
      values.append(record.FieldByValue(QStringLiteral("ID")));
      values.append(record.FieldByInteger(QStringLiteral("NO")));
    }
    statement.Bind(values);
    changed += statement.Execute();
  }
  // An update of a respondent whose stored rows are incomplete would leave items unsaved while
  // reporting success.
  if (changed < FDataLists.Items().Count())
    throw EDatabaseError(
        QStringLiteral("데이터베이스에 저장된 %1의 응답은 %2개 문항뿐이어서 %3개 문항을 덮어 쓸 수 "
                       "없습니다.\r\n저장된 내용은 바뀌지 않았습니다.")
            .arg(FDataLists.ItemName())
            .arg(changed)
            .arg(FDataLists.Items().Count()));
}

bool TQryVaro::Stored(const QString& AId) {
  zqQry().Open(zcConnect(), kExistsSql, {AId});
  const bool stored = zqQry().RowCount() > 0;
  zqQry().Close();
  return stored;
}

bool TQryVaro::IdExists(const QString& AId) {
  bool exists = false;
  Unit([&] { exists = Stored(AId); });
  return exists;
}

bool TQryVaro::SaveData(bool AMayOverwrite) {
  bool saved = false;
  // The write lock is taken before the check: no other program can store or delete this
  // respondent between the check and the writes it decides.
  Unit(
      [&] {
        const bool update = Stored(FDataLists.ItemName());
        saved = !update || AMayOverwrite;
        if (saved) WriteRecords(update ? kUpdateSql : kInsertSql, update);
      },
      TBegin::Immediate);
  return saved;
}

bool TQryVaro::NewData() {
  Unit([&] { WriteRecords(kInsertSql, false); }, TBegin::Immediate);
  return true;
}

bool TQryVaro::DeleteData() {
  Unit([&] { zqQry().Open(zcConnect(), kDeleteSql, {FDataLists.ItemName()}); },
       TBegin::Immediate);
  return true;
}

bool TQryVaro::GetIdList(QStringList& AList) {
  bool found = false;
  Unit([&] {
    TSqlQuery& q = zqQry();
    q.Open(zcConnect(), kIdSeekPlanSql);
    bool seek = false;
    for (q.First(); !q.Eof(); q.Next())
      seek = seek || q.AsText(q.ColumnCount() - 1).contains(QLatin1String("(id>?)"));
    q.Open(zcConnect(), seek ? kIdSeekSql : kIdListSql);
    if (q.RowCount() == 0) return;
    found = true;
    AList.clear();
    for (q.First(); !q.Eof(); q.Next()) AList.append(q.AsText(0));
  });
  return found;
}

bool TQryVaro::CustomData(const QString& AQuery, const QVariantList& AParams) {
  TSqlQuery* q = QryExcute(AQuery, AParams);
  if (!q) return false;
  if (q->RowCount() == 0) {
    q->Close();
    return false;
  }
  FDataLists.Clear();
  FDataLists.SetItemName(QString());
  QStringList names;
  for (int c = 0; c < q->ColumnCount(); ++c) names.append(UpperCaseAscii(q->ColumnName(c)));
  for (q->First(); !q->Eof(); q->Next()) {
    TMultiDataContainerItem* record = FDataLists.Items().Add();
    record->SetName(QStringLiteral("Item") + QString::number(FDataLists.Items().Count() - 1));
    for (int c = 0; c < q->ColumnCount(); ++c) record->AddField(names[c], q->AsText(c));
  }
  q->Close();
  return true;
}

bool TQryVaro::DropTable() {
  try {
    if (TSqlQuery* q = QryExcute(kDropSql)) q->Close();
  } catch (const EDatabaseError&) {
  }
  return true;
}

bool TQryVaro::CreateTable() {
  for (const QString* sql : {&CreateTableSql(), &CreateIndexSql()}) {
    try {
      if (TSqlQuery* q = QryExcute(*sql)) q->Close();
    } catch (const EDatabaseError&) {
    }
  }
  return true;
}

bool TQryVaro::ResetTable() {
  if (!CheckFilesAndReopen()) return false;
  Unit([&] {
    for (const QString* sql : {&kDropIfExistsSql, &CreateTableSql(), &CreateIndexSql()})
      TSqlStatement(zcConnect(), *sql).Execute();
  });
  return true;
}

bool TQryVaro::ScanRows(const QString& AQuery, const QVariantList& AParams,
                        const std::function<void(const TSqlRow&)>& ARow) {
  if (!CheckFilesAndReopen()) return false;
  RunUnitOfWork(zcConnect(), [&] {
    TSqlStatement statement(zcConnect(), AQuery);
    statement.Bind(AParams);
    statement.ForEachRow(ARow);
  });
  return true;
}

bool TQryVaro::ScanTable(const QString& AColumns,
                         const std::function<void(const TSqlRow&)>& ARow) {
  if (!CheckFilesAndReopen()) return false;
  RunUnitOfWork(zcConnect(), [&] {
    TSqlStatement statement(
        zcConnect(),
        QStringLiteral("select count(*) from questionnaire where varo_row(%1)")
            .arg(AColumns));
    statement.ForEachCall(ARow);
  });
  return true;
}

namespace {

// Puts AContainer in place of the store's container for one call and back on every way out.
class TContainerSwap {
 public:
  TContainerSwap(TMultiDataContainer& AStore, TMultiDataContainer& AOther)
      : FStore(AStore), FOther(AOther) {
    FStore.Swap(FOther);
  }
  ~TContainerSwap() { FStore.Swap(FOther); }
  TContainerSwap(const TContainerSwap&) = delete;
  TContainerSwap& operator=(const TContainerSwap&) = delete;

 private:
  TMultiDataContainer& FStore;
  TMultiDataContainer& FOther;
};

}  // namespace

bool TQryVaro::LoadDataInto(const QString& AId, TMultiDataContainer& AContainer) {
  TContainerSwap swap(FDataLists, AContainer);
  return LoadData(AId);
}

bool TQryVaro::SaveDataFrom(TMultiDataContainer& AContainer, bool AMayOverwrite) {
  TContainerSwap swap(FDataLists, AContainer);
  return SaveData(AMayOverwrite);
}
