// The main window as real Qt widgets (offscreen): both editions start on the
// shipped data, calculate through the real button, are photographed, and
// every caption must fit its control in the fonts actually used.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/qt_services.h"
#include "platform/qt/widget_binding.h"
#include "tests/mainwin/mainwin_test_support.h"
#include "tests/support/entry_messages.h"
#include "tests/support/text_fit.h"
#include "mainwin/exit_dialog.h"
#include "mainwin/fluoroscopy_dialog.h"
#include "mainwin/user_name_change_dialog.h"
#include "text/dialogs_b_texts.h"
#include "text/error_texts.h"
#include "text/mainwin_texts.h"

namespace vorn::testing {
namespace {

// What a control needs to show its text whole, against what it has.
struct Fit {
  // Sizes are in pixels. The need side is the font's advance and line height plus whatever padding
  // the measuring function adds for frames and margins. The have side is the room the widget
  // itself offers.
  int needWidth = 0;
  int haveWidth = 0;
  int needHeight = 0;
  int haveHeight = 0;
  // Both axes must fit, and equality counts as fitting: a 60 px text in a 60 px field passes,
  // while 61 px fails.
  bool Fits() const { return needWidth <= haveWidth && needHeight <= haveHeight; }
};

// The room is the label's contentsRect, so any frame or margin set on the label is already taken
// out of the width and height. The height needed is one line of the label's font.
Fit LabelFit(const QLabel& label, const QString& text)
{
  const QFontMetrics fm(label.font());
  const QRect inside = label.contentsRect();
  return {fm.horizontalAdvance(text), inside.width(), fm.height(), inside.height()};
}

// The padding is twice the sum of half the style's button margin and its frame width, in integer
// division. With a margin of 6 and a frame of 2 that is 2 × (3 + 2) = 10 px added to the text's
// advance. The offered height keeps 2 px back from the button's full height.
Fit ButtonFit(const QPushButton& button, const QString& text)
{
  const QFontMetrics fm(button.font());
  const QStyle* style = button.style();
  const int margins =
      2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) / 2 +
           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
  return {fm.horizontalAdvance(text) + margins, button.width(), fm.height(), button.height() - 2};
}

// The style is asked where the label of a radio carrying this very text would go. This takes the
// indicator and its spacing out of the width, while the whole radio height is offered.
Fit RadioFit(const QRadioButton& radio, const QString& text)
{
  QStyleOptionButton option;
  // initFrom copies the radio's rectangle, state, direction and font metrics into the option, so
  // the contents rectangle is computed for the widget's current size.
  option.initFrom(&radio);
  option.text = text;
  const QRect contents = radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio);
  const QFontMetrics fm(radio.font());
  return {fm.horizontalAdvance(text), contents.width(), fm.height(), radio.height()};
}

// With 16 px of indent added, a title advancing 100 px needs a group at least 116 px wide. The
// height needs only one line within the whole group.
Fit GroupFit(const QGroupBox& group, const QString& title)
{
  // The title sits on the frame, indented at both ends.
  const QFontMetrics fm(group.font());
  return {fm.horizontalAdvance(title) + 16, group.width(), fm.height(), group.height()};
}

// The room is the edit field the style reserves, which leaves out the drop-down arrow. 4 px are
// added to the text's need, and the field is granted 2 px of extra height.
Fit ComboFit(const QComboBox& combo, const QString& text)
{
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  // Editable and framed combos get different edit-field geometry, so the option copies both from
  // the widget to match what is drawn.
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  const QRect field =
      combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  const QFontMetrics fm(combo.font());
  return {fm.horizontalAdvance(text) + 4, field.width(), fm.height(), field.height() + 2};
}

// Only the edit's whole width is the room here, so the 8 px for frame and text margins go on the
// need side. Height keeps 2 px back.
Fit LineEditFit(const QLineEdit& edit, const QString& text)
{
  const QFontMetrics fm(edit.font());
  // Frame and the edit's own text margins.
  return {fm.horizontalAdvance(text) + 8, edit.width(), fm.height(), edit.height() - 2};
}

