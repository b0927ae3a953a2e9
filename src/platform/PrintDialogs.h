#pragma once
// The platform's print dialog behind a seam, so that tests choose a printer without a window of
// the platform (for instance a PDF file as the printer's output).
class QPrinter;
class QWidget;

class TPrintDialogs {
 public:
  virtual ~TPrintDialogs() = default;
  // Lets the user choose and set up APrinter; false when the dialog was cancelled.
  virtual bool ChoosePrinter(QPrinter& APrinter) = 0;
};

// QPrintDialog over AParent.
class TQtPrintDialogs : public TPrintDialogs {
 public:
  explicit TQtPrintDialogs(QWidget* AParent) : FParent(AParent) {}
  bool ChoosePrinter(QPrinter& APrinter) override;

 private:
  QWidget* FParent;
};
