#include "exchange/PupilReport.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include "entry/RespondentId.h"
#include "platform/FormatFloat.h"
#include "platform/SaveFile.h"
#include "platform/TextFile.h"
#include "platform/ValueMarks.h"
#include "results/TrendChartStyle.h"
#include "store/uMultiDataContainer.h"
#include "store/uQuestionnaireStr.h"

// ---------------------------------------------------------------------------------------------
// Figures

TReportSource::TReportSource(TQryVaro& AStore, const QLocale& ALocale, const QDate& ADate)
    : FStore(AStore), FLocale(ALocale), FDate(ADate) {}

bool TReportSource::Open() {
  FIndex.clear();
  if (!ScanChartAverages(FStore, FGroups) || !ScanPersonAnswers(FStore, FAnswers) ||
      !ScanPersonFactor(FStore, FSums))
    return false;
  // Both scans list every respondent with a row; another program may have saved one between
  // them, so each is found by its ID.
  QHash<QString, int> sums;
  for (size_t i = 0; i < FSums.Rows.size(); ++i) sums.insert(FSums.Rows[i].Id, static_cast<int>(i));
  for (int i = 0; i < FAnswers.Count(); ++i) {
    const auto found = sums.constFind(FAnswers.Id(i));
    if (found != sums.constEnd()) FIndex.insert(FAnswers.Id(i), {i, *found});
  }
  return true;
}

QStringList TReportSource::Ids() const {
  QStringList ids;
  ids.reserve(FIndex.size());
  for (int i = 0; i < FAnswers.Count(); ++i)
    if (FIndex.contains(FAnswers.Id(i))) ids.append(FAnswers.Id(i));
  return ids;
}

bool TReportSource::Report(const QString& AId, TPupilReport& AReport) const {
  const auto found = FIndex.constFind(AId);
  if (found == FIndex.constEnd()) return false;
  const int answers = found->first, sums = found->second;
  TAverages own;
  if (!ScanRespondentAverages(FStore, AId, own)) return false;

  AReport = TPupilReport();
  AReport.Id = AId;
  // Labels as the raw answer page writes them: nothing for a code outside the table.
  AReport.Sex = SexLabelOfStored(FAnswers.Sex(answers));
  AReport.Grade = GradeLabelOfStored(FAnswers.Class(answers));
  AReport.Date = FLocale.toString(FDate, QStringLiteral("yyyy-MM-dd"));
  auto average = [&](const std::optional<double>& AValue) {
    // The summary shows 0 for a group without answers, the chart draws it at 0.
    return FormatFloat(QStringLiteral("#,##0.00"), AValue.value_or(0), FLocale);
  };
  for (int k = 1; k <= kCategoryCount; ++k) {
    AReport.Totals[k] = FSums.Sum(sums, k);
    AReport.Averages[k] = average(own[k]);
    AReport.AllAverages[k] = average(FGroups.All[k]);
    AReport.MaleAverages[k] = average(FGroups.Male[k]);
    AReport.FemaleAverages[k] = average(FGroups.Female[k]);
    AReport.PupilLine[k] = own[k].value_or(0);
    AReport.AllBars[k] = FGroups.All[k].value_or(0);
  }
  double total = 0;
  if (TryStrToFloat(FSums.Total(sums), total))
    AReport.Total = FormatFloat(QStringLiteral("#,##0"), total, FLocale);
  // An item saved unanswered is stored as 0 and counts as 0 in every sum and average.
  for (int item = 1; item <= kItemCount; ++item)
    AReport.Unanswered += FAnswers.Answer(answers, item) == QLatin1String("0");
  return true;
}

// ---------------------------------------------------------------------------------------------
// Painting. The page is laid out in millimetres on an A4 sheet without its margins (180 by 267);
// a smaller printable area scales the whole page down.

namespace {

constexpr double kContentWidth = 180, kContentHeight = 267;
const QColor kTitleColour(0x44, 0x66, 0xA3);
const QColor kAxisColour(0x2F, 0x2F, 0x2F);
const QColor kGridLine(0xB0, 0xB0, 0xB0);
const QColor kHeaderFill(0xD5, 0xE6, 0xF7);
const QColor kCaptionFill(0xEE, 0xF5, 0xFC);
const QColor kPupilFill(0xE6, 0xF8, 0xFF);

QFont ReportFont(double APoints, bool ABold = false) {
  QFont font;
  // Hangul faces of Windows first, then those of Linux desktops.
  font.setFamilies({QStringLiteral("Malgun Gothic"), QStringLiteral("맑은 고딕"),
                    QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR"),
                    QStringLiteral("Dotum")});
  font.setPointSizeF(APoints);
  font.setBold(ABold);
  return font;
}

// Millimetres of the page to the painter's coordinates.
class TPageMap {
 public:
  TPageMap(QPainter& APainter, const QRectF& APage) : FPainter(APainter) {
    const double dpi = APainter.device() ? APainter.device()->logicalDpiX() : 72;
    FUnit = dpi / 25.4;
    // Fonts are sized in points on the device; the scale applies to them as well.
    FScale = std::min(
        {1.0, APage.width() / (kContentWidth * FUnit), APage.height() / (kContentHeight * FUnit)});
    FPainter.translate(APage.topLeft());
    FPainter.scale(FScale, FScale);
  }
  double operator()(double AMillimetres) const { return AMillimetres * FUnit; }
  QRectF Rect(double AX, double AY, double AW, double AH) const {
    return QRectF((*this)(AX), (*this)(AY), (*this)(AW), (*this)(AH));
  }
  QPointF Point(double AX, double AY) const { return QPointF((*this)(AX), (*this)(AY)); }

