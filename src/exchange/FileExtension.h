#pragma once
// Names chosen in a save dialog get the extension of the file kind unless they already end in it.
#include <QString>

class TDialogs;

// Appends AExt (".csv", ".bmp") unless the file name's own extension, from its last dot, equals
// AExt ignoring letter case. Dots in folder names do not count.
QString CompleteFileExtension(const QString& APath, const QString& AExt);

// Asks for the name of a file to write (AFilter as the save dialog takes it), completes AExt,
// and asks before an existing file is replaced: only Yes replaces it, a question closed without
// an answer keeps it too. Empty when the user chose no file or kept the existing one.
QString AskFileToReplace(TDialogs& ADialogs, const QString& AFilter, const QString& AExt);
