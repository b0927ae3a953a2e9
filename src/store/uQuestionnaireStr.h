#pragma once
// The fixed questionnaire: 70 item texts, ten sub-factors, the item-to-sub-factor table, the
// five-point scale, and the blank sheet built from them.
#include <QString>
#include <QStringList>

class TMultiDataContainer;

constexpr int kItemCount = 70;
constexpr int kCategoryCount = 10;

// Item n (1 to 70) is entry n - 1.
const QStringList& QuestionnaireStr();
// Sub-factor of item 1 to 70; 0 for a number outside.
int ItemCategory(int AItemNo);
// "1. 자기존중" ... for sub-factor 1 to 10.
const QStringList& CategoryCaptions();
// "자기존중" ... the chart's axis labels.
const QStringList& CategoryShortLabels();
// "전혀\r\n아니다" ... "매우\r\n그렇다" for the values 1 to 5.
const QStringList& ScaleLabels();

// Replaces the container's records by the 70 records of a blank sheet (empty ID and names,
// sex "1", grade "1", every answer "0").
void BuildBlankSheet(TMultiDataContainer& AContainer);