 private:
  QPainter& FPainter;
  double FUnit = 1, FScale = 1;
};

void PaintIdentity(QPainter& APainter, const TPageMap& AMm, const TPupilReport& AReport) {
  const QString cells[8] = {
      QStringLiteral("ID"),   AReport.Id,    QStringLiteral("성별"),   AReport.Sex,
      QStringLiteral("학년"), AReport.Grade, QStringLiteral("작성일"), AReport.Date};
  const double widths[8] = {16, 32, 16, 24, 16, 24, 20, 32};
  APainter.setFont(ReportFont(10));
  double x = 0;
  for (int i = 0; i < 8; ++i) {
    const bool label = i % 2 == 0;
    APainter.setPen(QPen(kGridLine, AMm(0.25)));
    QRectF r = AMm.Rect(x, 16, widths[i], 8);
    APainter.setBrush(label ? kHeaderFill : QColor(Qt::white));
    APainter.drawRect(r);
    APainter.setPen(Qt::black);
    APainter.drawText(r, Qt::AlignCenter, cells[i]);
    x += widths[i];
  }
}

// The table of the ten sub-factors; returns the bottom in millimetres.
double PaintFigures(QPainter& APainter, const TPageMap& AMm, const TPupilReport& AReport,
                    double ATop) {
  const QString heads[6] = {QStringLiteral("하위요인별"), QStringLiteral("개인 총점"),
                            QStringLiteral("개인 평균"),  QStringLiteral("전체 평균"),
                            QStringLiteral("남자 평균"),  QStringLiteral("여자 평균")};
  const double widths[6] = {45, 27, 27, 27, 27, 27};
  const double headHeight = 9, rowHeight = 7.2;
  const QPen line(kGridLine, AMm(0.25));
  double x = 0;
  APainter.setFont(ReportFont(10, true));
  for (int c = 0; c < 6; ++c) {
    APainter.setPen(line);
    APainter.setBrush(kHeaderFill);
    const QRectF r = AMm.Rect(x, ATop, widths[c], headHeight);
    APainter.drawRect(r);
    APainter.setPen(Qt::black);
    APainter.drawText(r, Qt::AlignCenter, heads[c]);
    x += widths[c];
  }
  const QFont body = ReportFont(10);
  const QFont pupil = ReportFont(10, true);
  for (int k = 1; k <= kCategoryCount + 1; ++k) {
    const bool totalRow = k > kCategoryCount;
    const double y = ATop + headHeight + (k - 1) * rowHeight;
    const QString texts[6] = {totalRow ? QStringLiteral("합계") : CategoryCaptions()[k - 1],
                              totalRow ? AReport.Total : AReport.Totals[k],
                              totalRow ? QString() : AReport.Averages[k],
                              totalRow ? QString() : AReport.AllAverages[k],
                              totalRow ? QString() : AReport.MaleAverages[k],
                              totalRow ? QString() : AReport.FemaleAverages[k]};
    x = 0;
    for (int c = 0; c < 6; ++c) {
      const QRectF r = AMm.Rect(x, y, widths[c], rowHeight);
      APainter.setPen(line);
      APainter.setBrush(c == 0 ? kCaptionFill : c <= 2 ? kPupilFill : QColor(Qt::white));
      APainter.drawRect(r);
      APainter.setPen(Qt::black);
      // The pupil's own columns and the total stand out.
      APainter.setFont((c == 0 ? totalRow : c <= 2) ? pupil : body);
      APainter.drawText(r.adjusted(AMm(2), 0, -AMm(3), 0),
                        (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, texts[c]);
      x += widths[c];
    }
  }
  return ATop + headHeight + (kCategoryCount + 1) * rowHeight;
}

// The trend chart of the pupil against all respondents, inside AArea (millimetres).
void PaintChart(QPainter& APainter, const TPageMap& AMm, const TPupilReport& AReport,
                const QRectF& AArea) {
  // Background as on the chart page: a light vertical gradient.
  const QRectF area = AMm.Rect(AArea.x(), AArea.y(), AArea.width(), AArea.height());
  QLinearGradient background(area.topLeft(), area.bottomLeft());
  background.setColorAt(0, QColor(0xFFFFFF));
  background.setColorAt(1, QColor(0xD8E4F4));
  APainter.setPen(QPen(kGridLine, AMm(0.25)));
  APainter.setBrush(background);
  APainter.drawRect(area);

  APainter.setFont(ReportFont(13, true));
  APainter.setPen(kTitleColour);
  APainter.drawText(AMm.Rect(AArea.x(), AArea.y() + 2, AArea.width(), 8), Qt::AlignCenter,
                    QStringLiteral("하위요인별 개인 평균 점수/경향성"));

  const QRectF plot =
      AMm.Rect(AArea.x() + 12, AArea.y() + 16, AArea.width() - 18, AArea.height() - 30);
  const double slot = plot.width() / kCategoryCount;
  auto yOf = [&](double AValue) {
    return plot.bottom() - std::clamp(AValue, 0.0, 5.0) / 5.0 * plot.height();
  };
  auto xOf = [&](int AK) { return plot.left() + (AK - 0.5) * slot; };

  // Axes: 0 to 5 with a grid line at every whole point.
  APainter.setFont(ReportFont(8));
  for (int v = 0; v <= 5; ++v) {
    const double y = yOf(v);
    APainter.setPen(QPen(v == 0 ? kAxisColour : kGridLine, AMm(v == 0 ? 0.3 : 0.15),
                         v == 0 ? Qt::SolidLine : Qt::DashLine));
    APainter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    APainter.setPen(kAxisColour);
    APainter.drawText(QRectF(plot.left() - AMm(10), y - AMm(3), AMm(8), AMm(6)),
                      Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
  }
  APainter.setPen(QPen(kAxisColour, AMm(0.3)));
  APainter.drawLine(plot.topLeft(), plot.bottomLeft());
  for (int k = 1; k <= kCategoryCount; ++k)
    APainter.drawText(QRectF(xOf(k) - slot / 2, plot.bottom() + AMm(1.5), slot, AMm(6)),
                      Qt::AlignHCenter | Qt::AlignTop, CategoryShortLabels()[k - 1]);

  // Bars of all respondents, each in its own colour.
  const double barWidth = slot * 0.6;
  for (int k = 1; k <= kCategoryCount; ++k) {
    const QColor colour = TrendBarColour(k);
    APainter.setPen(QPen(colour.darker(140), AMm(0.2)));
    APainter.setBrush(colour);
    const double top = yOf(AReport.AllBars[k]);
    APainter.drawRect(QRectF(xOf(k) - barWidth / 2, top, barWidth, plot.bottom() - top));
  }
  // The pupil's line with square markers.
  const QColor lineColour = TrendLineColour(TTrendLine::Personal);
  QPainterPath path;
  for (int k = 1; k <= kCategoryCount; ++k) {
    const QPointF p(xOf(k), yOf(AReport.PupilLine[k]));
    if (k == 1)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  APainter.setBrush(Qt::NoBrush);
  APainter.setPen(QPen(lineColour, AMm(0.6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  APainter.drawPath(path);
  APainter.setPen(QPen(lineColour.darker(160), AMm(0.15)));
  APainter.setBrush(lineColour);
  for (int k = 1; k <= kCategoryCount; ++k) {
    QRectF square(0, 0, AMm(2.2), AMm(2.2));
    square.moveCenter(QPointF(xOf(k), yOf(AReport.PupilLine[k])));
    APainter.drawRect(square);
  }
  // Value marks as on the chart page: bars first, then the pupil's line, each box with the
  // series' colour, placed so that none covers another. They are laid out in screen pixels
  // (1/96 inch) and drawn scaled onto the page.
  const double px = AMm(25.4 / 96);
  QList<TValueMark> marks;
  for (int k = 1; k <= kCategoryCount; ++k)
    marks.append({QPointF(xOf(k), yOf(AReport.AllBars[k])) / px,
                  AReport.AllAverages[k], TrendBarColour(k), QRectF()});
  for (int k = 1; k <= kCategoryCount; ++k)
    marks.append({QPointF(xOf(k), yOf(AReport.PupilLine[k])) / px,
                  AReport.Averages[k], lineColour, QRectF()});
  const QFont markFont = ValueMarkFont();
  PlaceValueMarks(marks, QRectF(plot.topLeft() / px, plot.size() / px), markFont);
  APainter.save();
  APainter.scale(px, px);
  PaintValueMarks(&APainter, marks, markFont);
  APainter.restore();

  // The legend, as the swatches beside the chart page's check boxes.
  const double ly = AArea.bottom() - 6;
  APainter.setFont(ReportFont(8));
  double lx = AArea.x() + AArea.width() / 2 - 40;
  for (int i = 0; i < 3; ++i) {
    APainter.setPen(Qt::NoPen);
    APainter.setBrush(TrendBarColour(i * 3 + 1));
    APainter.drawRect(AMm.Rect(lx + i * 1.5, ly, 1.5, 3.5));
  }
  APainter.setPen(kAxisColour);
  APainter.drawText(AMm.Rect(lx + 6, ly - 1, 34, 5.5), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("전체 평균 (막대)"));
  lx += 42;
  APainter.setPen(QPen(lineColour, AMm(0.6)));
  APainter.drawLine(AMm.Point(lx, ly + 1.75), AMm.Point(lx + 5, ly + 1.75));
  APainter.setPen(QPen(lineColour.darker(160), AMm(0.15)));
  APainter.setBrush(lineColour);
  APainter.drawRect(AMm.Rect(lx + 1.5, ly + 0.65, 2.2, 2.2));
  APainter.setPen(kAxisColour);
  APainter.drawText(AMm.Rect(lx + 7, ly - 1, 40, 5.5), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("개인 평균 (선)"));
}

}  // namespace

void PaintPupilReport(QPainter& APainter, const QRectF& APage, const TPupilReport& AReport) {
  APainter.save();
  APainter.setRenderHint(QPainter::Antialiasing);
  const TPageMap mm(APainter, APage);

  APainter.setFont(ReportFont(20, true));
  APainter.setPen(kTitleColour);
  APainter.drawText(mm.Rect(0, 0, kContentWidth, 12), Qt::AlignCenter,
                    QStringLiteral("인성검사 개인 결과"));
  APainter.setPen(QPen(kTitleColour, mm(0.5)));
  APainter.drawLine(mm.Point(0, 13), mm.Point(kContentWidth, 13));
  PaintIdentity(APainter, mm, AReport);

  APainter.setFont(ReportFont(11, true));
  APainter.setPen(Qt::black);
  APainter.drawText(mm.Rect(0, 29, kContentWidth, 6), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("하위요인별 점수"));
  const double tableBottom = PaintFigures(APainter, mm, AReport, 36);
  PaintChart(APainter, mm, AReport, QRectF(0, tableBottom + 6, kContentWidth, 112));

  QStringList notes{QStringLiteral("* 평균점수는 5점 만점임.")};
  if (AReport.Unanswered > 0)
    notes.append(QStringLiteral("* 응답하지 않은 문항이 %1개 있으며, 0점으로 계산됨.")
                     .arg(AReport.Unanswered));
  APainter.setFont(ReportFont(9));
  APainter.setPen(Qt::black);
  double y = tableBottom + 6 + 112 + 4;
  for (const QString& note : notes) {
    APainter.drawText(mm.Rect(0, y, kContentWidth, 5.5), Qt::AlignLeft | Qt::AlignVCenter, note);
    y += 5.5;
  }
  APainter.setFont(ReportFont(7));
  APainter.setPen(QColor(0x80, 0x80, 0x80));
  APainter.drawText(mm.Rect(0, kContentHeight - 5, kContentWidth, 5),
                    Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("VARO 인성검사 활용 프로그램"));
  APainter.restore();
}

bool PaintPupilReports(QPagedPaintDevice& ADevice, const TReportSource& ASource,
                       const QStringList& AIds) {
  QPainter painter;
  if (!painter.begin(&ADevice)) return false;
  const QRectF page(0, 0, ADevice.width(), ADevice.height());
  TPupilReport report;
  bool first = true;
  for (const QString& id : AIds) {
    if (!ASource.Report(id, report)) {
      painter.end();
      return false;
    }
    if (!first && !ADevice.newPage()) {
      painter.end();
      return false;
    }
    first = false;
    PaintPupilReport(painter, page, report);
  }
  return painter.end();
}

void SetUpReportPage(QPagedPaintDevice& ADevice) {
  ADevice.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

bool WritePupilReportsPdf(QIODevice& ADevice, const TReportSource& ASource,
                          const QStringList& AIds) {
  QPdfWriter writer(&ADevice);
  writer.setResolution(300);
  writer.setTitle(QStringLiteral("인성검사 개인 결과"));
  writer.setCreator(QStringLiteral("VARO 인성검사 활용 프로그램"));
  SetUpReportPage(writer);
  return PaintPupilReports(writer, ASource, AIds);
}

bool SavePupilReportsPdf(const QString& APath, const TReportSource& ASource,
                         const QStringList& AIds) {
  TWholeFile file(APath, QStringLiteral("보고서 파일을 저장할 수 없습니다."));
  if (!WritePupilReportsPdf(file.Device(), ASource, AIds)) {
    // The figures could not be read: nothing is kept (a device error is found by the commit).
    file.Cancel();
    return false;
  }
  file.Commit();
  return true;
}
