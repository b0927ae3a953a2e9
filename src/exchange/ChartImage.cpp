// The trend chart saved as a bitmap, exactly as it stands on the screen.
#include <QImage>
#include <QPainter>
#include <cerrno>

#include "exchange/FileExtension.h"
#include "platform/ChartView.h"
#include "platform/Hourglass.h"
#include "platform/SaveFile.h"
#include "shell/Main.h"

void TfrmMain::btnSaveChartClick() { SaveChartBitmap(); }

void TfrmMain::SaveChartBitmap() {
  THourglass hourglass;
  const QString name =
      AskFileToReplace(FDialogs, QStringLiteral("BMP-비트맵 파일 (*.bmp)|*.BMP"), QStringLiteral(".bmp"));
  if (name.isEmpty()) return;
  // The chart's client area as drawn now (series, zoom, scroll, marks) on white, 24 bits.
  QImage image(ChartResult3->viewport()->size(), QImage::Format_RGB888);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    ChartResult3->viewport()->render(&painter);
  }
  // Whole or not at all: a failed write leaves any old picture of that name as it was.
  TWholeFile file(name, QStringLiteral("그래프 그림 파일을 저장할 수 없습니다."));
  errno = 0;
  if (!image.save(&file.Device(), "BMP")) file.Raise(errno);
  file.Commit();
}
