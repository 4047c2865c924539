/*
 * Builds the Qt widget for each control of a form's model and keeps the two in step. MakeView
 * chooses a view by the control's kind; a view's Apply copies one changed property of the model to
 * its widget, with signals blocked where a set value would otherwise come back as the user's, and
 * ApplyAll copies all of them. What the user does to a widget (a click, typing, a choice, a key)
 * goes to the model through the window's User, after which several views re-apply the state the
 * model settled on, since the model may refuse or alter the change. A routine run that way can
 * detach the view (Forget sets control_ to null), so code after a User call checks control_ before
 * using it again.
 */
#include "platform/qt/control_views.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include "platform/qt/accessibility.h"
#include "platform/qt/drawn_widgets.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/key_map.h"
#include "platform/qt/painting.h"
#include "platform/qt/text_layout.h"
#include "platform/ui/ui.h"
#include "platform/ui/utf8.h"

namespace vorn::qt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Every alignment is centred vertically; Left, and any value not listed, falls to the left.
Qt::Alignment ToQAlignment(ui::Alignment a)
{
  switch (a) {
    case ui::Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Alignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::Alignment::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

void SetColors(QWidget* w, QPalette::ColorRole back, ui::Color backColor, QPalette::ColorRole fore, ui::Color foreColor)
{
  QPalette p = w->palette();
  // This form of setColor sets the background for every colour group, the disabled one included.
  p.setColor(back, ToQColor(backColor));
  // The text colour only for the enabled groups: the disabled group keeps the
  // style's grey, so a disabled button or label looks disabled.
  p.setColor(QPalette::Active, fore, ToQColor(foreColor));
  p.setColor(QPalette::Inactive, fore, ToQColor(foreColor));
  w->setPalette(p);
}

// The row a user's click or arrow key selected, or -1. Only a selection
// counts as the user's choice: Qt also moves the current row by itself (a list
// that gets the focus with no current row makes its first row current,
// unselected), and that is nobody's choice.
int SelectedRow(const QListWidget* list)
{
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

// Selects the whole text, so that typing replaces it, with the cursor at its
// start: a long text shows from its start, as one set by the program does.
void SelectAll(QLineEdit* edit)
{
  // Selecting from the end back over the whole length leaves the cursor at position 0: for "abc"
  // the selection runs from 3 back to 0.
  const auto length = static_cast<int>(edit->text().size());
  edit->setSelection(length, -length);
}

// ---------------------------------------------------------------- kinds

class LabelView final : public ControlView {
public:
  LabelView(FormWindow& w, ui::Label& label, QWidget* parent) : ControlView(w, label, new QLabel(parent))
  {
    widget()->setWordWrap(true);
  }
  bool Graphical() const override { return true; }
  void Apply(ui::Prop what) override
  {
    auto& label = static_cast<ui::Label&>(*control_);
    switch (what) {
      case ui::Prop::Caption: ShowCaption(); break;
      // A new size or font changes where the caption breaks, so it is laid out again once the base
      // class has applied them.
      case ui::Prop::Geometry:
      case ui::Prop::Font:
        ControlView::Apply(what);
        ShowCaption();
        break;
      case ui::Prop::Style:
        // Captions start at the top whatever their horizontal alignment.
        widget()->setAlignment(ToQAlignment(label.Alignment()) | Qt::AlignTop);
        widget()->setFrameStyle(label.BorderStyle() == ui::BorderStyle::FixedSingle ? QFrame::Box | QFrame::Plain
                                                                                    : QFrame::NoFrame);
        // Only an opaque label paints its background; a transparent one shows what lies beneath
        // it.
        widget()->setAutoFillBackground(label.BackStyle() == ui::BackStyle::Opaque);
        break;
      case ui::Prop::ForeColor:
      // Either colour property sets both colours, so the order in which they change does not
      // matter.
      case ui::Prop::BackColor: SetColors(widget(), QPalette::Window, label.BackColor(), QPalette::WindowText, label.ForeColor()); break;
      default: ControlView::Apply(what);
    }
  }
  bool Mouse(QMouseEvent* e) override
  {
    // The old runtime's order for a double click: Click, DblClick, no second Click.
    if (e->type() == QEvent::MouseButtonDblClick) {
      afterDouble_ = true;
      window_.User(*this, [this] { control_->UserDblClick(); });
      return true;
    }
    // A click fires on the left button's release, and only when it is released over the label;
    // each such release is taken as handled.
    if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::LeftButton) {
      if (afterDouble_) {
        afterDouble_ = false;
      } else if (widget_->rect().contains(e->position().toPoint())) {
        window_.User(*this, [this] { control_->UserClick(); });
      }
      return true;
    }
    return false;
  }
  // A value that labels stand for ("1st HVL") is named by them, then its
  // value; a caption shown on other lines than its own keeps its own.
  void ApplyName() override
  {
    const std::string& caption = static_cast<ui::Label&>(*control_).Caption();
    const std::string labels = control_->AccessibleName();
    if (!labels.empty()) {
      // The labels' name is followed by the caption as CaptionAsName reads it, or stands alone
      // when that is empty.
      const std::string value = ui::CaptionAsName(caption);
      widget()->setAccessibleName(Q(value.empty() ? labels : labels + " " + value));
      return;
    }
    const QString readable = Q(ui::WithoutBreakMarks(caption));
    // Without labels, no name is set where the shown text is the caption itself and holds no break
    // marks, so Qt names it by its text; otherwise the caption without break marks is the name, so
    // a caption broken over lines reads as one.
    widget()->setAccessibleName(widget()->text() == Q(caption) && readable == Q(caption) ? QString() : readable);
  }

private:
  QLabel* widget() const { return static_cast<QLabel*>(widget_); }
  // A caption wider than the label is broken into even lines (Qt's own wrap
  // would leave a last character alone); its name stays the caption.
  void ShowCaption()
  {
    const QString caption = Q(static_cast<ui::Label&>(*control_).Caption());
    // A pixel spare: the label lays out its lines on whole pixels.
    const double width = widget()->contentsRect().width() - 1.0;
    // A label not laid out yet (no width) shows its caption unbroken.
    const QString shown = width > 0.0 ? EvenText(caption, QFontMetricsF(widget()->font()), width) : caption;
    widget()->setText(shown);
    // The shown text has changed, so the name is worked out again from it.
    ApplyName();
  }
  bool afterDouble_ = false;
};

class TextBoxView final : public ControlView {
public:
  TextBoxView(FormWindow& w, ui::TextBox& box, QWidget* parent) : ControlView(w, box, new QLineEdit(parent))
  {
    // Typed keys come as textEdited and reach the model as typing.
    QObject::connect(edit(), &QLineEdit::textEdited, edit(), [this](const QString& text) {
      window_.User(*this, [this, &text] { static_cast<ui::TextBox*>(control_)->UserType(text.toStdString()); });
    });
    // Keys come as textEdited; an assistive tool's set text (an on-screen
    // keyboard, dictation) only as textChanged. The box holds what it shows.
    QObject::connect(edit(), &QLineEdit::textChanged, edit(), [this](const QString& text) { TextSetOutside(text); });
  }
  void Apply(ui::Prop what) override
  {
    auto& box = static_cast<ui::TextBox&>(*control_);
    switch (what) {
      case ui::Prop::Text:
        // Only a text that differs is set, since setText would move the cursor and drop the
        // selection of a box being typed in.
        if (edit()->text() != Q(box.Text())) {
          // A box whose whole text was selected for typing over stays so.
          const bool wholeSelected = edit()->hasFocus() && edit()->selectedText() == edit()->text();
          edit()->setText(Q(box.Text()));
          if (wholeSelected) {
            SelectAll(edit());
          } else {
            // A text set by the program shows from its start, as on the old
            // desktop (Qt would show its end, with the cursor there).
            edit()->setCursorPosition(0);
          }
        }
        break;
      case ui::Prop::Style:
        // A locked box is read-only; it can still take the focus and have its text selected.
        edit()->setReadOnly(box.Locked());
        edit()->setAlignment(ToQAlignment(box.Alignment()));
        break;
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor: SetColors(edit(), QPalette::Base, box.BackColor(), QPalette::Text, box.ForeColor()); break;
      default: ControlView::Apply(what);
    }
  }

  // Entering the box selects all of it, so typing replaces the text.
  void FocusArrived() override { SelectAll(edit()); }

private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget_); }

  void TextSetOutside(const QString& text)
  {
    auto* box = static_cast<ui::TextBox*>(control_);
    // Nothing is reported while the view applies the model's own value (setText in Apply raises
    // textChanged too), when the model already holds this text, or once the view is detached.
    if (box == nullptr || window_.Applying() || Q(box->Text()) == text) return;
    // Reported as text set from outside, not as typing.
    window_.User(*this, [box, &text] { box->UserSetText(text.toStdString()); });
    // A box the user may not change (locked, disabled, hidden) shows its own text again.
    if (control_ != nullptr && Q(box->Text()) != edit()->text()) Apply(ui::Prop::Text);
  }
};

