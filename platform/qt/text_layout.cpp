#include "platform/qt/text_layout.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace vorn::qt {

namespace {

// Without the blanks at its end: they do not show where a line breaks.
QString WithoutTrailingBlanks(QString s)
{
  while (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

QString WithoutBlanksAround(QString s)
{
  while (s.startsWith(QLatin1Char(' '))) s.remove(0, 1);
  return WithoutTrailingBlanks(s);
}

constexpr char16_t kBreakMark = u'\u200B';  // zero-width space: a phrase boundary the text marks

// Japanese script and its full-width punctuation.
bool IsJapanese(QChar c)
{
  const char16_t u = c.unicode();
  return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
         (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF) || u == 0x2015 || u == 0x203B;
}

// Where a line of Japanese text may end: after an ideographic blank, a
// comma, a full stop or a closing bracket, before an opening bracket, and at
// the phrase boundaries the text marks. Not inside a word (a kanji compound,
// an inflected verb, a word and its particle), where the script's line
// breaker would break between any two characters, nor at a blank around a
// Latin word or a number, which belongs to its phrase ("%1 kV です").
bool JapaneseBreak(const QString& paragraph, qsizetype at)
{
  static const QString kAfter =
      QStringLiteral("\u3000\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF09\u300D\u300F\u3011\u3015");
  static const QString kBefore = QStringLiteral("\uFF08\u300C\u300E\u3010\u3014");
  const QChar before = paragraph[at - 1];
  const QChar after = paragraph[at];
  return before == QChar(kBreakMark) || kAfter.contains(before) || kBefore.contains(after);
}

// The paragraph cut where a line may start: after a word and its blanks;
// in a paragraph with Japanese text only where JapaneseBreak says (`loose`:
// wherever the script allows, for a piece too wide for any line).
QStringList Pieces(const QString& paragraph, bool loose = false)
{
  const bool japanese = std::any_of(paragraph.begin(), paragraph.end(), IsJapanese);
  QStringList pieces;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
  qsizetype start = 0;
  for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
    if (at <= start || at >= paragraph.size()) continue;
    if (!(finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity)) continue;
    // Not inside a name or a word joined by a hyphen ("Vorn-V18").
    if (at >= 2 && paragraph[at - 1] == QLatin1Char('-') && paragraph[at - 2].isLetterOrNumber()) continue;
    if (!loose && japanese && !JapaneseBreak(paragraph, at)) continue;
    pieces << paragraph.mid(start, at - start);
    start = at;
  }
  pieces << paragraph.mid(start);
  return pieces;
}

// The pieces of a paragraph, a piece wider than `width` cut further where
// any break is allowed.
QStringList PiecesWithin(const QString& paragraph, const QFontMetricsF& metrics, double width)
{
  QStringList pieces;
  for (const QString& piece : Pieces(paragraph)) {
    if (metrics.horizontalAdvance(piece) > width) {
      pieces << Pieces(piece, true);
    } else {
      pieces << piece;
    }
  }
  return pieces;
}

// Each line filled with as many pieces as fit `width`.
QStringList Fill(const QStringList& pieces, const QFontMetricsF& metrics, double width)
{
  QStringList lines;
  QString line;
  for (const QString& piece : pieces) {
    const QString longer = line + piece;
    if (line.isEmpty() || metrics.horizontalAdvance(WithoutTrailingBlanks(longer)) <= width) {
      line = longer;
    } else {
      lines << WithoutTrailingBlanks(line);
      line = piece;
    }
  }
  lines << WithoutTrailingBlanks(line);
  return lines;
}


// Once the lines are laid out the break marks have done their work: the text
// shown (and read out) goes without them.
QStringList WithoutMarks(QStringList lines)
{
  for (QString& line : lines) line.remove(QChar(kBreakMark));
  return lines;
}

}  // namespace

QStringList EvenLines(const QString& paragraph, const QFontMetricsF& metrics, double width)
{
  if (metrics.horizontalAdvance(paragraph) <= width) return WithoutMarks({paragraph});
  const QStringList pieces = PiecesWithin(paragraph, metrics, width);
  const qsizetype count = Fill(pieces, metrics, width).size();
  if (count <= 1) return WithoutMarks({paragraph});
  // The narrowest width that still takes no more lines: the lines come out
  // about equally long. Fewer lines never come from a narrower width.
  double fits = width;
  double tooNarrow = 0.0;
  while (fits - tooNarrow > 0.5) {
    const double middle = (fits + tooNarrow) / 2.0;
    if (Fill(pieces, metrics, middle).size() <= count) {
      fits = middle;
    } else {
      tooNarrow = middle;
    }
  }
  return WithoutMarks(Fill(pieces, metrics, fits));
}

QString EvenText(const QString& text, const QFontMetricsF& metrics, double width)
{
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) lines << EvenLines(paragraph, metrics, width);
  return lines.join(QLatin1Char('\n'));
}

QString ButtonCaptionText(const QString& caption, const QFontMetricsF& metrics, double width, double height)
{
  static const QRegularExpression kLineBreakBlanks(QStringLiteral(" {3,}"));
  const QString inner = WithoutBlanksAround(caption);
  QStringList lines;
  for (const QString& part : inner.split(kLineBreakBlanks)) lines << EvenLines(part, metrics, width);
  // Not high enough for the lines the blanks ask for: they stay blanks.
  if (lines.size() > 1 && static_cast<double>(lines.size()) * metrics.lineSpacing() > height) {
    lines = EvenLines(inner, metrics, width);
  }
  if (lines.size() <= 1) return caption;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace vorn::qt
