/*
 * Reads a table back from what a picture box drew. It gathers the picture's visible line controls
 * as rules in twips, turns rules across that span the width into band edges and rules down into
 * column edges, then places each shown text by the middle of its ink. A text above the first band
 * edge names every column it stands over; any other text is joined into the cell of its band and
 * column. Bands that end up without text are dropped. All helpers treat positions closer than
 * kSameTwips as the same.
 */
#include "platform/ui/drawn_table.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/line_shape.h"
#include "platform/ui/utf8.h"

namespace vorn::ui {

namespace {

// Rules closer than this are one; a rule across reaches nearly both edges.
constexpr double kSameTwips = 1.0;
constexpr double kAcrossShare = 0.9;

struct Rule {
  Point from;
  Point to;
};

struct Placed {
  Point at;  // the middle of the text's ink, twips: a text fitted into its cell has it there
  std::string text;
};

Point Twips(const UserScale& scale, Point p) { return scale.ToTwips(p); }

// The rules: the picture's shown line controls, in twips.
std::vector<Rule> Rules(const PictureBox& picture)
{
  std::vector<Rule> rules;
  const UserScale scale = picture.ChildScale();
  for (const Control* child : picture.Children()) {
    const auto* line = dynamic_cast<const LineControl*>(child);
    if (line == nullptr || !line->Visible()) continue;
    Point a = Twips(scale, {line->X1(), line->Y1()});
    Point b = Twips(scale, {line->X2(), line->Y2()});
    // Puts the top or left end first, so a line drawn from (5000,300) to (200,300) becomes
    // (200,300)-(5000,300), and the width test in ReadDrawnTable sees 4800, not -4800.
    if (a.x > b.x || a.y > b.y) std::swap(a, b);
    rules.push_back({a, b});
  }
  return rules;
}

// A rule is across or down when its ends differ by under one twip on that axis; a zero-length line
// is both.
bool Across(const Rule& r) { return std::abs(r.from.y - r.to.y) < kSameTwips; }
bool Down(const Rule& r) { return std::abs(r.from.x - r.to.x) < kSameTwips; }

// Keeps the first of any edges closer than a twip: adding 1200 and then 1200.4 leaves only 1200.
void AddEdge(std::vector<double>& edges, double at)
{
  for (const double e : edges) {
    if (std::abs(e - at) < kSameTwips) return;
  }
  edges.push_back(at);
}

bool Covers(const BoxItem& box, Point p)
{
  const Point a = Twips(box.scale, box.from);
  const Point b = Twips(box.scale, box.to);
  // The box's corners may come in either order, hence min and max.
  return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
         p.y <= std::max(a.y, b.y);
}

// The texts as they show: a text that a filled box drawn after it covers is gone.
std::vector<Placed> ShownTexts(const DisplayList& items, const FontMetrics& metrics)
{
  std::vector<Placed> texts;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto* text = std::get_if<TextItem>(&items[i]);
    if (text == nullptr) continue;
    const std::string readable = CaptionAsName(text->text);
    if (readable.empty()) continue;
    const Point corner = Twips(text->scale, text->at);
    const TextExtent extent = metrics.Measure(text->font, text->text);
    // Horizontal middle of the text's width, vertical middle between its ink top and bottom, both
    // measured from the drawn corner.
    const Point ink{corner.x + extent.width / 2.0, corner.y + (extent.inkTop + extent.inkBottom) / 2.0};
    bool covered = false;
    // Only filled boxes drawn later in the list can hide a text; the search stops at the first one
    // that covers its ink middle.
    for (std::size_t k = i + 1; k < items.size() && !covered; ++k) {
      const auto* box = std::get_if<BoxItem>(&items[k]);
      covered = box != nullptr && box->fill.has_value() && Covers(*box, ink);
    }
    if (!covered) texts.push_back({ink, readable});
  }
  // Reading order: line by line, left to right.
  std::stable_sort(texts.begin(), texts.end(), [](const Placed& a, const Placed& b) {
    // Texts whose ink middles are less than a pixel apart vertically count as one line and go by
    // x.
    if (std::abs(a.at.y - b.at.y) >= kTwipsPerPixel) return a.at.y < b.at.y;
    return a.at.x < b.at.x;
  });
  return texts;
}

// The index of the interval of sorted `edges` that holds `at`, or -1.
int IntervalOf(const std::vector<double>& edges, double at)
{
  // Intervals are half-open. With edges {0, 1000, 2000}, 1000 falls in interval 1 and 2000 in
  // none.
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    if (at >= edges[i] && at < edges[i + 1]) return static_cast<int>(i);
  }
  return -1;
}

