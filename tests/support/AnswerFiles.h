#pragma once
// Raw answer files as another computer's export writes them, and the import's summary texts.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// "개인별(자동 구분자)", "성별", "학년", "문항1" … "문항70".
QStringList RawAnswerHeader();
// The header line and the rows: comma text, code page 949, CR LF.
QByteArray RawAnswerBytes(const QList<QStringList>& ARows);
// "요청하신 n개의 파일을 전부 추가 하였습니다." and the message listing the failed paths.
QString ImportAllAddedText(int AFiles);
QString ImportSomeFailedText(int AFiles, const QStringList& AFailed);
