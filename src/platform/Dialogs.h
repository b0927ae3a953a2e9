#pragma once
// Every message box, question, file dialog and the request to end the program goes through
// TDialogs, so that the window and the store can be driven by tests with scripted answers.
// Qt Core only: the store includes this header.
#include <QString>
#include <QStringList>

enum class TMsgKind { Plain, Warning, Error, Information, Confirmation };
enum class TMsgButtons { Ok, YesNo, YesNoCancel };
enum class TMsgResult { Ok, Yes, No, Cancel };

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // A modal box; closing it without a button gives Cancel (or Ok for a box with only OK).
  virtual TMsgResult MessageBox(TMsgKind AKind, const QString& AText, TMsgButtons AButtons) = 0;
  // AFilter is the toolkit-style filter "Description (*.ext)|*.EXT". Empty text when cancelled.
  virtual QString SaveFileName(const QString& AFilter) = 0;
  // Several files may be chosen; an empty list when cancelled.
  virtual QStringList OpenFileNames(const QString& AFilter) = 0;
  // Asks the program to end once control is back in the event loop; the caller goes on.
  virtual void Terminate() = 0;
  virtual bool TerminateRequested() const = 0;
};
