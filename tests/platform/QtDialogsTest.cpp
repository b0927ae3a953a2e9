// The program's message boxes: a box closed without a button (Escape, the window's close) gives
// Cancel, or Ok for a box with only OK; a button gives its own answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/QtDialogs.h"

namespace {

// Runs AAct on the modal box once it is shown, then returns the box's answer.
TMsgResult Answer(TMsgButtons AButtons, const std::function<void(QMessageBox*)>& AAct) {
  TQtDialogs dialogs;
  QTimer timer;
  bool acted = false;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || acted || !box->isVisible()) return;
    acted = true;
    AAct(box);
  });
  timer.start(10);
  return dialogs.MessageBox(TMsgKind::Warning, QStringLiteral("질문"), AButtons);
}

void PressEscape(QMessageBox* ABox) {
  QTest::keyClick(ABox, Qt::Key_Escape);
}
void CloseWindow(QMessageBox* ABox) {
  ABox->close();
}
std::function<void(QMessageBox*)> Click(QMessageBox::StandardButton AButton) {
  return [AButton](QMessageBox* ABox) { ABox->button(AButton)->click(); };
}

}  // namespace

TEST(QtDialogs, ABoxClosedWithoutAButtonGivesCancel) {
  struct TCase {
    const char* Name;
    TMsgButtons Buttons;
    std::function<void(QMessageBox*)> Act;
    TMsgResult Expected;
  };
  const TCase cases[] = {
      {"Yes/No, Escape", TMsgButtons::YesNo, PressEscape, TMsgResult::Cancel},
      {"Yes/No, closed", TMsgButtons::YesNo, CloseWindow, TMsgResult::Cancel},
      {"Yes/No, No", TMsgButtons::YesNo, Click(QMessageBox::No), TMsgResult::No},
      {"Yes/No, Yes", TMsgButtons::YesNo, Click(QMessageBox::Yes), TMsgResult::Yes},
      {"Yes/No/Cancel, Escape", TMsgButtons::YesNoCancel, PressEscape, TMsgResult::Cancel},
      {"Yes/No/Cancel, closed", TMsgButtons::YesNoCancel, CloseWindow, TMsgResult::Cancel},
      {"Yes/No/Cancel, No", TMsgButtons::YesNoCancel, Click(QMessageBox::No), TMsgResult::No},
      {"OK, Escape", TMsgButtons::Ok, PressEscape, TMsgResult::Ok},
      {"OK, closed", TMsgButtons::Ok, CloseWindow, TMsgResult::Ok},
  };
  for (const TCase& c : cases) EXPECT_EQ(Answer(c.Buttons, c.Act), c.Expected) << c.Name;
}
