#include "exchange/FileExtension.h"

#include <QFileInfo>

#include "platform/Dialogs.h"

namespace {

bool IsPathDelimiter(QChar c) {
#ifdef Q_OS_WIN
  return c == u'/' || c == u'\\' || c == u':';
#else
  return c == u'/';
#endif
}

}  // namespace

QString CompleteFileExtension(const QString& APath, const QString& AExt) {
  // Scan back from the end: a path delimiter before any dot means the name has no extension.
  QString ext;
  for (qsizetype i = APath.size() - 1; i >= 0; --i) {
    if (IsPathDelimiter(APath[i])) break;
    if (APath[i] == u'.') {
      ext = APath.mid(i);
      break;
    }
  }
  if (!ext.isEmpty() && ext.compare(AExt, Qt::CaseInsensitive) == 0) return APath;
  return APath + AExt;
}

QString AskFileToReplace(TDialogs& ADialogs, const QString& AFilter, const QString& AExt) {
  const QString name = ADialogs.SaveFileName(AFilter);
  if (name.isEmpty()) return QString();
  const QString path = CompleteFileExtension(name, AExt);
  if (QFileInfo::exists(path) &&
      ADialogs.MessageBox(TMsgKind::Confirmation,
                          QStringLiteral("파일이 존재 합니다.\r\n덮어 쓰시겠습니까?"),
                          TMsgButtons::YesNo) != TMsgResult::Yes)
    return QString();
  return path;
}
