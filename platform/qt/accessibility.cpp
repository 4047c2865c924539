/*
 * Gives assistive tools an account of the program's own widgets that Qt cannot work out by itself.
 * Factory, installed once by InstallAccessibility, matches each queried object by its type and
 * hands back an interface: a form window reports itself as a dialog or a frame, a picture box as a
 * graphic, a button or a table, a combo box by its box's name, and lines and shapes as separators
 * and graphics. A drawn table's answers are worked out afresh from ReadDrawnTable on each
 * question. Its cell interfaces are made once per row and column, registered with Qt and kept by
 * the picture's interface until it is destroyed.
 */
#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QWidget>
#include <cmath>
#include <optional>

#include "platform/qt/drawn_widgets.h"
#include "platform/qt/form_window.h"
#include "platform/ui/buttons.h"
#include "platform/ui/drawn_table.h"
#include "platform/ui/form.h"

namespace vorn::qt {

namespace {

// Model strings are handed to Qt through fromStdString, which takes them as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// ---------------------------------------------------------------- windows

// A form's window: a dialog where the form names a button for Enter or
// Escape (it asks something and is answered), else a program's frame.
class FormWindowAccessible final : public QAccessibleWidget {
public:
  explicit FormWindowAccessible(FormWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

  // Decided on each query, so a form whose Enter or Escape button is set or cleared later reports
  // its new role; a window with no form stays a plain window.
  QAccessible::Role role() const override
  {
    const ui::Form* form = static_cast<FormWindow*>(widget())->Form();
    const bool dialog = form != nullptr && (form->DefaultButton() != nullptr || form->CancelButton() != nullptr);
    return dialog ? QAccessible::Dialog : QAccessible::Window;
  }
};

// ---------------------------------------------------------------- pictures

class PictureAccessible;

// A cell of a drawn table, or (row -1) the heading of a column.
class DrawnCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
  // table_ is the picture's interface, which keeps this cell's registration; row and column are
  // fixed, while texts and rectangles are looked up in the table as drawn now on each call.
  DrawnCellAccessible(PictureAccessible* table, int row, int column) : table_(table), row_(row), column_(column) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
  {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override
  {
    // Only body cells offer the table-cell interface; a heading cell (row -1) answers as a plain
    // column header.
    return type == QAccessible::TableCellInterface && row_ >= 0 ? static_cast<QAccessibleTableCellInterface*>(this)
                                                                : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  int Row() const { return row_; }
  int Column() const { return column_; }

private:
  PictureAccessible* table_;
  int row_;
  int column_;
};

// A picture box: a drawing, a button, or the table it draws (read afresh
// from the display list on each question, so it says what shows now).
class PictureAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
  explicit PictureAccessible(PictureWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
  // The cells were registered with Qt and are deleted here by their ids, so none of them outlives
  // the table interface they point back to.
  ~PictureAccessible() override
  {
    for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  }

  // An empty optional when there is no picture or when ReadDrawnTable finds no table in what is
  // drawn now.
  std::optional<ui::DrawnTable> Table() const
  {
    const ui::PictureBox* picture = Picture();
    return picture != nullptr ? ui::ReadDrawnTable(*picture) : std::nullopt;
  }
  // The cell (row -1: the column's heading), made once and kept.
  QAccessibleInterface* Cell(int row, int column) const
  {
    // The key packs row+1 into the high 32 bits and the column into the low ones, so the heading
    // row -1 fits: row -1, column 3 gives key 3; row 0, column 3 gives (1 << 32) | 3.
    const qint64 key = (static_cast<qint64>(row + 1) << 32) | static_cast<quint32>(column);
    if (const auto found = cells_.constFind(key); found != cells_.constEnd())
      return QAccessible::accessibleInterface(found.value());
    // Made on the first question about this row and column, then registered so that Qt owns it;
    // its id is kept so every later question returns the same interface object.
    auto* cell = new DrawnCellAccessible(const_cast<PictureAccessible*>(this), row, column);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }
  // Pixels on the screen of a box in twips of the drawing area.
  QRect ScreenRect(double left, double top, double right, double bottom) const
  {
    // Measured from the frame's contents rectangle, so a border around the picture does not shift
    // the cells.
    const QRect inside = static_cast<QFrame*>(widget())->contentsRect();
    const QPoint origin = widget()->mapToGlobal(inside.topLeft());
    // Each edge is rounded to the nearest pixel on its own, so neighbouring cells share an edge
    // with no gap or overlap.
    const auto px = [](double twips) { return static_cast<int>(std::lround(twips / ui::kTwipsPerPixel)); };
    // QRect's corner form includes the bottom-right pixel, hence the -1: edges at pixels 0 and 10
    // give a rectangle 10 pixels wide, covering 0 to 9.
    return QRect(origin + QPoint(px(left), px(top)), origin + QPoint(px(right) - 1, px(bottom) - 1));
  }

  QAccessible::Role role() const override
  {
    const ui::PictureBox* picture = Picture();
    if (picture == nullptr) return QAccessible::Graphic;
    switch (picture->Role()) {
      case ui::PictureRole::Button: return QAccessible::Button;
      // A picture meant as a table whose drawing holds no readable table at the moment reports as
      // a graphic.
      case ui::PictureRole::Table: return Table() ? QAccessible::Table : QAccessible::Graphic;
      case ui::PictureRole::Graphic: break;
    }
    return QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override
  {
    const ui::PictureBox* picture = Picture();
    // The model's name comes first; without one the name is Qt's own for the widget.
    if (t == QAccessible::Name && picture != nullptr && !picture->AccessibleName().empty())
      return Q(picture->AccessibleName());
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override
  {
    // Tied to role(), so the table interface is offered only while a table can be read from the
    // drawing.
    if (type == QAccessible::TableInterface && role() == QAccessible::Table)
      return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Children: the column headings, then the cells row by row.
  int childCount() const override
  {
    const std::optional<ui::DrawnTable> t = Table();
    // One heading row plus the body rows, times the columns: 3 rows of 4 columns give 16 children.
    return t ? (t->RowCount() + 1) * t->ColumnCount() : 0;
  }
  QAccessibleInterface* child(int index) const override
  {
    const std::optional<ui::DrawnTable> t = Table();
    if (!t || index < 0 || index >= (t->RowCount() + 1) * t->ColumnCount()) return nullptr;
    // With 4 columns, indices 0 to 3 are the headings (row -1) and index 5 is row 5/4 - 1 = 0,
    // column 1.
    return Cell(index / t->ColumnCount() - 1, index % t->ColumnCount());
  }
  int indexOfChild(const QAccessibleInterface* child) const override
  {
    const std::optional<ui::DrawnTable> t = Table();
    const auto* cell = dynamic_cast<const DrawnCellAccessible*>(child);
    if (!t || cell == nullptr || cell->parent() != this) return -1;
    // The inverse of child(): row 0, column 1 with 4 columns gives (0 + 1) * 4 + 1 = 5. A cell of
    // another picture fails the parent check and gets -1.
    return (cell->Row() + 1) * t->ColumnCount() + cell->Column();
  }
  QAccessibleInterface* childAt(int x, int y) const override
  {
    const std::optional<ui::DrawnTable> t = Table();
    if (!t) return nullptr;
    // A screen point is tested column by column, the heading first and then each row; the first
    // rectangle that holds it wins, and a point outside every cell finds none.
    for (int c = 0; c < t->ColumnCount(); ++c) {
      const double left = t->columnEdges[static_cast<std::size_t>(c)];
      const double right = t->columnEdges[static_cast<std::size_t>(c) + 1];
      if (ScreenRect(left, 0, right, t->headingBottom).contains(x, y)) return Cell(-1, c);
      for (int r = 0; r < t->RowCount(); ++r) {
        const ui::DrawnTable::Row& row = t->rows[static_cast<std::size_t>(r)];
        if (ScreenRect(left, row.top, right, row.bottom).contains(x, y)) return Cell(r, c);
      }
    }
    return nullptr;
  }

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override
  {
    const std::optional<ui::DrawnTable> t = Table();
    // Body cells only; headings are reached through child() or a cell's columnHeaderCells.
    if (!t || row < 0 || column < 0 || row >= t->RowCount() || column >= t->ColumnCount()) return nullptr;
    return Cell(row, column);
  }
  // No selection is kept: no cell, row or column counts as selected, and every request to select
  // or unselect is refused.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override
  {
    const std::optional<ui::DrawnTable> t = Table();
    if (!t || column < 0 || column >= t->ColumnCount()) return {};
    return Q(t->columnNames[static_cast<std::size_t>(column)]);
  }
  QString rowDescription(int row) const override
  {
    const std::optional<ui::DrawnTable> t = Table();
    if (!t || row < 0 || row >= t->RowCount()) return {};
    return Q(t->rows[static_cast<std::size_t>(row)].name);
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override
  {
    const std::optional<ui::DrawnTable> t = Table();
    return t ? t->ColumnCount() : 0;
  }
  int rowCount() const override
  {
    const std::optional<ui::DrawnTable> t = Table();
    return t ? t->RowCount() : 0;
  }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // A picture that stands for a command is pressed as a button is.
  QStringList actionNames() const override
  {
    QStringList names = QAccessibleWidget::actionNames();
    // The press action is put first, and only while the widget is enabled.
    if (role() == QAccessible::Button && widget()->isEnabled()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override
  {
    // A press on a disabled button picture is taken and does nothing; every other action goes to
    // Qt's handling.
    if (action == pressAction() && role() == QAccessible::Button) {
      if (widget()->isEnabled()) static_cast<PictureWidget*>(widget())->Press();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QWidget* Widget() const { return widget(); }

private:
  const ui::PictureBox* Picture() const { return static_cast<PictureWidget*>(widget())->Picture(); }

  // Mutable because Cell makes cells on demand from const queries.
  mutable QHash<qint64, QAccessible::Id> cells_;
};

// A cell stays valid only while its picture's interface is valid and its position still lies
// inside the table drawn now; rows or columns dropped from the drawing leave their cells invalid.
bool DrawnCellAccessible::isValid() const
{
  if (!table_->isValid()) return false;
  const std::optional<ui::DrawnTable> t = table_->Table();
  return t && column_ < t->ColumnCount() && row_ < t->RowCount();
}

QWindow* DrawnCellAccessible::window() const { return table_->window(); }

QAccessibleInterface* DrawnCellAccessible::parent() const { return table_; }

QAccessibleInterface* DrawnCellAccessible::table() const { return table_; }

// Only a name is given: a heading cell gives its column's name, a body cell the text drawn in it,
// and a cell outside the current table gives nothing.
QString DrawnCellAccessible::text(QAccessible::Text t) const
{
  if (t != QAccessible::Name) return {};
  const std::optional<ui::DrawnTable> drawn = table_->Table();
  if (!drawn || column_ >= drawn->ColumnCount() || row_ >= drawn->RowCount()) return {};
  const auto c = static_cast<std::size_t>(column_);
  return Q(row_ < 0 ? drawn->columnNames[c] : drawn->rows[static_cast<std::size_t>(row_)].cells[c]);
}

// Worked out from the current table on each call, so the rectangle follows the drawing as it
// changes.
QRect DrawnCellAccessible::rect() const
{
  const std::optional<ui::DrawnTable> t = table_->Table();
  if (!t || column_ >= t->ColumnCount() || row_ >= t->RowCount()) return {};
  const auto c = static_cast<std::size_t>(column_);
  const double left = t->columnEdges[c];
  const double right = t->columnEdges[c + 1];
  if (row_ < 0) return table_->ScreenRect(left, 0, right, t->headingBottom);
  const ui::DrawnTable::Row& row = t->rows[static_cast<std::size_t>(row_)];
  return table_->ScreenRect(left, row.top, right, row.bottom);
}

// Always read-only; invisible whenever the picture's widget is hidden.
QAccessible::State DrawnCellAccessible::state() const
{
  QAccessible::State s;
  s.readOnly = true;
  s.invisible = !table_->Widget()->isVisible();
  return s;
}

// The heading of this cell's column, the same interface object on each call through Cell.
QList<QAccessibleInterface*> DrawnCellAccessible::columnHeaderCells() const { return {table_->Cell(-1, column_)}; }

// ---------------------------------------------------------------- combo boxes

// As Qt's own combo box interface (its list, its edit line, opening the
// list), but named by its box; its text is its value.
class NamedComboAccessible final : public QAccessibleWidget {
public:
  explicit NamedComboAccessible(NamedComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  // Without an accessible name the box falls back to its shown text, which is also its value: the
  // edit line's text when editable, else the current item's text.
  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Name && !Combo()->accessibleName().isEmpty()) return Combo()->accessibleName();
    if (t == QAccessible::Value || t == QAccessible::Name)
      return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
    return QAccessibleWidget::text(t);
  }
  // The list view is child 0 and the edit line child 1, present only in an editable combo; child
  // and indexOfChild keep to this order.
  int childCount() const override { return Combo()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override
  {
    if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->isEditable()) return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override
  {
    if (child == nullptr) return -1;
    if (child->object() == Combo()->view()) return 0;
    if (Combo()->isEditable() && child->object() == Combo()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override
  {
    if (!Combo()->isEditable()) return nullptr;
    // Only the edit line is found by position, taken in global coordinates; the list is not.
    const QRect line(Combo()->lineEdit()->mapToGlobal(QPoint(0, 0)), Combo()->lineEdit()->size());
    return line.contains(x, y) ? child(1) : nullptr;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override
  {
    // Both actions toggle the list, opening it when closed and closing it when open; any other
    // action is ignored.
    if (action != showMenuAction() && action != pressAction()) return;
    if (Combo()->view()->isVisible()) {
      Combo()->hidePopup();
    } else {
      Combo()->showPopup();
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// The first type that matches decides; any other object gets nullptr, which leaves it to the other
// installed factories and Qt's own interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
  if (auto* window = dynamic_cast<FormWindow*>(object)) return new FormWindowAccessible(window);
  if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new PictureAccessible(picture);
  if (auto* combo = dynamic_cast<NamedComboBox*>(object)) return new NamedComboAccessible(combo);
  // Line controls rule or divide; shapes are drawings.
  if (auto* line = dynamic_cast<LineWidget*>(object)) return new QAccessibleWidget(line, QAccessible::Separator);
  if (auto* shape = dynamic_cast<ShapeWidget*>(object)) return new QAccessibleWidget(shape, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void InstallAccessibility()
{
  // A function-local static is initialised once, so the factory is installed on the first call
  // only, however many windows call this.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace vorn::qt
