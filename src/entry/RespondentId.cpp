#include "entry/RespondentId.h"

#include <QStringList>

#include "store/uMultiDataContainer.h"

namespace {

const QStringList& SexLabels() {
  static const QStringList labels = {QStringLiteral("남자"), QStringLiteral("여자")};
  return labels;
}

const QStringList& GradeLabels() {
  static const QStringList labels = {QStringLiteral("초5"), QStringLiteral("초6"),
                                     QStringLiteral("중1"), QStringLiteral("중2"),
                                     QStringLiteral("중3"), QStringLiteral("고1"),
                                     QStringLiteral("고2"), QStringLiteral("고3")};
  return labels;
}

// At least two digits with leading zeros ("%0.2d").
QString TwoDigits(int AValue) { return QString::asprintf("%.2d", AValue); }

}  // namespace

QString FormatTwoDigits(const QString& AText) {
  int value = 0;
  return TryStrToInt(AText, value) ? TwoDigits(value) : AText;
}

int GradeCodeOf(int AGroup, int AItem) {
  static const int kFirst[] = {0, 1, 3, 6};
  static const int kItems[] = {0, 2, 3, 3};
  if (AGroup < 1 || AGroup > 3 || AItem < 0 || AItem >= kItems[AGroup]) return 0;
  return kFirst[AGroup] + AItem;
}

QString BuildRespondentId(int AGradeCode, const QString& AClass, const QString& ANumber) {
  QString id;
  if (AGradeCode >= 1 && AGradeCode <= 8)
    id = QString(AGradeCode <= 2 ? u'E' : AGradeCode <= 5 ? u'M' : u'H') + TwoDigits(AGradeCode);
  int classNo = 0, number = 0;
  if (!TryStrToInt(AClass, classNo)) classNo = 0;
  if (!TryStrToInt(ANumber, number)) number = 0;
  return id + TwoDigits(classNo) + TwoDigits(number);
}

int GradeCodeOfRespondentId(const QString& AId) {
  if (AId.size() != 7) return 0;
  for (int i = 1; i < 7; ++i)
    if (AId[i] < u'0' || AId[i] > u'9') return 0;
  const int grade = AId.mid(1, 2).toInt();
  if (grade < 1 || grade > 8) return 0;
  return BuildRespondentId(grade, AId.mid(3, 2), AId.mid(5, 2)) == AId ? grade : 0;
}

QString SexLabel(int ACode) { return SexLabels().value(ACode - 1); }
QString GradeLabel(int ACode) { return GradeLabels().value(ACode - 1); }

QString SexLabelOfStored(const QString& ACode) {
  int code = 0;
  return TryStrToInt(ACode, code) ? SexLabel(code) : QString();
}

QString GradeLabelOfStored(const QString& ACode) {
  int code = 0;
  return TryStrToInt(ACode, code) ? GradeLabel(code) : QString();
}
int SexCodeOfLabel(const QString& ALabel) { return SexLabels().indexOf(ALabel) + 1; }
int GradeCodeOfLabel(const QString& ALabel) { return GradeLabels().indexOf(ALabel) + 1; }