void Append(std::string& cell, const std::string& text)
{
  if (!cell.empty()) cell += ' ';
  cell += text;
}

}  // namespace

std::optional<DrawnTable> ReadDrawnTable(const PictureBox& picture)
{
  if (picture.Role() != PictureRole::Table) return std::nullopt;
  const Size area = picture.DrawingAreaTwips();
  const std::vector<Rule> rules = Rules(picture);

  std::vector<double> bandEdges;
  // Both sides of the drawing area are column edges, so there is always at least one column.
  std::vector<double> columnEdges{0.0, area.width};
  for (const Rule& r : rules) {
    // With a width of 6000, a rule across must span at least 5400 twips to start a band.
    if (Across(r) && r.to.x - r.from.x >= kAcrossShare * area.width) AddEdge(bandEdges, r.from.y);
    // A zero-length line is never a column edge.
    if (Down(r) && r.to.y > r.from.y) AddEdge(columnEdges, r.from.x);
  }
  if (bandEdges.empty()) return std::nullopt;
  std::sort(bandEdges.begin(), bandEdges.end());
  std::sort(columnEdges.begin(), columnEdges.end());
  // Closes the last band at the area's bottom, or one twip below the last rule when that rule lies
  // at or below it. With height 3000 and a rule at 3000, the band becomes 3000 to 3001, never
  // empty.
  bandEdges.push_back(std::max(area.height, bandEdges.back() + kSameTwips));

  DrawnTable table;
  table.columnEdges = columnEdges;
  // Everything above the first full-width rule is the heading.
  table.headingBottom = bandEdges.front();
  const std::size_t columns = columnEdges.size() - 1;
  table.columnNames.assign(columns, {});
  std::vector<DrawnTable::Row> bands(bandEdges.size() - 1);
  for (std::size_t b = 0; b < bands.size(); ++b) {
    // With rules at 400 and 800 the bands are 400 to 800 and 800 to the bottom, named "1" and then
    // either "2" or the picture's last band name.
    bands[b].name = b + 1 == bands.size() && !picture.LastBandName().empty() ? CaptionAsName(picture.LastBandName())
                                                                               : std::to_string(b + 1);
    bands[b].cells.assign(columns, {});
    bands[b].top = bandEdges[b];
    bands[b].bottom = bandEdges[b + 1];
  }

  for (const Placed& text : ShownTexts(picture.Items(), picture.OwnerForm().App().services().Metrics())) {
    if (text.at.y < table.headingBottom) {
      // Over every column between the nearest rules down that cross its line.
      double left = 0.0;
      double right = area.width;
      for (const Rule& r : rules) {
        // Only rules down whose vertical span contains the text's line bound the heading.
        if (!Down(r) || text.at.y < r.from.y || text.at.y > r.to.y) continue;
        if (r.from.x <= text.at.x) left = std::max(left, r.from.x);
        if (r.from.x > text.at.x) right = std::min(right, r.from.x);
      }
      for (std::size_t c = 0; c < columns; ++c) {
        const double middle = (columnEdges[c] + columnEdges[c + 1]) / 2.0;
        // Edges 0/1000/2000/3000 and one crossing rule at 2000: a heading at x 800 gets left 0 and
        // right 2000, so the columns with middles 500 and 1500 both take it.
        if (middle > left && middle < right) Append(table.columnNames[c], text.text);
      }
      continue;
    }
    const int band = IntervalOf(bandEdges, text.at.y);
    const int column = IntervalOf(columnEdges, text.at.x);
    if (band < 0 || column < 0) continue;  // outside the drawing area
    Append(bands[static_cast<std::size_t>(band)].cells[static_cast<std::size_t>(column)], text.text);
  }

  for (DrawnTable::Row& band : bands) {
    // Rows keep their band names, so after empty bands are dropped the numbers may skip.
    const bool holdsText = std::any_of(band.cells.begin(), band.cells.end(), [](const std::string& c) { return !c.empty(); });
    if (holdsText) table.rows.push_back(std::move(band));
  }
  return table;
}

}  // namespace vorn::ui
