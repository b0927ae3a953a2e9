#pragma once
// The text of a PDF file as poppler's pdftotext reads it (layout kept, pages end in a form feed).
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

inline QString PdfText(const QString& APath) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) {
    ADD_FAILURE() << "pdftotext (poppler-utils) is not installed; scripts/test installs it";
    return QString();
  }
  QProcess process;
  process.start(tool, {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                       APath, QStringLiteral("-")});
  process.waitForFinished(60000);
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}
