#pragma once
// The main window over a database filled through the store, for the result pages.
#include <array>
#include <functional>

#include "MainWindowFixture.h"
#include "support/Sheets.h"
#include "store/uQuestionnaireStr.h"

class ResultPagesTest : public MainWindowTest {
 protected:
  // Saves a sheet as the entry page does; AAnswer gives the stored answer of item 1 to 70.
  void StoreSheet(const QString& AId, const QString& ASex, const QString& AGrade,
                  const std::function<int(int AItemNo)>& AAnswer) {
    TQryVaro& store = *Form->QryVaro();
    FillSheet(store, AId, ASex, AGrade, [&](int AItemNo) { return QString::number(AAnswer(AItemNo)); });
    ASSERT_TRUE(store.SaveData());
  }

  static int ItemsOf(int ACategory) {
    int n = 0;
    for (int no = 1; no <= kItemCount; ++no) n += ItemCategory(no) == ACategory;
    return n;
  }

  // Answers whose sum in sub-factor k is ASums[k - 1], shared as evenly as the items allow.
  static std::function<int(int)> WithSums(const std::array<int, kCategoryCount>& ASums) {
    return [ASums](int ANo) {
      const int k = ItemCategory(ANo);
      int place = 0;  // the item's place among the items of its sub-factor
      for (int no = 1; no < ANo; ++no) place += ItemCategory(no) == k;
      const int n = ItemsOf(k), sum = ASums[k - 1];
      return sum / n + (place < sum % n ? 1 : 0);
    };
  }
  static std::function<int(int)> AllAnswers(int AAnswer) {
    return [AAnswer](int) { return AAnswer; };
  }

  void OpenPage(int AIndex) {
    ClickPage(AIndex);
    ASSERT_EQ(Form->PageControl1->currentIndex(), AIndex);
  }
};