// Every text of a widget: its caption, or each item of a list.
std::vector<std::pair<QString, Fit>> Fits(QWidget* widget, const std::vector<QString>& extraTexts = {})
{
  std::vector<std::pair<QString, Fit>> fits;
  // Texts that are blank after trimming are skipped, so an empty caption or one of spaces adds no
  // entry and cannot fail. The measuring function is taken generically, so each branch below
  // passes its own.
  auto add = [&](const QString& text, auto measure) {
    if (!text.trimmed().isEmpty()) fits.emplace_back(text, measure(text));
  };
  // The casts are tried in turn and the first match wins. A widget of any other class yields no
  // entry, and extra texts are used only for labels and radio buttons, so extras given for any
  // other kind are ignored.
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    add(label->text(), [&](const QString& t) { return LabelFit(*label, t); });
    for (const QString& t : extraTexts) add(t, [&](const QString& u) { return LabelFit(*label, u); });
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    add(button->text(), [&](const QString& t) { return ButtonFit(*button, t); });
  } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    add(radio->text(), [&](const QString& t) { return RadioFit(*radio, t); });
    for (const QString& t : extraTexts) add(t, [&](const QString& u) { return RadioFit(*radio, u); });
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    add(group->title(), [&](const QString& t) { return GroupFit(*group, t); });
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // The current text is measured as well as every item. When it is also an item, the same text
    // is checked twice, which only repeats the result.
    add(combo->currentText(), [&](const QString& t) { return ComboFit(*combo, t); });
    for (int i = 0; i < combo->count(); ++i)
      add(combo->itemText(i), [&](const QString& t) { return ComboFit(*combo, t); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    add(edit->text(), [&](const QString& t) { return LineEditFit(*edit, t); });
  }
  return fits;
}

// Collects every child, hidden ones included, depth-first with each container before its contents.
// This way controls that show later are still measured.
void CollectControls(const ui::Container& container, std::vector<ui::Control*>& out)
{
  for (ui::Control* control : container.Children()) {
    out.push_back(control);
    if (const auto* inner = dynamic_cast<const ui::Container*>(control)) CollectControls(*inner, out);
  }
}

// fromStdString reads UTF-8, so the Japanese literals below arrive as characters, not bytes.
QString Q(const std::string& text) { return QString::fromStdString(text); }

struct GuiCase {
  Edition edition;
  const char* tag;
  // Compared exactly with the family QFontInfo reports for a drawn widget.
  QString fontFamily;  // the installed look-alike of the window's font
};

class MainWindowGui : public ::testing::TestWithParam<GuiCase> {};

