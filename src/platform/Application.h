#pragma once
// The application object: an exception that escapes an event handler is shown in an error box
// and the program goes on. Also sets up the fonts, the hint timing and the Korean button texts.
#include <QApplication>
#include <QTranslator>

class TDialogs;

class TVaroApplication : public QApplication {
 public:
  TVaroApplication(int& argc, char** argv);

  bool notify(QObject* AReceiver, QEvent* AEvent) override;

  // Where the error report is shown; the main window registers its dialogs.
  static void SetErrorDialogs(TDialogs* ADialogs);
  static TDialogs* ErrorDialogs();
  // Shows the message of the exception being handled (call inside a catch block).
  static void ShowException();

  // Korean substitutes for the fonts the window asks for by name.
  static void InstallFontSubstitutes();

 private:
  QTranslator FQtTranslator;
};
