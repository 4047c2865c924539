// A ruled table that a picture box draws, read back as rows and columns for
// assistive tools: the picture's shown line controls are the rules, the texts
// it printed (those not covered since by a filled box) the cells' contents.
//
// Rules running across the whole picture divide it into bands: the heading
// above the first, then one band between each two, and the last band under
// the last. Every rule running down is a column edge. A text belongs to the
// cell that holds the middle of its ink; a heading text stands over every
// column between the nearest rules down that cross it (a group heading over
// its sub-columns).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/picture_box.h"

namespace vorn::ui {

struct DrawnTable {
  struct Row {
    std::string name;  // the band's number, or the picture's name for its last band
    std::vector<std::string> cells;  // one text per column, the band's texts in it joined by blanks
    double top = 0.0;     // twips from the drawing area's top
    double bottom = 0.0;
  };
  std::vector<double> columnEdges;  // twips from the drawing area's left, one more than the columns
  std::vector<std::string> columnNames;  // the heading texts over each column, joined by blanks
  std::vector<Row> rows;  // the bands that hold a text, top to bottom (the heading not among them)
  double headingBottom = 0.0;

  int ColumnCount() const { return static_cast<int>(columnNames.size()); }
  int RowCount() const { return static_cast<int>(rows.size()); }
};

// The table a picture of the Table role shows now; none while it shows no
// rule across (its ruling hidden) or has another role.
std::optional<DrawnTable> ReadDrawnTable(const PictureBox& picture);

}  // namespace vorn::ui
