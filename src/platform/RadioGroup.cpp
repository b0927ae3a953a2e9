#include "platform/RadioGroup.h"

#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& ACaption, const QStringList& AItems, QWidget* AParent)
    : QGroupBox(ACaption, AParent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  layout->setSpacing(0);
  FGroup.setExclusive(false);  // so that the program can clear the selection
  for (int i = 0; i < AItems.size(); ++i) {
    auto* button = new QRadioButton(AItems[i], this);
    button->setAutoExclusive(false);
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
}

void TRadioGroup::SetItemIndex(int AIndex) {
  if (AIndex < -1 || AIndex >= Count()) AIndex = -1;
  for (int i = 0; i < Count(); ++i) FButtons[i]->setChecked(i == AIndex);
  if (AIndex == FItemIndex) return;
  FItemIndex = AIndex;
  if (AIndex >= 0 && OnClick) OnClick(this);
}