class CommandButtonView final : public ControlView {
public:
  CommandButtonView(FormWindow& w, ui::CommandButton& button, QWidget* parent)
      : ControlView(w, button, new QPushButton(parent))
  {
    auto* b = static_cast<QPushButton*>(widget_);
    // Without auto-default a button with the focus is not made the dialog's default for Enter;
    // KeyAfterModel presses it on Enter after the model has seen the key.
    b->setAutoDefault(false);
    // Mouse, space and an assistive tool's press all arrive as clicked and reach the model as
    // Click.
    QObject::connect(b, &QPushButton::clicked, b, [this] { window_.User(*this, [this] { control_->UserClick(); }); });
  }
  void Apply(ui::Prop what) override
  {
    auto& button = static_cast<ui::CommandButton&>(*control_);
    auto* b = static_cast<QPushButton*>(widget_);
    switch (what) {
      case ui::Prop::Caption: ShowCaption(); break;
      case ui::Prop::Geometry:
      case ui::Prop::Font:
        ControlView::Apply(what);
        ShowCaption();
        break;
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor: SetColors(b, QPalette::Button, button.BackColor(), QPalette::ButtonText, button.ForeColor()); break;
      default: ControlView::Apply(what);
    }
  }
  // A name of its own (a symbol's button: what it does); else the caption
  // where the face shows it on other lines.
  void ApplyName() override
  {
    auto* b = static_cast<QPushButton*>(widget_);
    const std::string own = control_->AccessibleName();
    const std::string& caption = static_cast<ui::CommandButton&>(*control_).Caption();
    const QString readable = Q(ui::WithoutBreakMarks(caption));
    if (!own.empty()) {
      b->setAccessibleName(Q(own));
    } else {
      b->setAccessibleName(b->text() == Q(caption) && readable == Q(caption) ? QString() : readable);
    }
  }

private:
  // A push button does not wrap its caption: the lines the old desktop
  // showed it on are laid out here; its name stays the caption.
  void ShowCaption()
  {
    auto* b = static_cast<QPushButton*>(widget_);
    const QString caption = Q(static_cast<ui::CommandButton&>(*control_).Caption());
    const QStyle* style = b->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    // Room inside the frame and margins; margin/2 is integer division. A 100 by 30 button with
    // margin 6 and frame 2 gets 100 - 2 * (3 + 2) = 90 pixels of width and 30 - 4 = 26 of height.
    const QString shown = ButtonCaptionText(caption, QFontMetricsF(b->font()), b->width() - 2 * (margin / 2 + frame),
                                            b->height() - 2 * frame);
    b->setText(shown);
    ApplyName();
  }

protected:
  // Enter presses the button that has the focus, as on the old desktop.
  bool KeyAfterModel(int keyCode) override
  {
    // Reached from Key only when the button still has the focus after the model's KeyDown; any key
    // but Enter is left unhandled.
    if (keyCode != ui::vbKeyReturn) return false;
    window_.User(*this, [this] { control_->UserClick(); });
    return true;
  }
};

