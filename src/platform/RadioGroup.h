#pragma once
// A captioned group of radio buttons with one index: -1 for no selection. OnClick runs whenever
// the selection moves to an item, by a click or by the program; clearing it does not run it.
// The keyboard works as with the toolkit's own radio buttons: Tab stops once per choice, at the
// selected item, and the arrow keys select the previous or next item.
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

  // Makes AGroups one choice for the keyboard (of which the program lets at most one have a
  // selection): the arrow keys run through the items of all of them in order, and Tab stops at
  // the selected item, or at the first item when none is selected.
  static void Join(const QList<TRadioGroup*>& AGroups);

  std::function<void(TRadioGroup* ASender)> OnClick;

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void UpdateTabStops();

  QButtonGroup FGroup;
  QList<QRadioButton*> FButtons;
  int FItemIndex = -1;
  // The groups of this group's choice in order, itself among them.
  QList<TRadioGroup*> FChoice;
};
