#pragma once
// Names chosen in a save dialog get the extension of the file kind unless they already end in it.
#include <QString>

// Appends AExt (".csv", ".bmp") unless the file name's own extension, from its last dot, equals
// AExt ignoring letter case. Dots in folder names do not count.
QString CompleteFileExtension(const QString& APath, const QString& AExt);