TEST_P(MainWindowGui, StartsCalculatesAndShowsEveryTextWhole)
{
  const GuiCase& c = GetParam();
  TempFolder folder;
  CopyShippedData(folder.path());
  // The user name is kept in the folder before starting, so the program starts registered: the
  // title ends in that name and calculating works. Contrast the guest test below, where the
  // calculate button is disabled.
  KeepUserName(folder.path(), c.edition, "Tester");
  qt::QtServices services(folder.path());
  mainwin::MainProgram program(c.edition, services);
  qt::WidgetBinding binding(program.app);
  program.Start();
  // Start must leave the application running, or none of the windows below could be checked.
  ASSERT_FALSE(program.app.Ended());

  mainwin::MainWindow& form = *program.mainWindow;
  qt::FormWindow* window = binding.WindowOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // At 15 twips per pixel, 15600 / 15 = 1040 and 7560 / 15 = 504.
  EXPECT_EQ(window->size(), QSize(1040, 504));  // 15600 x 7560 twips
  EXPECT_EQ(window->windowTitle(), Q("Vorn-V18 ( Quendral, Version 18 )  :  Tester"));

  // Calculate with the real button.
  auto* calculate = qobject_cast<QPushButton*>(window->WidgetOf(form.calculateButton));
  ASSERT_NE(calculate, nullptr);
  QTest::mouseClick(calculate, Qt::LeftButton);
  // Lets any work the click queued be handled before the result label is read.
  QApplication::processEvents();
  auto* dose = qobject_cast<QLabel*>(window->WidgetOf(form.surfaceDoseSoftLabel));
  ASSERT_NE(dose, nullptr);
  EXPECT_FALSE(dose->text().isEmpty());
  // The Qt label and the form's control must agree, so the binding carried the caption across.
  EXPECT_EQ(dose->text(), Q(form.surfaceDoseSoftLabel.Caption()));
  EXPECT_TRUE(qobject_cast<QPushButton*>(window->WidgetOf(form.addToTableButton))->isEnabled());

  // VORN_MAINWIN_GUI_OUTPUT is a build-time folder, and the edition tag makes the names distinct,
  // e.g. main_window_J.png and main_window_E.png.
  const QString base = QString(VORN_MAINWIN_GUI_OUTPUT) + "/main_window_" + c.tag;
  ASSERT_TRUE(window->grab().toImage().save(base + ".png"));
  qt::FormWindow* results = binding.WindowOf(*program.resultWindow);
  ASSERT_NE(results, nullptr);
  ASSERT_TRUE(results->grab().toImage().save(QString(VORN_MAINWIN_GUI_OUTPUT) + "/result_window_" + c.tag + ".png"));

  // The font actually drawn is the look-alike, not an unrelated fallback.
  EXPECT_EQ(QFontInfo(window->WidgetOf(form.targetAngleCaption)->font()).family(), c.fontFamily);

  // Captions other routines put into the window later must fit as well.
  const bool japanese = c.edition == Edition::Japanese;
  // Only the Japanese edition has alternative curved-surface captions to try. The English list is
  // empty, so that option is judged by its current caption alone.
  const std::vector<QString> curvedSurfaceCaptions =
      japanese ? std::vector<QString>{Q("半径20cm の円柱表面"), Q("30:20cmの楕円柱表面"),
                                      Q("レーストラック型モデルの表面"), Q("半径150.5cm の円柱表面")}
               : std::vector<QString>{};
  const std::vector<QString> fieldLongSideCaptions{japanese ? Q("  照射野サイズ（直径）") : Q("Field size (diameter)")};
  // Result strings of several shapes and widths, from a zero in exponent form to a four-digit
  // value, each tried in every result label.
  const std::vector<QString> resultCaptions{Q("0.00E+0"), Q("8.88E-10"), Q("188.88"), Q("88.888"), Q("1888.88")};

  std::vector<ui::Control*> controls;
  CollectControls(form, controls);
  // Counts every text measured, so a run where widgets were missing or every text was blank cannot
  // pass silently.
  int measured = 0;
  for (ui::Control* control : controls) {
    QWidget* widget = window->WidgetOf(*control);
    // Every control, hidden ones included, must have a widget; the loop stops at the first that
    // does not.
    ASSERT_NE(widget, nullptr) << control->Name();
    std::vector<QString> extra;
    // Each control matches at most one of these tests, so no assignment overwrites another.
    if (control == &form.curvedSurfaceOption) extra = curvedSurfaceCaptions;
    if (control == &form.fieldLongSideCaption) extra = fieldLongSideCaptions;
    if (control == &form.hvlLabel || control == &form.exposureAt1mLabel || control == &form.surfaceDoseSoftLabel ||
        control == &form.convFactorSoftLabel)
      extra = resultCaptions;
    if (control == &form.outputDataInUseLabel) extra = {Q("vorn_default_with_long_name")};
    // The longest material name among the shipped filter files, and a thickness.
    if (control == &form.optionalFilterMaterialLabel) extra = {Q("ICRU soft tissue"), Q("Polyethylene")};
    if (control == &form.optionalFilterThicknessLabel) extra = {Q("10.25")};
    for (const auto& [text, fit] : Fits(widget, extra)) {
      ++measured;
      EXPECT_TRUE(fit.Fits()) << c.tag << " " << control->Name() << " \"" << text.toStdString() << "\" needs "
                              << fit.needWidth << " x " << fit.needHeight << " px, has " << fit.haveWidth
                              << " x " << fit.haveHeight;
    }
  }
  // More than 80 texts must have been measured across the window.
  EXPECT_GT(measured, 80);
}

// The generator names the instances J and E from the tag, which keeps test names alphanumeric as
// gtest requires.
INSTANTIATE_TEST_SUITE_P(Editions, MainWindowGui,
                         ::testing::Values(GuiCase{Edition::Japanese, "J", "Noto Sans CJK JP"},
                                           GuiCase{Edition::English, "E", "Liberation Sans"}),
                         [](const ::testing::TestParamInfo<GuiCase>& p) { return std::string(p.param.tag); });

TEST(MainWindowGuiGuest, TheWelcomeButtonShowsWholeInTheGuestState)
{
  // No user name is kept here, so each edition starts as a guest: the welcome button shows and
  // calculating is disabled.
  for (const Edition edition : {Edition::Japanese, Edition::English}) {
    TempFolder folder;
    CopyShippedData(folder.path());
    qt::QtServices services(folder.path());
    mainwin::MainProgram program(edition, services);
    qt::WidgetBinding binding(program.app);
    program.Start();
    mainwin::MainWindow& form = *program.mainWindow;
    qt::FormWindow* window = binding.WindowOf(form);
    ASSERT_NE(window, nullptr);
    auto* welcome = qobject_cast<QPushButton*>(window->WidgetOf(form.welcomeButton));
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(qobject_cast<QPushButton*>(window->WidgetOf(form.calculateButton))->isEnabled());
    // The welcome button's text is measured with the same padding rules as any other button.
    const Fit fit = ButtonFit(*welcome, welcome->text());
    EXPECT_TRUE(fit.Fits()) << welcome->text().toStdString() << " needs " << fit.needWidth << " has "
                            << fit.haveWidth;
    if (edition == Edition::Japanese) {
      // Only the Japanese guest window is photographed.
      ASSERT_TRUE(window->grab().toImage().save(QString(VORN_MAINWIN_GUI_OUTPUT) + "/main_window_J_guest.png"));
    }
  }
}