// An option button whose checked state only the model sets: a click (mouse,
// space, an arrow key within the group, an assistive tool's press) is
// reported to the model, which selects and runs the option's routine. Its
// group is its parent widget, as the model's is its container.
class OptionRadio final : public QRadioButton {
public:
  explicit OptionRadio(QWidget* parent);

protected:
  // Empty, so a click leaves the checked state alone; clicked is still emitted, the model decides,
  // and Apply(Value) shows what it chose.
  void nextCheckState() override {}
};

// What assistive tools see of an option button: a radio button whose press
// or toggle is a click, also on the selected one (Qt's own would only toggle
// the checked state, which the model never hears of).
class OptionRadioAccessible final : public QAccessibleWidget {
public:
  explicit OptionRadioAccessible(OptionRadio* radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override
  {
    // Every text but a missing Name comes from Qt's own handling.
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
    QString caption = Radio()->text();
    // A placeholder character holds each doubled ampersand while the single ones are removed: "Fe
    // && Cu" reads "Fe & Cu", and "&Open" reads "Open".
    caption.replace(QLatin1String("&&"), QString(QChar(1)));  // "&&" shows one "&"; a single "&" marks a key
    caption.remove(QLatin1Char('&'));
    return caption.replace(QChar(1), QLatin1Char('&'));
  }
  QAccessible::State state() const override
  {
    QAccessible::State s = QAccessibleWidget::state();
    // Checked is read from the widget, which shows only what the model has set.
    s.checkable = true;
    s.checked = Radio()->isChecked();
    return s;
  }
  QStringList actionNames() const override
  {
    QStringList names;
    // Both actions are offered only while enabled, ahead of Qt's own.
    if (widget()->isEnabled()) names << toggleAction() << pressAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override
  {
    if (action == toggleAction() || action == pressAction()) {
      // click() passes through the empty nextCheckState and emits clicked, so an assistive press
      // reaches the model as a mouse click does, even on the button already selected.
      if (widget()->isEnabled()) Radio()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

private:
  QRadioButton* Radio() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* OptionRadioFactory(const QString&, QObject* object)
{
  auto* radio = dynamic_cast<OptionRadio*>(object);
  return radio != nullptr ? new OptionRadioAccessible(radio) : nullptr;
}

OptionRadio::OptionRadio(QWidget* parent) : QRadioButton(parent)
{
  // The factory is installed when the first option button is made, and only then.
  static const bool installed = [] {
    QAccessible::installFactory(OptionRadioFactory);
    return true;
  }();
  (void)installed;
}

class OptionButtonView final : public ControlView {
public:
  OptionButtonView(FormWindow& w, ui::OptionButton& option, QWidget* parent)
      : ControlView(w, option, new OptionRadio(parent))
  {
    auto* r = static_cast<QRadioButton*>(widget_);
    QObject::connect(r, &QRadioButton::clicked, r, [this] { Selected(); });
  }
  void Apply(ui::Prop what) override
  {
    auto& option = static_cast<ui::OptionButton&>(*control_);
    auto* r = static_cast<QRadioButton*>(widget_);
    switch (what) {
      case ui::Prop::Caption: r->setText(Q(option.Caption())); break;
      case ui::Prop::Value: {
        // Blocked so the model's own value is not reported back as a click.
        const QSignalBlocker block(r);
        if (!option.Value() && r->isChecked()) {
          // The model may leave its group with none selected; Qt would keep
          // the checked button of a group checked.
          r->setAutoExclusive(false);
          r->setChecked(false);
          r->setAutoExclusive(true);
        } else {
          r->setChecked(option.Value());
        }
        break;
      }
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor: SetColors(r, QPalette::Window, option.BackColor(), QPalette::WindowText, option.ForeColor()); break;
      default: ControlView::Apply(what);
    }
  }

private:
  void Selected()
  {
    window_.User(*this, [this] { control_->UserClick(); });
    // Re-applied even when nothing changed, since the widget's checked state follows only the
    // model.
    if (control_ != nullptr) Apply(ui::Prop::Value);  // what the model made of it
  }
};

class CheckBoxView final : public ControlView {
public:
  CheckBoxView(FormWindow& w, ui::CheckBox& check, QWidget* parent) : ControlView(w, check, new QCheckBox(parent))
  {
    auto* c = static_cast<QCheckBox*>(widget_);
    // The user's clicks cycle checked and unchecked only; a grayed value still shows as partly
    // checked when the model sets it.
    c->setTristate(false);
    QObject::connect(c, &QCheckBox::clicked, c, [this] {
      window_.User(*this, [this] { control_->UserClick(); });
      // QCheckBox has already toggled itself; re-applying puts back whatever the model made of the
      // click.
      if (control_ != nullptr) Apply(ui::Prop::Value);
    });
  }
  void Apply(ui::Prop what) override
  {
    auto& check = static_cast<ui::CheckBox&>(*control_);
    auto* c = static_cast<QCheckBox*>(widget_);
    switch (what) {
      case ui::Prop::Caption: c->setText(Q(check.Caption())); break;
      case ui::Prop::Value: {
        const QSignalBlocker block(c);
        // vbChecked shows checked, vbGrayed partly checked, and any other value unchecked.
        c->setCheckState(check.Value() == ui::vbChecked   ? Qt::Checked
                         : check.Value() == ui::vbGrayed ? Qt::PartiallyChecked
                                                         : Qt::Unchecked);
        break;
      }
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor: SetColors(c, QPalette::Window, check.BackColor(), QPalette::WindowText, check.ForeColor()); break;
      default: ControlView::Apply(what);
    }
  }
};

class ComboBoxView final : public ControlView {
public:
  ComboBoxView(FormWindow& w, ui::ComboBox& combo, QWidget* parent) : ControlView(w, combo, new NamedComboBox(parent))
  {
    QComboBox* c = box();
    // Only the drop-down combo style has an edit line; the other styles choose from the list
    // alone.
    c->setEditable(combo.Style() == ui::ComboStyle::DropdownCombo);
    // Enter in the edit line never adds its text as a new item.
    c->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(c, &QComboBox::activated, c, [this](int index) {
      window_.User(*this, [this, index] { static_cast<ui::ComboBox*>(control_)->UserChoose(index); });
    });
    // Only an editable combo has an edit line, and so only it gets the typing handlers.
    if (QLineEdit* line = c->lineEdit()) {
      QObject::connect(line, &QLineEdit::textEdited, c, [this](const QString& text) {
        window_.User(*this, [this, &text] { static_cast<ui::ComboBox*>(control_)->UserType(text.toStdString()); });
      });
      // An assistive tool's set text comes only as textChanged, as does the
      // text of an item chosen from the list: looked at once the choice
      // (activated, which follows) has reached the combo.
      QObject::connect(line, &QLineEdit::textChanged, c, [this] { TextSetOutside(); }, Qt::QueuedConnection);
    }
  }
  std::vector<QWidget*> InputWidgets() const override
  {
    // The box and, when it has one, its edit line.
    std::vector<QWidget*> widgets{widget_};
    if (QLineEdit* line = box()->lineEdit()) widgets.push_back(line);
    return widgets;
  }
  void Apply(ui::Prop what) override
  {
    auto& combo = static_cast<ui::ComboBox&>(*control_);
    QComboBox* c = box();
    // Blocked for every property, so refilling the list and setting the index or text are not
    // taken for the user's choice.
    const QSignalBlocker block(c);
    switch (what) {
      case ui::Prop::List:
        // Clearing drops the current item, so the fall-through sets the index and text again from
        // the model.
        c->clear();
        for (const std::string& item : combo.Items()) c->addItem(Q(item));
        [[fallthrough]];
      case ui::Prop::ListIndex:
      case ui::Prop::Text:
        c->setCurrentIndex(combo.ListIndex());
        // The model's text need not be one of the items, so in an editable combo it is set on the
        // edit line after the index.
        if (c->isEditable() && c->currentText() != Q(combo.Text())) c->setEditText(Q(combo.Text()));
        break;
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor: SetColors(c, QPalette::Base, combo.BackColor(), QPalette::Text, combo.ForeColor()); break;
      default: ControlView::Apply(what);
    }
  }

  void FocusArrived() override
  {
    // As with a text box: entering the edit line selects all of it.
    if (QLineEdit* line = box()->lineEdit()) SelectAll(line);
  }

  void ApplyName() override
  {
    ControlView::ApplyName();
    // The edit line takes the box's name, so a tool reading the line hears the same name.
    if (QLineEdit* line = box()->lineEdit()) line->setAccessibleName(widget_->accessibleName());
  }

private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget_); }

  void TextSetOutside()
  {
    auto* combo = static_cast<ui::ComboBox*>(control_);
    QLineEdit* line = box()->lineEdit();
    if (combo == nullptr || line == nullptr || window_.Applying() || Q(combo->Text()) == line->text()) return;
    // Copied before the routine runs, since the routine may change the line.
    const QString text = line->text();
    window_.User(*this, [combo, &text] { combo->UserSetText(text.toStdString()); });
    // A text the model refused is replaced by the model's own again.
    if (control_ != nullptr && Q(combo->Text()) != line->text()) Apply(ui::Prop::Text);
  }
};

// List boxes and file list boxes: a list of items, one selected.
class ItemListView final : public ControlView {
public:
  ItemListView(FormWindow& w, ui::ItemListControl& list, QWidget* parent) : ControlView(w, list, new QListWidget(parent))
  {
    QListWidget* l = view();
    QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this] {
      auto* model = static_cast<ui::ItemListControl*>(control_);
      const int row = SelectedRow(view());
      // Only a selected row other than the model's current one is reported; a selection that
      // matches the model raises nothing.
      if (model != nullptr && row >= 0 && row != model->ListIndex())
        window_.User(*this, [model, row] { model->UserChoose(row); });
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this] { window_.User(*this, [this] { control_->UserDblClick(); }); });
  }
  void Apply(ui::Prop what) override
  {
    auto& list = static_cast<ui::ItemListControl&>(*control_);
    QListWidget* l = view();
    const QSignalBlocker block(l);
    switch (what) {
      case ui::Prop::List:
        l->clear();
        for (const std::string& item : list.Items()) l->addItem(Q(item));
        [[fallthrough]];
      case ui::Prop::ListIndex:
        // setCurrentRow(-1) leaves no current row, and the selection is cleared too so no row
        // looks chosen.
        l->setCurrentRow(list.ListIndex());
        if (list.ListIndex() < 0) l->clearSelection();
        break;
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor: SetColors(l, QPalette::Base, list.BackColor(), QPalette::Text, list.ForeColor()); break;
      default: ControlView::Apply(what);
    }
  }

private:
  QListWidget* view() const { return static_cast<QListWidget*>(widget_); }
};

class DirListView final : public ControlView {
public:
  DirListView(FormWindow& w, ui::DirListBox& dirs, QWidget* parent) : ControlView(w, dirs, new QListWidget(parent))
  {
    QListWidget* l = view();
    QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this] {
      auto* model = static_cast<ui::DirListBox*>(control_);
      const int row = SelectedRow(view());
      if (model != nullptr && row >= 0 && row != model->ListIndex())
        window_.User(*this, [model, row] { model->UserChoose(row); });
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this](QListWidgetItem* item) {
      const int row = view()->row(item);
      // The double-clicked row is opened in the model, which may then refill the list.
      window_.User(*this, [this, row] { static_cast<ui::DirListBox*>(control_)->UserOpen(row); });
    });
  }
  void Apply(ui::Prop what) override
  {
    auto& dirs = static_cast<ui::DirListBox&>(*control_);
    QListWidget* l = view();
    const QSignalBlocker block(l);
    switch (what) {
      case ui::Prop::List:
        l->clear();
        for (const ui::FolderRow& row : dirs.Rows())
          l->addItem(QString(row.depth * 2, QLatin1Char(' ')) + (row.open ? QStringLiteral("▾ ") : QStringLiteral("▸ ")) +
                     Q(row.label));
        [[fallthrough]];
      case ui::Prop::ListIndex: l->setCurrentRow(dirs.ListIndex()); break;
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor: SetColors(l, QPalette::Base, dirs.BackColor(), QPalette::Text, dirs.ForeColor()); break;
      default: ControlView::Apply(what);
    }
  }

