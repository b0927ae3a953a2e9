#include "platform/ListBox.h"

#include <QMouseEvent>

void TListBox::keyPressEvent(QKeyEvent* AEvent) {
  QListWidget::keyPressEvent(AEvent);
  if (OnUserSelect) OnUserSelect(false);
}

void TListBox::mousePressEvent(QMouseEvent* AEvent) {
  FPressed = indexAt(AEvent->position().toPoint());
  QListWidget::mousePressEvent(AEvent);
}

// The press has already moved the selection; the window is told once the click is complete, so
// that a question it asks does not come between the press and the release.
void TListBox::mouseReleaseEvent(QMouseEvent* AEvent) {
  const QModelIndex at = indexAt(AEvent->position().toPoint());
  const bool clicked = at.isValid() && at == FPressed;
  FPressed = QPersistentModelIndex();
  QListWidget::mouseReleaseEvent(AEvent);
  if (OnUserSelect) OnUserSelect(clicked);
}