TEST(MainWindowGuiChecks, ABadBoxIsNamedInAWarningAndTheFocusGoesIntoIt)
{
  // Typed through the real box and the real button; the message box is
  // photographed and answered, then the typing cursor must be in the box.
  for (const Edition edition : {Edition::Japanese, Edition::English}) {
    TempFolder folder;
    CopyShippedData(folder.path());
    KeepUserName(folder.path(), edition, "Tester");
    qt::QtServices services(folder.path());
    mainwin::MainProgram program(edition, services);
    qt::WidgetBinding binding(program.app);
    program.Start();
    mainwin::MainWindow& form = *program.mainWindow;
    qt::FormWindow* window = binding.WindowOf(form);
    ASSERT_NE(window, nullptr);
    // The window is activated and awaited first, so the click and keys below reach a window that
    // can hold focus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* added_al = qobject_cast<QLineEdit*>(window->WidgetOf(form.addedAlBox));
    ASSERT_NE(added_al, nullptr);
    QTest::mouseClick(added_al, Qt::LeftButton);
    // Selecting all makes the typed text replace the box's content instead of joining it.
    added_al->selectAll();
    // A comma instead of a decimal point: the warning expected below quotes it as not a number.
    QTest::keyClicks(added_al, "2,5");

    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const QString shot = QString(VORN_MAINWIN_GUI_OUTPUT) + "/bad_box_message_" +
                         (edition == Edition::Japanese ? "J" : "E") + ".png";
    // Queued before the click. A zero-delay timer fires at the next turn of the event loop; if the
    // warning is shown modally, that is the box's own loop, so the lambda can read, photograph and
    // close it. If no visible message box is found it does nothing and shown stays empty.
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || !box->isVisible()) continue;
        shown = box->text();
        icon = box->icon();
        box->grab().toImage().save(shot);
        box->button(QMessageBox::Ok)->click();
        return;
      }
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(window->WidgetOf(form.calculateButton)), Qt::LeftButton);
    // The desktop gives the window back its activation when the box closes;
    // the offscreen platform needs to be asked.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // The expected text names the box by its caption in the edition's language and quotes what was
    // typed.
    EXPECT_EQ(testing::WordsOf(shown),
              testing::WordsOf(Q(vorn::testing::NotANumberMessage(
                  edition, edition == Edition::Japanese ? "付加フィルタ Al (mm)" : "Added filter Al (mm)", "2,5"))));
    EXPECT_EQ(icon, QMessageBox::Warning);
    // Focus is checked both on the form's control and in Qt, so the program's notion and the real
    // focus widget must agree.
    EXPECT_TRUE(form.addedAlBox.HasFocus());
    EXPECT_EQ(QApplication::focusWidget(), added_al);
    // An empty dose label shows the calculation stopped at the bad box.
    EXPECT_EQ(qobject_cast<QLabel*>(window->WidgetOf(form.surfaceDoseSoftLabel))->text(), QString());
  }
}

// A started program on the real widgets, for the keyboard and what assistive
// tools see.
struct GuiProgram {
  // Members are built in declaration order: folder, then services over the prepared folder, then
  // program, then binding. So the binding already exists when the constructor body calls Start.
  explicit GuiProgram(Edition edition) : services(PrepareFolder(folder.path(), edition)), program(edition, services)
  {
    program.Start();
  }
  // Returns the folder so the copying and name keeping happen inside the initializer list, before
  // services is built over that folder.
  static const std::filesystem::path& PrepareFolder(const std::filesystem::path& folder, Edition edition)
  {
    CopyShippedData(folder);
    KeepUserName(folder, edition, "Tester");
    return folder;
  }
  // A form without a window returns null without any activation. A failed wait is reported but
  // does not stop the test.
  qt::FormWindow* Active(ui::Form& form)
  {
    qt::FormWindow* window = binding.WindowOf(form);
    if (window != nullptr) {
      window->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << form.Name();
    }
    return window;
  }
  // A key to the widget that has the focus, as the keyboard sends it.
  void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  // The order of these declarations is what the constructor relies on; moving binding above
  // program would bind it to an application not yet built.
  TempFolder folder;
  qt::QtServices services;
  mainwin::MainProgram program;
  qt::WidgetBinding binding{program.app};
};

