#pragma once
// The short labels with which the raw answer table and its files carry the sex and grade codes.
#include <QString>
#include <QStringList>
#include <optional>

// "남자", "여자" for the sex codes "1", "2".
const QStringList& SexLabels();
// "초5", "초6", "중1", "중2", "중3", "고1", "고2", "고3" for the grade codes "1" to "8".
const QStringList& GradeLabels();

// The code of a label, which must match as a whole; nothing for any other text.
std::optional<QString> SexCodeOfLabel(const QString& ALabel);
std::optional<QString> GradeCodeOfLabel(const QString& ALabel);
