// Files written whole or not at all: a failure at any point leaves the old file as it was and
// no temporary behind, and the message names the path and the cause in Korean.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/SaveFile.h"
#include "support/TmpfsMount.h"

namespace {

// The message of the EFileError that AWrite raises; empty when none is raised.
template <typename TWrite>
QString FailureOf(TWrite&& AWrite) {
  try {
    AWrite();
  } catch (const EFileError& e) {
    return QString::fromUtf8(e.what());
  }
  return QString();
}

QStringList FilesIn(const QString& AFolder) {
  return QDir(AFolder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(SaveFile, AFullDiskKeepsTheOldFileAndSaysSo) {
  TTmpfsMount disk(256);
  SKIP_UNLESS_MOUNTED(disk);
  const QString path = disk.FilePath(QStringLiteral("old.csv"));
  Put(path, "old content\r\n");
  disk.Fill();
  const QByteArray big(200 * 1024, 'x');
  // All bytes at once, a streaming writer, and a writer whose output stays in the buffer until
  // the commit: each fails, and each leaves the old file.
  const std::function<void()> writes[] = {
      [&] { SaveFileWhole(path, big); },
      [&] {
        SaveFileWhole(path, [&](QIODevice& d) {
          for (int i = 0; i < 50; ++i) d.write(big.left(4096));
        });
      },
      [&] { SaveFileWhole(path, QByteArray("small")); },
  };
  for (const auto& write : writes) {
    const QString message = FailureOf(write);
    EXPECT_EQ(message.toStdString(),
              (QStringLiteral("파일을 저장할 수 없습니다.\r\n") + path +
               QStringLiteral("\r\n디스크에 남은 공간이 부족합니다. 원래 있던 파일은 바뀌지 "
                              "않았습니다.\r\n\r\n") +
               message.section(QStringLiteral("\r\n\r\n"), 1))
                  .toStdString());
    const QString words = message.section(QStringLiteral("\r\n\r\n"), 1);
    EXPECT_FALSE(words.isEmpty() || words.contains("Unknown error") ||
                 words.contains(QStringLiteral("알 수 없는")))
        << "the system's words: " << words.toStdString();
    EXPECT_EQ(ReadAll(path), "old content\r\n");
    EXPECT_EQ(disk.Files(), QStringList{"old.csv"}) << "a temporary was left";
  }
}

TEST(SaveFile, EachCauseIsNamedInKorean) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.csv"));
  TTmpfsMount readOnly(64, TTmpfsMount::TAccess::ReadOnly);
  struct TCase {
    const char* What;
    QString Path;
    const char* Cause;
  };
  std::vector<TCase> cases = {
      {"missing folder", dir.filePath("없는 폴더/a.csv"), "저장할 폴더가 없습니다."},
      {"a folder of that name", dir.filePath("folder.csv"), "같은 이름의 폴더가 있습니다."},
  };
  if (readOnly.Mounted())
    cases.push_back(
        {"read-only disk", readOnly.FilePath("a.csv"), "이 폴더나 파일에 쓸 권한이 없습니다."});
  else
    std::cout << "[  NOTE    ] read-only case left out: " << readOnly.Reason().toStdString()
              << "\n";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const QString message = FailureOf([&] { SaveFileWhole(c.Path, QByteArray("x"), "제목"); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("제목\r\n") + c.Path + QStringLiteral("\r\n") +
                                   QString::fromUtf8(c.Cause)))
        << message.toStdString();
  }
  EXPECT_EQ(FilesIn(dir.path()), QStringList());
}

TEST(SaveFile, AWriterThatFailsMidwayLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("old.bmp");
  Put(path, "old picture");
  // A writer that gives up after writing part of its output.
  EXPECT_THROW(SaveFileWhole(path,
                             [](QIODevice& ADevice) {
                               ADevice.write(QByteArray(100000, 'n'));
                               throw std::runtime_error("writer failed");
                             }),
               std::runtime_error);
  EXPECT_EQ(ReadAll(path), "old picture");
  // A writer that reports its own failure through Raise.
  {
    const QString message = FailureOf([&] {
      TWholeFile file(path, "그림");
      file.Write("partial");
      file.Raise();
    });
    EXPECT_TRUE(message.startsWith(QStringLiteral("그림\r\n") + path + QStringLiteral("\r\n")))
        << message.toStdString();
  }
  // Cancelled, or dropped without a commit.
  {
    TWholeFile file(path);
    file.Write("cancelled");
    file.Cancel();
  }
  {
    TWholeFile file(path);
    file.Write("dropped");
  }
  EXPECT_EQ(ReadAll(path), "old picture");
  EXPECT_EQ(FilesIn(dir.path()), QStringList{"old.bmp"});

  // Committed: the new content, and only then.
  TWholeFile file(path);
  file.Write("new");
  EXPECT_EQ(ReadAll(path), "old picture");
  file.Commit();
  EXPECT_EQ(ReadAll(path), "new");
  EXPECT_EQ(FilesIn(dir.path()), QStringList{"old.bmp"});
}
