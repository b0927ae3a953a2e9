#pragma once
// Respondent codes and the seven-character ID: school letter, two-digit grade code, class and
// number. Sex codes "1"/"2", grade codes "1" to "8".
#include <QString>

// "5" → "05", "12" stays; text that is not a whole number (or empty) is returned unchanged.
QString FormatTwoDigits(const QString& AText);
// The grade code of item AItem (0-based) of school group AGroup (1 elementary, 2 middle,
// 3 high); 0 when there is no such item.
int GradeCodeOf(int AGroup, int AItem);
// Letter and grade digits, then class and number with at least two digits each (0 when not a
// number); without a grade code (0) the ID has only class and number.
QString BuildRespondentId(int AGradeCode, const QString& AClass, const QString& ANumber);
// The grade code (1 to 8) of an ID that BuildRespondentId can make: seven characters, the
// school letter of the grade, the grade's two digits, then class and number as four digits.
// 0 for any other text.
int GradeCodeOfRespondentId(const QString& AId);
// "남자"/"여자" for sex codes 1/2, "초5" … "고3" for grade codes 1 to 8; empty otherwise.
QString SexLabel(int ACode);
QString GradeLabel(int ACode);
// The same for a code as stored (text); a code that is not a whole number has no label.
QString SexLabelOfStored(const QString& ACode);
QString GradeLabelOfStored(const QString& ACode);
// The codes back from the labels; 0 for a text that is not a label.
int SexCodeOfLabel(const QString& ALabel);
int GradeCodeOfLabel(const QString& ALabel);
