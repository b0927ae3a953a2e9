#pragma once
// Dialogs for tests: every box must have been announced with Expect, in order; its answer
// comes from the script, and every text shown is recorded. An unannounced box fails the test.
#include <deque>
#include <vector>

#include "platform/Dialogs.h"
#include "support/QtPrinters.h"

class TScriptedDialogs : public TDialogs {
 public:
  struct TBox {
    TMsgKind Kind;
    QString Text;
    TMsgButtons Buttons;
  };

  ~TScriptedDialogs() override;

  // The next box must show AText with this kind and these buttons; it is answered AAnswer.
  void Expect(TMsgKind AKind, const QString& AText, TMsgButtons AButtons,
              TMsgResult AAnswer = TMsgResult::Ok);
  // The same for a box whose text begins with AStart (texts that carry a path or SQLite's words).
  void ExpectStartingWith(TMsgKind AKind, const QString& AStart, TMsgButtons AButtons,
                          TMsgResult AAnswer = TMsgResult::Ok);
  void ExpectSaveFile(const QString& AFilter, const QString& AFileName);
  void ExpectOpenFiles(const QString& AFilter, const QStringList& AFileNames);
  // True when every announced box has been shown.
  bool AllShown() const { return FExpected.empty(); }

  TMsgResult MessageBox(TMsgKind AKind, const QString& AText, TMsgButtons AButtons) override;
  QString SaveFileName(const QString& AFilter) override;
  QStringList OpenFileNames(const QString& AFilter) override;
  void Terminate() override { ++FTerminateRequests; }
  bool TerminateRequested() const override { return FTerminateRequests > 0; }

  const std::vector<TBox>& Shown() const { return FShown; }

 private:
  enum class TKind { Box, Save, Open };
  struct TExpected {
    TKind What;
    TBox Box;
    TMsgResult Answer;
    QString Filter;
    QStringList Files;
    bool Prefix = false;
  };
  std::deque<TExpected> FExpected;
  std::vector<TBox> FShown;
  int FTerminateRequests = 0;
};