TEST(MainWindowGuiKeys, TabWalksTheExposureBoxesAndExitEscapeExitEnterEnds)
{
  GuiProgram g(Edition::English);
  mainwin::MainWindow& form = *g.program.mainWindow;
  qt::FormWindow* window = g.Active(form);
  ASSERT_NE(window, nullptr);
  auto* kv = qobject_cast<QLineEdit*>(window->WidgetOf(form.tubeVoltageBox));
  QTest::mouseClick(kv, Qt::LeftButton);
  kv->selectAll();
  QTest::keyClicks(kv, "80");
  // Each Tab moves the focus, and the typing goes to whatever widget holds it. A wrong Tab order
  // would put 250 or 0.05 into another box.
  g.Key(Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "250");
  g.Key(Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "0.05");
  g.Key(Qt::Key_Tab);
  EXPECT_EQ(form.tubeVoltageBox.Text(), "80");
  EXPECT_EQ(form.tubeCurrentBox.Text(), "250");
  EXPECT_EQ(form.exposureTimeBox.Text(), "0.05");
  EXPECT_DOUBLE_EQ(g.program.Module().Condition.ExposureTime, 0.05);  // stored on leaving, as Tab left it
  // The third Tab must land in the FFD box, not on a button.
  EXPECT_EQ(QApplication::focusWidget(), window->WidgetOf(form.ffdBox));

  // Exit, Escape (No), Exit, Enter: Enter means Yes at each showing.
  mainwin::ExitDialog& exit = *g.program.exitDialog;
  QTest::mouseClick(qobject_cast<QPushButton*>(window->WidgetOf(form.exitButton)), Qt::LeftButton);
  qt::FormWindow* dialog = g.Active(exit);
  ASSERT_NE(dialog, nullptr);
  // Escape answers No: the dialog closes and the program keeps running.
  g.Key(Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(g.program.app.Ended());
  // The main window is reactivated because the offscreen platform does not hand activation back on
  // its own.
  g.Active(form);
  QTest::mouseClick(qobject_cast<QPushButton*>(window->WidgetOf(form.exitButton)), Qt::LeftButton);
  g.Active(exit);
  // At the second showing the Yes button holds the focus, so Enter presses Yes.
  EXPECT_EQ(QApplication::focusWidget(), dialog->WidgetOf(exit.yesButton));
  g.Key(Qt::Key_Return);
  EXPECT_TRUE(g.program.app.Ended());
}

TEST(MainWindowGuiAccessibility, WindowsBoxesAndTheMascotReachAssistiveToolsAsWhatTheyAre)
{
  for (const Edition edition : {Edition::Japanese, Edition::English}) {
    GuiProgram g(edition);
    mainwin::MainWindow& form = *g.program.mainWindow;
    qt::FormWindow* window = g.Active(form);
    ASSERT_NE(window, nullptr);
    const auto face = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
    const MainWinTexts& t = MainWinTextsFor(edition);
    // A program's window is a frame, a dialog a dialog.
    EXPECT_EQ(face(window)->role(), QAccessible::Window);
    // The window is named by its title for assistive tools.
    EXPECT_EQ(face(window)->text(QAccessible::Name), window->windowTitle());
    // The dialog is shown so it has a window whose accessible role can be queried.
    g.program.fluoroscopyDialog->Show();
    qt::FormWindow* fluoroscopy = g.binding.WindowOf(*g.program.fluoroscopyDialog);
    EXPECT_EQ(face(fluoroscopy)->role(), QAccessible::Dialog);
    // A box by its label, a combo box by its box with its text as its value.
    EXPECT_EQ(face(window->WidgetOf(form.tubeVoltageBox))->text(QAccessible::Name),
              Q(std::string(t.TubeVoltage.caption)).trimmed());
    QAccessibleInterface* site = face(window->WidgetOf(form.siteCombo));
    EXPECT_EQ(site->role(), QAccessible::ComboBox);
    EXPECT_EQ(site->text(QAccessible::Name), Q(std::string(t.SiteFrame)).trimmed());
    // A combo box reports its current text as its value, separate from its name.
    EXPECT_EQ(site->text(QAccessible::Value), Q(form.siteCombo.Text()));
    // The arrow is named for what it does.
    QAccessibleInterface* compute = face(fluoroscopy->WidgetOf(g.program.fluoroscopyDialog->computeButton));
    EXPECT_EQ(compute->text(QAccessible::Name),
              Q(std::string(DialogsBTextsFor(edition).Fluoroscopy.ComputeName)));
    g.program.fluoroscopyDialog->Hide();
    // The mascot: a named button that a press, Enter and Space open.
    QWidget* mascotWidget = window->WidgetOf(form.mascotPicture);
    QAccessibleInterface* mascot = face(mascotWidget);
    EXPECT_EQ(mascot->role(), QAccessible::Button);
    EXPECT_EQ(mascot->text(QAccessible::Name), Q(g.program.userNameChangeDialog->Caption()).trimmed());
    mainwin::UserNameChangeDialog& change = *g.program.userNameChangeDialog;
    // The press action of the accessible interface must open the change dialog just as a click
    // would.
    mascot->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(change.Visible());
    change.Hide();
    // Each key gets a fresh round: the main window is reactivated and the mascot refocused,
    // because the dialog took both when it opened.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
      g.Active(form);
      mascotWidget->setFocus();
      QTest::keyClick(mascotWidget, key);
      EXPECT_TRUE(change.Visible()) << key;
      change.Hide();
    }
  }
}

