#include "platform/PageControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

TPageControl::TPageControl(QWidget* AParent) : QTabWidget(AParent) {
  tabBar()->installEventFilter(this);
  connect(this, &QTabWidget::currentChanged, this, [this] {
    if (!FSilent && OnChange) OnChange();
  });
}

void TPageControl::SelectPage(int AIndex) {
  if (AIndex < 0 || AIndex >= count() || AIndex == currentIndex()) return;
  bool allow = true;
  if (OnChanging) OnChanging(allow);
  if (allow) setCurrentIndex(AIndex);
}

void TPageControl::SetActivePageIndex(int AIndex) {
  FSilent = true;
  setCurrentIndex(AIndex);
  FSilent = false;
}

bool TPageControl::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == tabBar()) {
    switch (AEvent->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(AEvent);
        if (e->button() != Qt::LeftButton) return true;
        SelectPage(tabBar()->tabAt(e->position().toPoint()));
        return true;
      }
      case QEvent::Wheel:
        return true;  // the wheel never changes the page
      case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(AEvent);
        if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
          SelectPage(currentIndex() + (e->key() == Qt::Key_Left ? -1 : 1));
          return true;
        }
        break;
      }
      default:
        break;
    }
  }
  return QTabWidget::eventFilter(AWatched, AEvent);
}

void TPageControl::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Tab && (AEvent->modifiers() & Qt::ControlModifier)) {
    SelectPage((currentIndex() + 1) % count());
    return;
  }
  if (AEvent->key() == Qt::Key_Backtab && (AEvent->modifiers() & Qt::ControlModifier)) {
    SelectPage((currentIndex() + count() - 1) % count());
    return;
  }
  QTabWidget::keyPressEvent(AEvent);
}
