#include "tests/cardgen/field_layouts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <algorithm>

#include "tests/cardgen/random_source.h"

namespace cardgen {
namespace {

double TextWidth(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

QString PrintedLabel(const QString& label, const CardStyle& style) {
  const QString text = style.upperCaseLabels ? QLocale(QLocale::Turkish).toUpper(label) : label;
  return text + style.labelEnding;
}

struct Fonts {
  QFont label;
  QFont value;
  double gap = 0;  // between a label and its value, and between cells
};

Fonts Scaled(const CardStyle& style, double factor) {
  Fonts fonts{style.labelFont, style.valueFont, 0};
  fonts.value.setPixelSize(std::max(12, static_cast<int>(style.valueFont.pixelSize() * factor)));
  fonts.label.setPixelSize(
      std::max(10, std::min(fonts.value.pixelSize(), static_cast<int>(style.labelFont.pixelSize() * factor))));
  fonts.gap = QFontMetricsF(fonts.label).averageCharWidth() * 1.2;
  return fonts;
}

double InlineWidth(const FieldRow& row, const Fonts& fonts, const CardStyle& style) {
  double total = 0;
  for (const FieldCell& cell : row)
    total +=
        TextWidth(fonts.label, PrintedLabel(cell.label, style)) + TextWidth(fonts.value, cell.value) + fonts.gap * 3;
  return total;
}

// The printed lines: the rows as given for labels above; one field per line
// in a column; on the value's line, rows that do not fit are split.
std::vector<FieldRow> Lines(const std::vector<FieldRow>& rows, double width, const Fonts& fonts,
                            const CardStyle& style) {
  if (style.placement == LabelPlacement::Above) return rows;
  std::vector<FieldRow> lines;
  for (const FieldRow& row : rows) {
    const bool keep = style.placement == LabelPlacement::Inline && InlineWidth(row, fonts, style) <= width;
    if (keep) {
      lines.push_back(row);
      continue;
    }
    for (FieldCell cell : row) {
      cell.column = 0.0;
      lines.push_back({cell});
    }
  }
  return lines;
}

// Height one line needs: the value, and for labels above the label too.
double LineHeight(const Fonts& fonts, const CardStyle& style) {
  const QFontMetricsF value(fonts.value), label(fonts.label);
  const double valueHeight = value.ascent() + value.descent();
  return style.placement == LabelPlacement::Above ? valueHeight + label.ascent() + label.descent() + 4 : valueHeight;
}

// Letters struck one by one, each a little lighter or darker and off the
// line, some twice, as a worn typewriter ribbon prints.
double PaintUnevenText(QPainter& painter, const QString& text, const QFont& font, const QColor& ink, double x,
                       double baseline, RandomSource& random) {
  const QFontMetricsF metrics(font);
  painter.setFont(font);
  for (int i = 0; i < text.size(); ++i) {
    if (text[i].isSpace()) continue;
    QColor letterInk = ink;
    letterInk.setAlpha(random.Between(140, 255));
    painter.setPen(letterInk);
    const QPointF at(x + metrics.horizontalAdvance(text.left(i)) + random.Uniform(-0.8, 0.8),
                     baseline + random.Uniform(-1.5, 1.5));
    painter.drawText(at, QString(text[i]));
    if (random.Chance(0.2)) painter.drawText(at + QPointF(0.7, 0.3), QString(text[i]));
  }
  return metrics.horizontalAdvance(text);
}

// The value in ink faded from darkest to lightest grey (or back) along the
// line, as years of light leave a typed line.
double PaintFadedText(QPainter& painter, const QString& text, const QFont& font, const CardWear& wear, double x,
                      double baseline, RandomSource& random) {
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  const int dark = wear.fadedInkDarkest + random.Between(0, 10);
  const int light = std::max(dark, wear.fadedInkLightest - random.Between(0, 10));
  QLinearGradient fade(QPointF(x, baseline), QPointF(x + std::max(1.0, width), baseline));
  fade.setColorAt(0, QColor(dark, dark, dark + 4));
  fade.setColorAt(random.Uniform(0.3, 0.7), QColor(light, light, light + 4));
  fade.setColorAt(1, QColor(dark, dark, dark + 4));
  painter.setFont(font);
  painter.setPen(QPen(QBrush(fade), 1));
  painter.drawText(QPointF(x, baseline), text);
  return width;
}

class LinePainter {
 public:
  LinePainter(QPainter& painter, const QRectF& area, const CardStyle& style, const Fonts& fonts)
      : painter_(painter), area_(area), style_(style), fonts_(fonts), random_(MixSeed(style.extrasSeed, 3)) {}

  void PaintLine(const FieldRow& line, double baseline, double labelColumn) {
    double cursor = area_.left();
    for (const FieldCell& cell : line) {
      const double x = std::max(area_.left() + cell.column * area_.width(), cursor);
      cursor = PaintCell(cell, x, baseline, labelColumn) + fonts_.gap * 2;
    }
  }

  std::vector<QRectF> valueBoxes;

 private:
  double PaintCell(const FieldCell& cell, double x, double baseline, double labelColumn) {
    const QString label = PrintedLabel(cell.label, style_);
    // on the value's line the label gives way first, so the value keeps its size
    const double valueRoom =
        style_.placement == LabelPlacement::Inline ? TextWidth(fonts_.value, cell.value) + fonts_.gap : 0;
    const QFont labelFont = FittedFont(fonts_.label, label, area_.right() - x - valueRoom);
    const double labelWidth = TextWidth(labelFont, label);
    double valueX = x;
    if (style_.placement == LabelPlacement::Above) {
      const double labelBaseline =
          baseline - QFontMetricsF(fonts_.value).ascent() - QFontMetricsF(labelFont).descent() - 4.0;
      PaintText(painter_, label, labelFont, style_.labelInk, x, labelBaseline);
    } else {
      PaintText(painter_, label, labelFont, style_.labelInk, x, baseline);
      valueX = style_.placement == LabelPlacement::Column ? area_.left() + labelColumn : x + labelWidth + fonts_.gap;
      if (style_.leaders) PaintLeader(x + labelWidth, valueX, baseline);
    }
    const double valueWidth = PaintValue(cell.value, valueX, baseline);
    if (style_.leaders) PaintRule(baseline);
    return std::max(valueX + valueWidth, x + labelWidth);
  }

  double PaintValue(const QString& value, double x, double baseline) {
    if (value.isEmpty()) return 0;
    const QFont font = FittedFont(fonts_.value, value, area_.right() - x);
    double width = 0;
    if (style_.unevenInk) width = PaintUnevenText(painter_, value, font, style_.valueInk, x, baseline, random_);
    else if (style_.wear.fadedInkLightest > 0)
      width = PaintFadedText(painter_, value, font, style_.wear, x, baseline, random_);
    else width = (PaintText(painter_, value, font, style_.valueInk, x, baseline), TextWidth(font, value));
    const QFontMetricsF metrics(font);
    valueBoxes.emplace_back(x, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent());
    return width;
  }

  // Dots from the end of a label to its value, as on a printed form.
  void PaintLeader(double from, double to, double baseline) {
    const double start = from + fonts_.gap * 0.5, end = to - fonts_.gap * 0.5;
    if (end <= start) return;
    painter_.save();
    painter_.setPen(QPen(style_.labelInk, 1.6, Qt::DotLine));
    painter_.drawLine(QPointF(start, baseline - 2), QPointF(end, baseline - 2));
    painter_.restore();
  }

  void PaintRule(double baseline) {
    painter_.save();
    painter_.setPen(QPen(style_.pattern.darker(130), 1.2));
    const double y = baseline + QFontMetricsF(fonts_.value).descent() + 3;
    painter_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
    painter_.restore();
  }

  QPainter& painter_;
  QRectF area_;
  const CardStyle& style_;
  Fonts fonts_;
  RandomSource random_;
};

// The widest label plus a gap, the labels made smaller (down to a size
// still printed legibly) when that would take more than half the width.
double LabelColumn(const std::vector<FieldRow>& lines, Fonts& fonts, const CardStyle& style, double width) {
  double widest = 0;
  for (const FieldRow& line : lines)
    for (const FieldCell& cell : line)
      widest = std::max(widest, TextWidth(fonts.label, PrintedLabel(cell.label, style)));
  if (widest > width * 0.5) {
    const int size = std::max(15, static_cast<int>(fonts.label.pixelSize() * width * 0.5 / widest));
    widest *= static_cast<double>(size) / fonts.label.pixelSize();
    fonts.label.setPixelSize(size);
  }
  return widest + fonts.gap * (style.leaders ? 4 : 1.5);
}

}  // namespace

std::vector<QRectF> PaintFieldLines(QPainter& painter, const std::vector<FieldRow>& rows, const QRectF& area,
                                    const CardStyle& style) {
  if (rows.empty()) return {};
  Fonts fonts = Scaled(style, 1.0);
  std::vector<FieldRow> lines = Lines(rows, area.width(), fonts, style);
  // shrink until every line has room, with a little air between lines
  for (double factor = 0.95; factor > 0.5 && LineHeight(fonts, style) * 1.12 > area.height() / lines.size();
       factor -= 0.05)
    fonts = Scaled(style, factor);
  const double labelColumn =
      style.placement == LabelPlacement::Column ? LabelColumn(lines, fonts, style, area.width()) : 0.0;

  LinePainter linePainter(painter, area, style, fonts);
  const double pitch = area.height() / lines.size();
  const double descent = QFontMetricsF(fonts.value).descent();
  for (size_t i = 0; i < lines.size(); ++i)
    linePainter.PaintLine(lines[i], area.top() + pitch * (i + 1) - descent - pitch * 0.12, labelColumn);
  return linePainter.valueBoxes;
}

}  // namespace cardgen
