#include "support/AnswerFiles.h"

#include "exchange/CsvExport.h"

QStringList RawAnswerHeader() {
  QStringList header = {QStringLiteral("개인별(자동 구분자)"), QStringLiteral("성별"),
                        QStringLiteral("학년")};
  for (int k = 1; k <= 70; ++k) header.append(QStringLiteral("문항%1").arg(k));
  return header;
}

QByteArray RawAnswerBytes(const QList<QStringList>& ARows) {
  return CommaTextCsvBytes(CellTableOf(QList<QStringList>{RawAnswerHeader()} + ARows));
}

QString ImportAllAddedText(int AFiles) {
  return QStringLiteral("요청하신 %1개의 파일을 전부 추가 하였습니다.").arg(AFiles);
}

QString ImportSomeFailedText(int AFiles, const QStringList& AFailed) {
  QString text = QStringLiteral(
                     "요청하신 %1개의 파일중 %2개가 작업 실패 하였습니다.\r\n\r\n"
                     "다음의 파일(들)에 문제가 있습니다.\r\n")
                     .arg(AFiles)
                     .arg(AFailed.size());
  for (const QString& path : AFailed) text += path + QStringLiteral("\r\n");
  return text;
}
