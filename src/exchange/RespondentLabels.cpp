#include "exchange/RespondentLabels.h"

namespace {

std::optional<QString> CodeOfLabel(const QStringList& ALabels, const QString& ALabel) {
  const qsizetype at = ALabels.indexOf(ALabel);
  if (at < 0) return std::nullopt;
  return QString::number(at + 1);
}

}  // namespace

const QStringList& SexLabels() {
  static const QStringList labels = {QStringLiteral("남자"), QStringLiteral("여자")};
  return labels;
}

const QStringList& GradeLabels() {
  static const QStringList labels = {
      QStringLiteral("초5"), QStringLiteral("초6"), QStringLiteral("중1"), QStringLiteral("중2"),
      QStringLiteral("중3"), QStringLiteral("고1"), QStringLiteral("고2"), QStringLiteral("고3")};
  return labels;
}

std::optional<QString> SexCodeOfLabel(const QString& ALabel) {
  return CodeOfLabel(SexLabels(), ALabel);
}

std::optional<QString> GradeCodeOfLabel(const QString& ALabel) {
  return CodeOfLabel(GradeLabels(), ALabel);
}
