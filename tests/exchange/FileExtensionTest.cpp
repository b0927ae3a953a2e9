#include <gtest/gtest.h>

#include "exchange/FileExtension.h"

TEST(CompleteFileExtension, AppendsTheExtensionUnlessTheNameEndsInIt) {
  struct TCase {
    const char* Path;
    const char* Ext;
    const char* Expected;
  };
  const TCase cases[] = {
      {"결과", ".csv", "결과.csv"},
      {"결과.CSV", ".csv", "결과.CSV"},
      {"결과.csv", ".csv", "결과.csv"},
      {"결과.txt", ".csv", "결과.txt.csv"},
      {"결과.csv.txt", ".csv", "결과.csv.txt.csv"},
      {"결과.", ".csv", "결과..csv"},
      {"/tmp/a.b/결과", ".csv", "/tmp/a.b/결과.csv"},
      {"/tmp/a.b/결과.csv", ".csv", "/tmp/a.b/결과.csv"},
      {"/tmp/x.csv/결과", ".csv", "/tmp/x.csv/결과.csv"},
      {"/home/교사/그래프", ".bmp", "/home/교사/그래프.bmp"},
      {"/home/교사/그래프.Bmp", ".bmp", "/home/교사/그래프.Bmp"},
      {"/home/교사/그래프.csv", ".bmp", "/home/교사/그래프.csv.bmp"},
  };
  for (const TCase& t : cases)
    EXPECT_EQ(CompleteFileExtension(QString::fromUtf8(t.Path), QString::fromUtf8(t.Ext)),
              QString::fromUtf8(t.Expected))
        << t.Path << " + " << t.Ext;
}
