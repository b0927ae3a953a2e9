// Build tool: makes varo.db3 holding the empty questionnaire table and its index at the given
// path, and leaves an existing file alone so that a rebuild never replaces stored answers.
#include <sqlite3.h>

#include <QFileInfo>
#include <cstdio>

#include "store/uQryVaro.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: varo_mkdb PATH\n");
    return 2;
  }
  if (QFileInfo::exists(QString::fromLocal8Bit(argv[1]))) return 0;
  try {
    TSqlConnection connection;
    connection.SetDatabase(QString::fromLocal8Bit(argv[1]));
    connection.Open();
    RunUnitOfWork(connection, [&] {
      TSqlStatement(connection, TQryVaro::CreateTableSql()).Execute();
      TSqlStatement(connection, TQryVaro::CreateIndexSql()).Execute();
    });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "varo_mkdb: %s\n", e.what());
    return 1;
  }
  return 0;
}
