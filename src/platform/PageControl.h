#pragma once
// A tab widget that asks a guard before the user changes the page (click, keys, wheel).
#include <QTabWidget>
#include <functional>

class TPageControl : public QTabWidget {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* AParent = nullptr);

  // Changes the page as the user does: the guard first, then the change and OnChange.
  void SelectPage(int AIndex);
  // Changes the page without the guard and without OnChange (the program's own choice).
  void SetActivePageIndex(int AIndex);

  std::function<void(bool& AAllowChange)> OnChanging;
  std::function<void()> OnChange;

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;

 private:
  bool FSilent = false;
};