// The real message boxes of two failures that end or interrupt nothing of the
// user's: a second copy in the same folder, and an error that no routine
// expected. Photographed in both editions and answered.
TEST(MainWindowGuiMessages, ASecondCopyAndAnUnexpectedErrorAreToldInRealBoxes)
{
  for (const Edition edition : {Edition::Japanese, Edition::English}) {
    const char* tag = edition == Edition::Japanese ? "J" : "E";
    TempFolder folder;
    CopyShippedData(folder.path());
    KeepUserName(folder.path(), edition, "Tester");
    qt::QtServices services(folder.path());
    mainwin::MainProgram first(edition, services);
    qt::WidgetBinding binding(first.app);
    first.Start();

    struct Seen {
      QString text;
      QMessageBox::Icon icon = QMessageBox::NoIcon;
    };
    // shot is copied into the timer lambda because photograph returns before the timer fires. seen
    // is captured by reference and must outlive the firing, which it does as a local of the loop
    // body.
    auto photograph = [](Seen& seen, const QString& shot) {
      QTimer::singleShot(0, [&seen, shot] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* box = qobject_cast<QMessageBox*>(w);
          if (box == nullptr || !box->isVisible()) continue;
          seen = {box->text(), box->icon()};
          box->grab().toImage().save(shot);
          box->button(QMessageBox::Ok)->click();
          return;
        }
      });
    };

    Seen second;
    photograph(second, QString(VORN_MAINWIN_GUI_OUTPUT) + "/already_running_" + tag + ".png");
    mainwin::MainProgram copy(edition, services);
    // The copy starts over the same services and folder while the first is running, so its warning
    // is raised and answered during Start.
    copy.Start();
    EXPECT_EQ(testing::WordsOf(second.text), testing::WordsOf(Q(std::string(MainWinTextsFor(edition).AlreadyRunningHere))));
    EXPECT_EQ(second.icon, QMessageBox::Warning);
    // The second copy ends after its warning, without touching the first.
    EXPECT_TRUE(copy.app.Ended());

    Seen unexpected;
    photograph(unexpected, QString(VORN_MAINWIN_GUI_OUTPUT) + "/unexpected_error_" + tag + ".png");
    // A bad_alloc no routine caught is reported through the application. The expected message
    // joins the step-not-finished text and the out-of-memory text with a line break.
    first.app.ReportUntrappedError(std::make_exception_ptr(std::bad_alloc()));
    EXPECT_EQ(testing::WordsOf(unexpected.text), testing::WordsOf(Q(std::string(ErrorTextsFor(edition).StepNotFinished) +
                                                                    "\n" + std::string(ErrorTextsFor(edition).OutOfMemory))));
    EXPECT_EQ(unexpected.icon, QMessageBox::Critical);
    // The first program is neither ended nor hidden by the report, so the user's work carries on.
    EXPECT_FALSE(first.app.Ended());
    EXPECT_TRUE(binding.WindowOf(*first.mainWindow)->isVisible());
  }
}

}  // namespace
}  // namespace vorn::testing