private:
  QListWidget* view() const { return static_cast<QListWidget*>(widget_); }
};

class DriveListView final : public ControlView {
public:
  // A NamedComboBox, so tools name the drive list by its box rather than by the drive shown.
  DriveListView(FormWindow& w, ui::DriveListBox& drives, QWidget* parent) : ControlView(w, drives, new NamedComboBox(parent))
  {
    auto* c = static_cast<QComboBox*>(widget_);
    QObject::connect(c, &QComboBox::activated, c, [this](int index) {
      window_.User(*this, [this, index] { static_cast<ui::DriveListBox*>(control_)->UserChoose(index); });
    });
  }
  void Apply(ui::Prop what) override
  {
    auto& drives = static_cast<ui::DriveListBox&>(*control_);
    auto* c = static_cast<QComboBox*>(widget_);
    const QSignalBlocker block(c);
    switch (what) {
      case ui::Prop::List:
        c->clear();
        // Items are read one by one through ListCount and List.
        for (int i = 0; i < drives.ListCount(); ++i) c->addItem(Q(drives.List(i)));
        [[fallthrough]];
      case ui::Prop::ListIndex: c->setCurrentIndex(drives.ListIndex()); break;
      default: ControlView::Apply(what);
    }
  }
};

class FrameView final : public ControlView {
public:
  FrameView(FormWindow& w, ui::Frame& frame, QWidget* parent) : ControlView(w, frame, new QGroupBox(parent)) {}
  void Apply(ui::Prop what) override
  {
    auto& frame = static_cast<ui::Frame&>(*control_);
    auto* g = static_cast<QGroupBox*>(widget_);
    switch (what) {
      case ui::Prop::Caption: g->setTitle(Q(frame.Caption())); break;
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor: SetColors(g, QPalette::Window, frame.BackColor(), QPalette::WindowText, frame.ForeColor()); break;
      case ui::Prop::Font:
        ControlView::Apply(what);
        // Applied after the frame's own font, so the controls inside take the new one.
        window_.ApplyFontsInside(frame);  // the controls inside take the frame's font
        break;
      default: ControlView::Apply(what);
    }
  }
};

