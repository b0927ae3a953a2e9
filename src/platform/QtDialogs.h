#pragma once
// The program's dialogs: Qt message boxes and file dialogs.
#include <QPointer>
#include <QWidget>

#include "platform/Dialogs.h"

class TQtDialogs : public TDialogs {
 public:
  // Boxes are centred on AParent once it is set (the main window sets itself).
  void SetParent(QWidget* AParent) { FParent = AParent; }

  TMsgResult MessageBox(TMsgKind AKind, const QString& AText, TMsgButtons AButtons) override;
  QString SaveFileName(const QString& AFilter) override;
  QStringList OpenFileNames(const QString& AFilter) override;
  void Terminate() override;
  bool TerminateRequested() const override { return FTerminateRequested; }

  // "CSV-분리 구분 (*.csv)|*.CSV" → "CSV-분리 구분 (*.csv *.CSV)"
  static QString QtFilter(const QString& AFilter);

 private:
  QPointer<QWidget> FParent;
  bool FTerminateRequested = false;
};
