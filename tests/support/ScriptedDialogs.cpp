#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

TScriptedDialogs::~TScriptedDialogs() {
  for (const TExpected& e : FExpected)
    ADD_FAILURE() << "announced but never shown: " << e.Box.Text.toStdString()
                  << e.Filter.toStdString();
}

void TScriptedDialogs::Expect(TMsgKind AKind, const QString& AText, TMsgButtons AButtons,
                              TMsgResult AAnswer) {
  FExpected.push_back({TKind::Box, {AKind, AText, AButtons}, AAnswer, {}, {}});
}

void TScriptedDialogs::ExpectStartingWith(TMsgKind AKind, const QString& AStart,
                                          TMsgButtons AButtons, TMsgResult AAnswer) {
  FExpected.push_back({TKind::Box, {AKind, AStart, AButtons}, AAnswer, {}, {}, true});
}

void TScriptedDialogs::ExpectSaveFile(const QString& AFilter, const QString& AFileName) {
  FExpected.push_back({TKind::Save, {}, TMsgResult::Ok, AFilter, {AFileName}});
}

void TScriptedDialogs::ExpectOpenFiles(const QString& AFilter, const QStringList& AFileNames) {
  FExpected.push_back({TKind::Open, {}, TMsgResult::Ok, AFilter, AFileNames});
}

TMsgResult TScriptedDialogs::MessageBox(TMsgKind AKind, const QString& AText,
                                        TMsgButtons AButtons) {
  FShown.push_back({AKind, AText, AButtons});
  if (FExpected.empty() || FExpected.front().What != TKind::Box) {
    ADD_FAILURE() << "unexpected box: " << AText.toStdString();
    return AButtons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::Cancel;
  }
  const TExpected e = FExpected.front();
  FExpected.pop_front();
  if (e.Prefix)
    EXPECT_TRUE(AText.startsWith(e.Box.Text)) << AText.toStdString();
  else
    EXPECT_EQ(e.Box.Text.toStdString(), AText.toStdString());
  EXPECT_EQ(static_cast<int>(e.Box.Kind), static_cast<int>(AKind)) << AText.toStdString();
  EXPECT_EQ(static_cast<int>(e.Box.Buttons), static_cast<int>(AButtons)) << AText.toStdString();
  return e.Answer;
}

QString TScriptedDialogs::SaveFileName(const QString& AFilter) {
  if (FExpected.empty() || FExpected.front().What != TKind::Save) {
    ADD_FAILURE() << "unexpected save dialog: " << AFilter.toStdString();
    return QString();
  }
  const TExpected e = FExpected.front();
  FExpected.pop_front();
  EXPECT_EQ(e.Filter.toStdString(), AFilter.toStdString());
  return e.Files.value(0);
}

QStringList TScriptedDialogs::OpenFileNames(const QString& AFilter) {
  if (FExpected.empty() || FExpected.front().What != TKind::Open) {
    ADD_FAILURE() << "unexpected open dialog: " << AFilter.toStdString();
    return {};
  }
  const TExpected e = FExpected.front();
  FExpected.pop_front();
  EXPECT_EQ(e.Filter.toStdString(), AFilter.toStdString());
  return e.Files;
}