class PictureBoxView final : public ControlView {
public:
  PictureBoxView(FormWindow& w, ui::PictureBox& picture, QWidget* parent)
      : ControlView(w, picture, new PictureWidget(picture, parent))
  {
    static_cast<PictureWidget*>(widget_)->SetPress([this] {
      // A press from an assistive tool, with the picture taken as a button, reaches the model as a
      // double click.
      window_.User(*this, [this] { control_->UserDblClick(); });
    });
  }
  void Apply(ui::Prop what) override
  {
    auto& picture = static_cast<ui::PictureBox&>(*control_);
    switch (what) {
      case ui::Prop::Drawing:
        widget_->update();
        // Only for a table, and only while accessibility is active: tools are told to read the
        // whole table again, since its cells come from the drawing.
        if (picture.Role() == ui::PictureRole::Table && QAccessible::isActive()) {
          // A drawn table's cells are what it shows now.
          QAccessibleTableModelChangeEvent event(widget_, QAccessibleTableModelChangeEvent::ModelReset);
          QAccessible::updateAccessibility(&event);
        }
        break;
      case ui::Prop::Style:
        // A border changes the room inside, so the drawing area is placed again before the
        // repaint.
        static_cast<PictureWidget*>(widget_)->ApplyBorder();
        window_.PlaceInside(picture);
        widget_->update();
        break;
      case ui::Prop::Geometry:
        ControlView::Apply(what);
        window_.PlaceInside(picture);
        break;
      // A new scale changes only the mapping inside the picture, not the widget's place.
      case ui::Prop::Scale: window_.PlaceInside(picture); break;
      case ui::Prop::ForeColor:
      case ui::Prop::BackColor:
        SetColors(widget_, QPalette::Window, picture.BackColor(), QPalette::WindowText, picture.ForeColor());
        widget_->update();
        break;
      case ui::Prop::Font: break;  // the drawing's font; each text item keeps its own
      default: ControlView::Apply(what);
    }
  }
  void Forget() override
  {
    // The widget stops reading the model and the press handler, which calls into this view, is
    // cleared, before the view detaches.
    static_cast<PictureWidget*>(widget_)->Forget();
    static_cast<PictureWidget*>(widget_)->SetPress({});
    ControlView::Forget();
  }
  // The picture's interface reads its name from the model.
  void ApplyName() override {}
  bool Mouse(QMouseEvent* e) override
  {
    auto& picture = static_cast<ui::PictureBox&>(*control_);
    // The mouse position in the picture's own coordinates, as the window maps it.
    const ui::Point at = window_.PicturePoint(picture, e->position());
    // buttons() no longer holds a button just released, so on release it is added back: releasing
    // the left button with nothing else held reports the left button.
    const int buttons = VbButtons(e->type() == QEvent::MouseButtonRelease ? e->buttons() | e->button() : e->buttons());
    const int shift = VbShift(e->modifiers());
    switch (e->type()) {
      case QEvent::MouseMove:
        // A move reports every button held; a press or release reports only the one that changed.
        window_.User(*this, [&] { picture.UserMouseMove(buttons, shift, at.x, at.y); });
        return true;
      case QEvent::MouseButtonPress:
        window_.User(*this, [&] { picture.UserMouseDown(VbButtons(e->button()), shift, at.x, at.y); });
        return true;
      case QEvent::MouseButtonRelease:
        window_.User(*this, [&] { picture.UserMouseUp(VbButtons(e->button()), shift, at.x, at.y); });
        // The release is followed by Click unless it ends a double click, is not the left button,
        // or falls outside the picture.
        if (afterDouble_) {
          afterDouble_ = false;
        } else if (e->button() == Qt::LeftButton && widget_->rect().contains(e->position().toPoint())) {
          window_.User(*this, [&] { picture.UserClick(); });
        }
        return true;
      case QEvent::MouseButtonDblClick:
        afterDouble_ = true;
        window_.User(*this, [&] { picture.UserDblClick(); });
        return true;
      default: return false;
    }
  }

private:
  bool afterDouble_ = false;
};

