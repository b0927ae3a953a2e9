#include "platform/RadioGroup.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& ACaption, const QStringList& AItems, QWidget* AParent)
    : QGroupBox(ACaption, AParent), FChoice{this} {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setSpacing(0);
  FGroup.setExclusive(false);  // so that the program can clear the selection
  for (int i = 0; i < AItems.size(); ++i) {
    auto* button = new QRadioButton(AItems[i], this);
    button->setAutoExclusive(false);
    button->installEventFilter(this);
    FButtons.append(button);
    FGroup.addButton(button, i);
    layout->addWidget(button);
  }
  layout->addStretch();
  connect(&FGroup, &QButtonGroup::idClicked, this, [this](int AId) {
    // A click on the selected item keeps it selected and changes nothing.
    SetItemIndex(AId);
    FButtons[AId]->setChecked(true);
  });
  UpdateTabStops();
}

void TRadioGroup::SetItemIndex(int AIndex) {
  if (AIndex < -1 || AIndex >= Count()) AIndex = -1;
  for (int i = 0; i < Count(); ++i) FButtons[i]->setChecked(i == AIndex);
  if (AIndex == FItemIndex) return;
  FItemIndex = AIndex;
  UpdateTabStops();
  if (AIndex >= 0 && OnClick) OnClick(this);
}

void TRadioGroup::Join(const QList<TRadioGroup*>& AGroups) {
  for (TRadioGroup* group : AGroups) group->FChoice = AGroups;
  if (!AGroups.isEmpty()) AGroups.first()->UpdateTabStops();
}

void TRadioGroup::UpdateTabStops() {
  QRadioButton* stop = nullptr;
  for (const TRadioGroup* group : FChoice)
    if (!stop && group->FItemIndex >= 0) stop = group->FButtons[group->FItemIndex];
  for (const TRadioGroup* group : FChoice)
    if (!stop && group->Count() > 0) stop = group->FButtons.first();
  for (const TRadioGroup* group : FChoice)
    for (QRadioButton* button : group->FButtons)
      button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TRadioGroup::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AEvent->type() != QEvent::KeyPress) return QGroupBox::eventFilter(AWatched, AEvent);
  int step = 0;
  switch (static_cast<QKeyEvent*>(AEvent)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      step = -1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      step = 1;
      break;
    default:
      return QGroupBox::eventFilter(AWatched, AEvent);
  }
  QList<QRadioButton*> items;
  for (const TRadioGroup* group : FChoice) items += group->FButtons;
  const int from = items.indexOf(static_cast<QRadioButton*>(AWatched));
  const int to = from + step;
  if (from >= 0 && to >= 0 && to < items.size() && items[to]->isEnabled()) {
    items[to]->setFocus(Qt::OtherFocusReason);
    items[to]->click();  // selects it as a click does, with the same handler
  }
  return true;  // the ends of the choice keep the focus where it is
}
