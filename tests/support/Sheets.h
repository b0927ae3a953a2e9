#pragma once
// A sheet in the store's container as the entry page's save leaves it: the blank sheet with the
// ID in the container's name, every record's name and first field, and the given codes and
// answers (AAnswer: the answer text of item 1 to 70).
#include <QString>
#include <functional>

class TQryVaro;

void FillSheet(TQryVaro& AStore, const QString& AId, const QString& ASex, const QString& AGrade,
               const std::function<QString(int AItemNo)>& AAnswer);
