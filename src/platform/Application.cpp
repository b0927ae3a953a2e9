#include "platform/Application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <exception>

#include "platform/Dialogs.h"

namespace {

TDialogs* GErrorDialogs = nullptr;

// Hints show at once.
class THintStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                QStyleHintReturn* AReturn) const override {
    if (AHint == QStyle::SH_ToolTip_WakeUpDelay) return 0;
    return QProxyStyle::styleHint(AHint, AOption, AWidget, AReturn);
  }
};

}  // namespace

TVaroApplication::TVaroApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("VARO"));
  setApplicationDisplayName(QStringLiteral("VARO 인성검사 활용 프로그램"));
  if (FQtTranslator.load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qtbase"),
                         QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&FQtTranslator);
  setStyle(new THintStyle);
  InstallFontSubstitutes();
}

void TVaroApplication::InstallFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("돋움체"),
                             {QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic")});
  QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                             {QStringLiteral("DejaVu Sans"), QStringLiteral("NanumGothic")});
}

void TVaroApplication::SetErrorDialogs(TDialogs* ADialogs) { GErrorDialogs = ADialogs; }

TDialogs* TVaroApplication::ErrorDialogs() { return GErrorDialogs; }

void TVaroApplication::ShowException() {
  QString message;
  try {
    throw;
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
    message = QStringLiteral("알 수 없는 오류가 발생했습니다.");
  }
  if (GErrorDialogs)
    GErrorDialogs->MessageBox(TMsgKind::Error, message, TMsgButtons::Ok);
  else
    qWarning("%s", qUtf8Printable(message));  // no window to show it in
}

bool TVaroApplication::notify(QObject* AReceiver, QEvent* AEvent) {
  try {
    return QApplication::notify(AReceiver, AEvent);
  } catch (...) {
    ShowException();
    return false;
  }
}
