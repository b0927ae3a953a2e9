#include "platform/QtDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

namespace {

// A message box that tells a box closed without a button (Escape, the window's close button)
// from a button pressed. Qt's own box answers Escape and closing with its escape button, which
// for Yes and No is No.
class TMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool Closed() const { return FClosed; }

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override {
    if (AEvent->matches(QKeySequence::Cancel) && CloseWithoutButton()) return;
    QMessageBox::keyPressEvent(AEvent);
  }
  void closeEvent(QCloseEvent* AEvent) override {
    if (!clickedButton()) FClosed = true;
    QMessageBox::closeEvent(AEvent);
  }

 private:
  // Only a box without a Cancel or an only OK button needs this: those buttons are its close.
  bool CloseWithoutButton() {
    if (escapeButton() != button(QMessageBox::No)) return false;
    FClosed = true;
    reject();
    return true;
  }
  bool FClosed = false;
};

}  // namespace

TMsgResult TQtDialogs::MessageBox(TMsgKind AKind, const QString& AText, TMsgButtons AButtons) {
  TMessageBox box(FParent);
  box.setWindowTitle(QApplication::applicationDisplayName());
  // Texts use CR LF as their line break; Qt wants LF alone.
  box.setText(QString(AText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  switch (AKind) {
    case TMsgKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case TMsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case TMsgKind::Error: box.setIcon(QMessageBox::Critical); break;
    case TMsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case TMsgKind::Confirmation: box.setIcon(QMessageBox::Question); break;
  }
  switch (AButtons) {
    case TMsgButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case TMsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case TMsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  const int answer = box.exec();
  if (box.Closed()) return AButtons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
  switch (answer) {
    case QMessageBox::Yes: return TMsgResult::Yes;
    case QMessageBox::No: return TMsgResult::No;
    case QMessageBox::Ok: return TMsgResult::Ok;
    default: return AButtons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
  }
}

QString TQtDialogs::QtFilter(const QString& AFilter) {
  const qsizetype bar = AFilter.indexOf(u'|');
  if (bar < 0) return AFilter;
  const QString description = AFilter.left(bar);
  const QString patterns = AFilter.mid(bar + 1).replace(u';', u' ');
  const qsizetype open = description.lastIndexOf(u'(');
  const QString label = open < 0 ? description : description.left(open).trimmed();
  const QString shown = open < 0 ? QString() : description.mid(open + 1).chopped(1);
  QStringList all = shown.split(u' ', Qt::SkipEmptyParts);
  for (const QString& p : patterns.split(u' ', Qt::SkipEmptyParts))
    if (!all.contains(p)) all.append(p);
  return QStringLiteral("%1 (%2)").arg(label, all.join(u' '));
}

QString TQtDialogs::SaveFileName(const QString& AFilter) {
  return QFileDialog::getSaveFileName(FParent, QString(), QString(), QtFilter(AFilter), nullptr,
                                      QFileDialog::DontConfirmOverwrite);
}

QStringList TQtDialogs::OpenFileNames(const QString& AFilter) {
  return QFileDialog::getOpenFileNames(FParent, QString(), QString(), QtFilter(AFilter));
}

void TQtDialogs::Terminate() {
  FTerminateRequested = true;
  // Ends the program once control is back in the event loop.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}
