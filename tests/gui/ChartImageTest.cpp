#include <QDir>
#include <QFile>
#include <QImage>
#include <QtCharts/QChart>

#include "MainWindowFixture.h"
#include "platform/ChartView.h"

namespace {

const char* const kFilter = "BMP-비트맵 파일 (*.bmp)|*.BMP";
const char* const kExists = "파일이 존재 합니다.\r\n덮어 쓰시겠습니까?";

// Bits per pixel from a BMP file's header.
int BitsPerPixel(const QString& APath) {
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray head = file.read(30);
  if (!head.startsWith("BM") || head.size() < 30) return -1;
  return uchar(head[28]) | uchar(head[29]) << 8;
}

}  // namespace

class ChartImageTest : public MainWindowTest {
 protected:
  QTemporaryDir Out;
  void SetUp() override {
    MainWindowTest::SetUp();
    EnterSheet(0, 1, 0, "1", "1", "54321");
    Click(Form->btnSave);
    Form->PageControl1->SelectPage(3);
    QCoreApplication::processEvents();
  }
  void Save(const QString& AName) {
    Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), Out.filePath(AName));
    Click(Form->btnSaveChart);
  }
  QSize ChartSize() const { return Form->ChartResult3->viewport()->size(); }
};

TEST_F(ChartImageTest, WritesTheChartAsA24BitBitmapOfItsSize) {
  Save(QStringLiteral("그래프"));
  const QString path = Out.filePath(QStringLiteral("그래프.bmp"));
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(BitsPerPixel(path), 24);
  const QImage image(path, "BMP");
  EXPECT_EQ(image.size(), ChartSize());
  // The title's colour is somewhere in the picture: it shows the chart, not a blank.
  bool sawColour = false;
  for (int y = 0; y < image.height() && !sawColour; y += 2)
    for (int x = 0; x < image.width() && !sawColour; x += 2)
      sawColour = image.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_TRUE(sawColour);

  // A larger window gives a larger picture.
  Form->resize(1100, 750);
  QCoreApplication::processEvents();
  Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), Out.filePath(QStringLiteral("big")));
  Click(Form->btnSaveChart);
  const QImage big(Out.filePath(QStringLiteral("big.bmp")), "BMP");
  EXPECT_GT(big.width(), image.width());
  EXPECT_EQ(big.size(), ChartSize());
}

TEST_F(ChartImageTest, NamesAndTheOverwriteQuestion) {
  Save(QStringLiteral("그래프.png"));
  EXPECT_TRUE(QFile::exists(Out.filePath(QStringLiteral("그래프.png.bmp"))));

  const QString upper = Out.filePath(QStringLiteral("그래프.BMP"));
  QFile old(upper);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), upper);
  Dialogs.Expect(TMsgKind::Confirmation, QString::fromUtf8(kExists), TMsgButtons::YesNo,
                 TMsgResult::No);
  Click(Form->btnSaveChart);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old");
  old.close();

  Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), upper);
  Dialogs.Expect(TMsgKind::Confirmation, QString::fromUtf8(kExists), TMsgButtons::YesNo,
                 TMsgResult::Yes);
  Click(Form->btnSaveChart);
  EXPECT_EQ(BitsPerPixel(upper), 24);
  EXPECT_EQ(QDir(Out.path()).entryList(QDir::Files).size(), 2);  // no second extension

  Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), QString());  // cancelled
  Click(Form->btnSaveChart);
  EXPECT_EQ(QDir(Out.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(ChartImageTest, TheImageFollowsTheZoom) {
  Save(QStringLiteral("whole"));
  Form->ChartResult3->chart()->zoomIn();
  QCoreApplication::processEvents();
  Save(QStringLiteral("zoomed"));
  const QImage whole(Out.filePath(QStringLiteral("whole.bmp")), "BMP");
  const QImage zoomed(Out.filePath(QStringLiteral("zoomed.bmp")), "BMP");
  EXPECT_EQ(whole.size(), zoomed.size());
  EXPECT_NE(whole, zoomed);
}

TEST_F(ChartImageTest, AnUnwritablePathIsReported) {
  ASSERT_TRUE(QDir(Out.path()).mkdir(QStringLiteral("folder.bmp")));
  const QString cases[] = {Out.filePath(QStringLiteral("folder.bmp")),
                           Out.filePath(QStringLiteral("missing/그래프.bmp"))};
  for (const QString& path : cases) {
    Dialogs.ExpectSaveFile(QString::fromUtf8(kFilter), path);
    if (QFileInfo::exists(path))
      Dialogs.Expect(TMsgKind::Confirmation, QString::fromUtf8(kExists), TMsgButtons::YesNo,
                     TMsgResult::Yes);
    Dialogs.ExpectStartingWith(TMsgKind::Error,
                               QStringLiteral("그래프 그림 파일을 저장할 수 없습니다.\r\n") + path,
                               TMsgButtons::Ok);
    Click(Form->btnSaveChart);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
