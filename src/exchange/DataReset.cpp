// Emptying the database: a backup copy first, then the table dropped and created again in one
// transaction, so that a failure leaves every stored answer in place.
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include "platform/Hourglass.h"
#include "platform/TextFile.h"
#include "shell/Main.h"

QString TfrmMain::BackupFileName() const {
  const QString folder = QFileInfo(FQryVaro->DbPath()).absolutePath() + QLatin1Char('/');
  const QString stem = QStringLiteral("varo-backup-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = folder + stem + QStringLiteral(".db3");
  for (int n = 2; QFileInfo::exists(name); ++n)
    name = folder + stem + QStringLiteral("-%1.db3").arg(n);
  return name;
}

void TfrmMain::btnEnvTableInitClick() {
  if (FDialogs.MessageBox(TMsgKind::Warning,
                          QStringLiteral("현재까지 작업한 내용이 전부 삭제 됩니다.\r\n실행 하시겠습니까?"),
                          TMsgButtons::YesNo) != TMsgResult::Yes)
    return;
  THourglass hourglass;
  const QString backup = BackupFileName();
  const QString title = QStringLiteral(
      "백업 파일을 만들 수 없어 초기화하지 않았습니다. 저장된 자료는 그대로 있습니다.");
  try {
    FQryVaro->BackupDatabase(backup, title);
  } catch (const EFileError& e) {
    // The backup file, the cause and the system's words; varo.db3 was not touched.
    FDialogs.MessageBox(TMsgKind::Error, QString::fromUtf8(e.what()), TMsgButtons::Ok);
    return;
  } catch (const std::exception& e) {
    FDialogs.MessageBox(
        TMsgKind::Error,
        QStringLiteral("%1\r\n%2\r\n\r\n%3").arg(title, backup, QString::fromUtf8(e.what())),
        TMsgButtons::Ok);
    return;
  }
  try {
    if (!FQryVaro->ResetTable()) return;
  } catch (const std::exception& e) {
    FDialogs.MessageBox(TMsgKind::Error,
                        QStringLiteral("데이터를 초기화하지 못했습니다. 아무것도 삭제되지 않았습니다.\r\n\r\n%1")
                            .arg(QString::fromUtf8(e.what())),
                        TMsgButtons::Ok);
    return;
  }
  FQryVaro->DataLists().Clear();
  lbId->clear();
  edtClassName->clear();
  edtMemberNo->clear();
}
