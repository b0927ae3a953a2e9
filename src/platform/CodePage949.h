#pragma once
// The Korean code page 949 (Unified Hangul Code), in which plain files are read and written.
// Built on iconv's "CP949" table, not on Qt's name lookup, whose "CP949" is another table.
#include <QByteArray>
#include <QString>

// Characters that code page 949 cannot hold become '?'.
QByteArray EncodeCp949(const QString& AText);
// Bytes that are not valid code page 949 become U+FFFD.
QString DecodeCp949(const QByteArray& ABytes);
