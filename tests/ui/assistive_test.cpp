// What the model tells assistive tools: a control's name from the labels that
// stand for it, and the table a picture draws, read back from its drawing.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/drawn_table.h"
#include "platform/ui/ui.h"
#include "tests/ui/ui_test_support.h"

namespace vorn::ui {
namespace {

using testing::UiTest;

class Named : public Form {
public:
  explicit Named(Application& app) : Form(app, "Named") {}
  Frame group{*this, "Frame1"};
  Label caption{group, "Label1"};
  TextBox box{group, "Text1"};
  Label rowCaption{*this, "Label2"};
  Label columnCaption{*this, "Label3"};
  TextBox gridBox{*this, "Text2"};
  ComboBox combo{group, "Combo1"};
  CommandButton arrowButton{*this, "Command1"};
};

TEST_F(UiTest, AControlIsNamedByTheLabelsThatStandForIt)
{
  Named form(app);
  form.group.SetCaption(" Exposure condition ");
  // A caption's blanks (also ideographic ones) and break marks are no part of the name.
  form.caption.SetCaption("\u3000Tube\u200Bvoltage ");
  form.box.SetCaptionLabel(form.caption);
  EXPECT_EQ(form.box.AccessibleName(), "Tubevoltage");
  form.caption.SetCaption("Field size (diameter)");  // the name follows the caption
  EXPECT_EQ(form.box.AccessibleName(), "Field size (diameter)");
  // A box of a grid: its row's and its column's labels; an empty one adds nothing.
  form.rowCaption.SetCaption("40");
  form.columnCaption.SetCaption("Constant");
  form.gridBox.SetCaptionLabels({&form.rowCaption, &form.columnCaption});
  EXPECT_EQ(form.gridBox.AccessibleName(), "40 Constant");
  form.columnCaption.SetCaption("");
  EXPECT_EQ(form.gridBox.AccessibleName(), "40");
  // A frame's caption names the one box it holds alone.
  form.combo.SetCaptionLabel(form.group);
  EXPECT_EQ(form.combo.AccessibleName(), "Exposure condition");
  // A button whose face is a symbol has a name of its own; nothing names a control by default.
  form.arrowButton.SetCaption("▼");
  EXPECT_EQ(form.arrowButton.AccessibleName(), "");
  form.arrowButton.SetAccessibleName("Calculate the average current");
  EXPECT_EQ(form.arrowButton.AccessibleName(), "Calculate the average current");
  // Only a label of the same form.
  Named other(app);
  EXPECT_THROW(form.box.SetCaptionLabel(other.caption), std::invalid_argument);
}

// A ruled table in twips: a heading band over three columns, the last two
// under a group heading, two row bands and a last band below the last rule.
class Ruled : public Form {
public:
  explicit Ruled(Application& app) : Form(app, "Ruled")
  {
    picture.SetBorderStyle(BorderStyle::None);
    picture.SetRole(PictureRole::Table);
    picture.SetLastBandName(" Sum ");
  }
  PictureBox picture{*this, "Picture1", {0, 0, 3000, 1500}};
  LineControl headingRule{picture, "Line1", {0, 300, 3000, 300}};
  LineControl firstRowRule{picture, "Line2", {0, 600, 3000, 600}};
  LineControl secondRowRule{picture, "Line3", {0, 900, 3000, 900}};
  LineControl groupRule{picture, "Line4", {1000, 0, 1000, 900}};
  LineControl subColumnRule{picture, "Line5", {2000, 150, 2000, 900}};  // from under the group heading down
  LineControl shortRule{picture, "Line6", {0, 1200, 500, 1200}};  // not across: no band edge

  void Print(const std::string& text, double x, double y)
  {
    picture.SetCurrentX(x);
    picture.SetCurrentY(y);
    picture.Print(text);
  }
};

TEST_F(UiTest, APictureThatDrawsATableIsReadAsOneWithItsCellsAsShown)
{
  Ruled form(app);
  form.Print("Site", 50, 30);
  form.Print("Dose", 1100, 0);  // over both columns under it
  form.Print("Soft", 1100, 160);
  form.Print("Air", 2100, 160);
  form.Print("Chest", 50, 280);  // starts above its band's rule, its ink below it
  form.Print("Flat", 50, 450);
  form.Print("1.20", 1100, 400);
  form.Print("1.10", 2100, 400);
  form.picture.FilledBox(2050, 350, 2900, 550, colors::White);  // covers 1.10 ...
  form.Print("0.90", 2100, 400);                                 // ... which this replaces
  form.Print("2.10", 1100, 950);                                 // under the last rule

  std::optional<DrawnTable> table = ReadDrawnTable(form.picture);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->columnNames, (std::vector<std::string>{"Site", "Dose Soft", "Dose Air"}));
  ASSERT_EQ(table->RowCount(), 2);  // the empty second band is left out
  EXPECT_EQ(table->rows[0].name, "1");
  EXPECT_EQ(table->rows[0].cells, (std::vector<std::string>{"Chest Flat", "1.20", "0.90"}));
  EXPECT_EQ(table->rows[1].name, "Sum");
  EXPECT_EQ(table->rows[1].cells, (std::vector<std::string>{"", "2.10", ""}));
  EXPECT_EQ(table->columnEdges, (std::vector<double>{0, 1000, 2000, 3000}));

  // Cleared, it is an empty table; with its ruling hidden or as a drawing, none.
  form.picture.Cls();
  ASSERT_TRUE(ReadDrawnTable(form.picture).has_value());
  EXPECT_EQ(ReadDrawnTable(form.picture)->RowCount(), 0);
  for (LineControl* rule : {&form.headingRule, &form.firstRowRule, &form.secondRowRule}) rule->SetVisible(false);
  EXPECT_FALSE(ReadDrawnTable(form.picture).has_value());
  form.headingRule.SetVisible(true);
  form.picture.SetRole(PictureRole::Graphic);
  EXPECT_FALSE(ReadDrawnTable(form.picture).has_value());
}

}  // namespace
}  // namespace vorn::ui
