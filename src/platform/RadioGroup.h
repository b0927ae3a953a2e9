#pragma once
// A captioned group of radio buttons with one index: -1 for no selection. OnClick runs whenever
// the selection moves to an item, by a click or by the program; clearing it does not run it.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <functional>

class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroup(const QString& ACaption, const QStringList& AItems, QWidget* AParent = nullptr);

  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int AIndex);
  int Count() const { return static_cast<int>(FButtons.size()); }
  QRadioButton* Button(int AIndex) const { return FButtons.at(AIndex); }

  std::function<void(TRadioGroup* ASender)> OnClick;

 private:
  QButtonGroup FGroup;
  QList<QRadioButton*> FButtons;
  int FItemIndex = -1;
};
