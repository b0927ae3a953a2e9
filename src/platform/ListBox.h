#pragma once
// A list box that tells the window when the user may have moved its selection: after every key
// press and mouse release the list has handled (arrows, Home/End, typing, a click or a drag).
// AClicked is true for a release on the line that was pressed (a click, also on the line that
// was selected already). The program's own changes of the selection do not run OnUserSelect.
#include <QListWidget>
#include <functional>

class TListBox : public QListWidget {
  Q_OBJECT

 public:
  using QListWidget::QListWidget;

  std::function<void(bool AClicked)> OnUserSelect;

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  QPersistentModelIndex FPressed;
};