class LineView final : public ControlView {
public:
  LineView(FormWindow& w, ui::LineControl& line, QWidget* parent) : ControlView(w, line, new LineWidget(parent)) {}
  bool Graphical() const override { return true; }
  void Apply(ui::Prop what) override
  {
    auto& line = static_cast<ui::LineControl&>(*control_);
    switch (what) {
      case ui::Prop::Geometry:
      case ui::Prop::Style: {
        // Geometry and style both set the ends and the pen again; the model's end points are
        // turned into the container's coordinates first.
        const ui::LineEnds e = line.Ends();
        static_cast<LineWidget*>(widget_)->Set(window_.ContainerPoint(line.Parent(), {e.x1, e.y1}),
                                               window_.ContainerPoint(line.Parent(), {e.x2, e.y2}),
                                               ToQPen(ui::Pen{line.BorderColor(), line.BorderWidth(), line.BorderStyle()}));
        break;
      }
      case ui::Prop::Font:
      case ui::Prop::ForeColor:
      // A line ignores font and colours; its border colour comes with Style.
      case ui::Prop::BackColor: break;
      default: ControlView::Apply(what);
    }
  }
};

class ShapeView final : public ControlView {
public:
  ShapeView(FormWindow& w, ui::Shape& shape, QWidget* parent) : ControlView(w, shape, new ShapeWidget(shape, parent)) {}
  bool Graphical() const override { return true; }
  void Apply(ui::Prop what) override
  {
    switch (what) {
      case ui::Prop::Style:
      // The shape draws itself from the model, so a repaint shows the new style or fill.
      case ui::Prop::BackColor: widget_->update(); break;
      case ui::Prop::Font:
      case ui::Prop::ForeColor: break;
      default: ControlView::Apply(what);
    }
  }
  void Forget() override
  {
    // The shape widget stops reading the model before the view detaches.
    static_cast<ShapeWidget*>(widget_)->Forget();
    ControlView::Forget();
  }
};

}  // namespace

