// TMultiDataContainer::LoadParams on arbitrary file contents: byte-order marks, code page 949,
// line breaks and comma text with quotes.
#include "fuzz/FuzzSupport.h"
#include "platform/TextFile.h"
#include "store/uMultiDataContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static const QString path = FuzzFolder() + QStringLiteral("/params.csv");
  static const QString names = QStringLiteral("ID\r\nSEX\r\nCLASS\r\nNO");
  const QByteArray bytes = FuzzBytes(AData, ASize);
  FuzzWriteFile(path, bytes);

  TMultiDataContainer container;
  const bool loaded = container.LoadParams(path, u',', names);
  const qsizetype lines = SplitTextLines(DecodeTextBytes(bytes)).size();
  FUZZ_CHECK(loaded == (lines > 0));
  FUZZ_CHECK(container.Items().Count() == lines);
  for (int r = 0; r < container.Items().Count(); ++r) {
    const TMultiDataContainerItem* record = container.Items().Item(r);
    FUZZ_CHECK(record->Id() == lines);
    for (int f = 0; f < record->FieldCount(); ++f) {
      const QString expected = f < 4 ? names.split(QStringLiteral("\r\n"))[f] : QString();
      FUZZ_CHECK(record->Fields(f)->Name == expected);
    }
    if (record->FieldCount() > 0)
      FUZZ_CHECK(record->FieldByValue(QStringLiteral("id")) == record->Fields(0)->Value);
  }
  return 0;
}
