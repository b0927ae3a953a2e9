// TQryControl::LoadToCsv on arbitrary dump files: whatever the names, types and values, rows
// go in as bound values and no other table is touched.
#include "fuzz/FuzzSupport.h"
#include "platform/Dialogs.h"
#include "store/uQryControl.h"

namespace {

// The dump utilities show no boxes; any call is a finding.
class TNoDialogs : public TDialogs {
 public:
  TMsgResult MessageBox(TMsgKind, const QString&, TMsgButtons) override { std::abort(); }
  QString SaveFileName(const QString&) override { std::abort(); }
  QStringList OpenFileNames(const QString&) override { std::abort(); }
  void Terminate() override { std::abort(); }
  bool TerminateRequested() const override { return false; }
};

// The target table t, and a table keep that no input may change.
struct TFixture {
  TFixture() {
    Connection.SetDatabase(Db);
    Connection.Open();
    Connection.ExecuteDirect("CREATE TABLE IF NOT EXISTS t (a, b, c, d)");
    Connection.ExecuteDirect("CREATE TABLE IF NOT EXISTS keep (x)");
    Connection.ExecuteDirect("DELETE FROM keep");
    TSqlQuery query;
    query.Open(Connection, QStringLiteral("INSERT INTO keep VALUES (?)"), {QStringLiteral("kept")});
  }
  QString Scalar(const char* ASql) {
    TSqlQuery query;
    query.Open(Connection, QString::fromUtf8(ASql));
    return query.RowCount() > 0 ? query.AsText(0, 0) : QString();
  }
  const QString Db = FuzzFolder() + QStringLiteral("/load.db3");
  TSqlConnection Connection;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static TFixture fixture;
  static const QString path = FuzzFolder() + QStringLiteral("/dump.txt");
  FuzzWriteFile(path, FuzzBytes(AData, ASize));

  TNoDialogs dialogs;
  TQryControl control(dialogs, FuzzFolder());
  control.LoadToCsv(fixture.Db, QStringLiteral("t"), path);
  FUZZ_CHECK(!control.zcConnect().Connected());
  FUZZ_CHECK(fixture.Scalar("SELECT group_concat(name) FROM "
                            "(SELECT name FROM sqlite_master ORDER BY name)") == "keep,t");
  FUZZ_CHECK(fixture.Scalar("SELECT group_concat(x) FROM keep") == "kept");
  fixture.Connection.ExecuteDirect("DELETE FROM t");
  return 0;
}
