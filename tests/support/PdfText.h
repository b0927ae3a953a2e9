#pragma once
// The text of a PDF file as poppler's pdftotext reads it (layout kept, pages end in a form feed).
#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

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
  QString text = QString::fromUtf8(process.readAllStandardOutput());
  // Qt's PDF writer maps the blank glyph of some fonts to U+0001; pdftotext passes it on.
  for (QChar& c : text)
    if (c.unicode() < 0x20 && c != u'\n' && c != u'\f') c = u' ';
  return text;
}