// ---------------------------------------------------------------- ControlView

ControlView::ControlView(FormWindow& window, ui::Control& control, QWidget* widget)
    : window_(window), control_(&control), widget_(widget)
{
  // The widget carries the control's name as its Qt object name.
  widget_->setObjectName(Q(control.Name()));
}

void ControlView::ApplyAll()
{
  // Geometry and font go before caption and text, so captions are laid out at their final size and
  // font; Name comes last. ForeColor is not listed: every view handles it together with BackColor,
  // which sets both colours.
  for (const ui::Prop p : {ui::Prop::Geometry, ui::Prop::Font, ui::Prop::BackColor, ui::Prop::Caption, ui::Prop::Text,
                           ui::Prop::Style, ui::Prop::List, ui::Prop::ListIndex, ui::Prop::Value, ui::Prop::Enabled,
                           ui::Prop::Visible, ui::Prop::ToolTip, ui::Prop::TabOrder, ui::Prop::Drawing, ui::Prop::Name})
    Apply(p);
}

void ControlView::Apply(ui::Prop what)
{
  switch (what) {
    case ui::Prop::Geometry: ApplyGeometry(); break;
    case ui::Prop::Enabled: widget_->setEnabled(control_->Enabled()); break;
    case ui::Prop::Visible: widget_->setVisible(control_->Visible()); break;
    case ui::Prop::ToolTip: widget_->setToolTip(Q(control_->ToolTipText())); break;
    case ui::Prop::Font: ApplyFont(); break;
    case ui::Prop::ForeColor:
    case ui::Prop::BackColor: ApplyColors(); break;
    case ui::Prop::Name: ApplyName(); break;
    case ui::Prop::TabOrder:
      // A control that cannot take the focus gets none; a tab stop takes it by Tab and by click,
      // any other by click only; the window then rebuilds its tab chain.
      widget_->setFocusPolicy(!control_->TakesFocus() ? Qt::NoFocus
                              : control_->TabStop()   ? Qt::StrongFocus
                                                      : Qt::ClickFocus);
      window_.TabOrderChanged();
      break;
    default: break;
  }
}

