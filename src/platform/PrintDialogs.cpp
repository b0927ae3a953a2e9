#include "platform/PrintDialogs.h"

#include <QPrintDialog>
#include <QPrinter>

bool TQtPrintDialogs::ChoosePrinter(QPrinter& APrinter) {
  QPrintDialog dialog(&APrinter, FParent);
  return dialog.exec() == QDialog::Accepted;
}
