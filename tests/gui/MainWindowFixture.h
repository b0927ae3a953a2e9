#pragma once
// A whole main window over a temporary program folder, driven by clicks and keys, with
// scripted dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "platform/GridView.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "shell/Main.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

class MainWindowTest : public ::testing::Test {
 protected:
  TTempProgramFolder Folder;
  TScriptedDialogs Dialogs;
  std::unique_ptr<TfrmMain> Form;

  void SetUp() override { Open(); }

  void Open() {
    Form = std::make_unique<TfrmMain>(Dialogs, Folder.Path());
    Form->show();
    QCoreApplication::processEvents();
  }

  template <typename T>
  T* Find(const char* AName) const {
    T* widget = Form->findChild<T*>(QString::fromLatin1(AName));
    EXPECT_NE(widget, nullptr) << AName;
    return widget;
  }

  TGridView* Grid() const { return Form->AdvStringGrid1; }
  TStringGridModel* Cells() const { return Form->AdvStringGrid1->Model(); }

  void Click(QWidget* AButton) { QTest::mouseClick(AButton, Qt::LeftButton); }
  void ClickRadio(TRadioGroup* AGroup, int AItem) {
    QTest::mouseClick(AGroup->Button(AItem), Qt::LeftButton);
  }
  void Type(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    QTest::keyClicks(AEdit, AText);
  }
  // Digit keys into the answer grid, one after another.
  void Answer(const QString& ADigits) {
    Grid()->setFocus();
    for (QChar c : ADigits) QTest::keyClick(Grid(), c.toLatin1());
  }
  void ClickCell(int ACol, int ARow) {
    const QModelIndex index = Cells()->index(Cells()->ViewRow(ARow), ACol);
    Grid()->scrollTo(index);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->visualRect(index).center());
  }
  void ClickListLine(int ARow) {
    QListWidget* list = Form->lbId;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(ARow)).center());
  }
  void ClickPage(int AIndex) {
    QTabBar* bar = Form->PageControl1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(AIndex).center());
  }

  // New, then sex, grade (group 1 to 3 and item), class, number and the answers; not saved.
  void EnterSheet(int ASex, int AGroup, int AItem, const QString& AClass, const QString& ANumber,
                  const QString& AAnswers) {
    Click(Form->btnNew);
    ClickRadio(Form->rdSex, ASex);
    TRadioGroup* groups[] = {Form->rdClass1, Form->rdClass2, Form->rdClass3};
    ClickRadio(groups[AGroup - 1], AItem);
    Type(Form->edtClassName, AClass);
    Type(Form->edtMemberNo, ANumber);
    Answer(AAnswers);
  }

  int Rows(const QString& AWhere = "1") const {
    return Folder.Scalar("select count(*) from questionnaire where " + AWhere).toInt();
  }
  QStringList ListLines() const {
    QStringList lines;
    for (int i = 0; i < Form->lbId->count(); ++i) lines.append(Form->lbId->item(i)->text());
    return lines;
  }
};