// Detaches the view from a control that is going away; handlers check control_ after each User
// call.
void ControlView::Forget() { control_ = nullptr; }

void ControlView::ApplyName()
{
  // Without a name of its own a widget is named by Qt's guess (a box inside a
  // frame by the frame's caption): only the model's name is set.
  const std::string name = control_->AccessibleName();
  // Only a non-empty name is set.
  if (!name.empty()) widget_->setAccessibleName(Q(name));
}

void ControlView::ApplyGeometry() { widget_->setGeometry(window_.PlaceRect(*control_)); }

void ControlView::ApplyFont() { widget_->setFont(ScreenFont(control_->Font())); }

void ControlView::ApplyColors()
{
  SetColors(widget_, QPalette::Window, control_->BackColor(), QPalette::WindowText, control_->ForeColor());
}

bool ControlView::Key(QKeyEvent* event)
{
  // 0 means the key has no code of its own for the model.
  const int code = VbKeyCode(event->key(), event->modifiers());
  // Tab is left to Qt's focus chain; a key for a detached or unusable control is not handled here.
  if (code == 0 || code == ui::vbKeyTab || control_ == nullptr || !control_->Usable()) return false;
  // Kept in a local, since the routine may detach the view and null control_.
  ui::Control* control = control_;
  window_.User(*this, [&] { control->UserKeyDown(code, VbShift(event->modifiers())); });
  // A routine that moved the focus on (an Enter chain) has used the key up.
  if (control_ == nullptr || !control_->HasFocus() || !control_->Usable()) return true;
  // Only when the focus stayed does the kind's own reaction follow, such as Enter pressing a
  // command button.
  return KeyAfterModel(code);
}

std::unique_ptr<ControlView> MakeView(FormWindow& window, ui::Control& control, QWidget* parent)
{
  switch (control.Kind()) {
    case ui::Kind::Label: return std::make_unique<LabelView>(window, static_cast<ui::Label&>(control), parent);
    case ui::Kind::TextBox: return std::make_unique<TextBoxView>(window, static_cast<ui::TextBox&>(control), parent);
    case ui::Kind::CommandButton:
      return std::make_unique<CommandButtonView>(window, static_cast<ui::CommandButton&>(control), parent);
    case ui::Kind::OptionButton:
      return std::make_unique<OptionButtonView>(window, static_cast<ui::OptionButton&>(control), parent);
    case ui::Kind::CheckBox: return std::make_unique<CheckBoxView>(window, static_cast<ui::CheckBox&>(control), parent);
    case ui::Kind::ComboBox: return std::make_unique<ComboBoxView>(window, static_cast<ui::ComboBox&>(control), parent);
    case ui::Kind::ListBox:
    case ui::Kind::FileListBox:
      return std::make_unique<ItemListView>(window, static_cast<ui::ItemListControl&>(control), parent);
    case ui::Kind::DirListBox: return std::make_unique<DirListView>(window, static_cast<ui::DirListBox&>(control), parent);
    case ui::Kind::DriveListBox:
      return std::make_unique<DriveListView>(window, static_cast<ui::DriveListBox&>(control), parent);
    case ui::Kind::Frame: return std::make_unique<FrameView>(window, static_cast<ui::Frame&>(control), parent);
    case ui::Kind::PictureBox:
      return std::make_unique<PictureBoxView>(window, static_cast<ui::PictureBox&>(control), parent);
    case ui::Kind::Line: return std::make_unique<LineView>(window, static_cast<ui::LineControl&>(control), parent);
    case ui::Kind::Shape: return std::make_unique<ShapeView>(window, static_cast<ui::Shape&>(control), parent);
  }
  // A kind without a view gets null.
  return nullptr;
}

}  // namespace vorn::qt
