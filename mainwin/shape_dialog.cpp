/*
 * Lets the user pick a curved phantom surface (cylinder, ellipse or racetrack), enter its
 * dimensions in centimetres and a count of photon histories, and stores them in the module's
 * phantom geometry. OpenForCurvedSurface fills the boxes with the edition's presets and shows the
 * form. OK runs FirstBadEntry over the chosen shape's boxes and the histories before it writes
 * anything. Cancel, or a close from the frame, returns the main window to the flat surface. The
 * shape check draws a preview from the boxes as they stand, unchecked, along with the exposure
 * condition and the main window's thickness; OK and Cancel both hide that preview.
 */
#include "mainwin/shape_dialog.h"

#include <cmath>
#include <limits>
#include <string>

#include "beam/phantom_geometry.h"
#include "mainwin/entry_check.h"
#include "mainwin/shape_preview_window.h"
#include "mainwin/main_program.h"
#include "mainwin/surface_model_drawings.h"
#include "platform/format/format.h"
#include "text/entry_texts.h"

namespace vorn::mainwin {
namespace {

// The dimensions the curved-surface option puts into the boxes, per edition:
// cylinder radius, ellipse semi-axes, racetrack a, b and length.
struct ShapePresets {
  // One text per box, in the order OpenForCurvedSurface lists its boxes; the two editions differ
  // only in the two ellipse texts.
  const char* text[6];
};
constexpr ShapePresets kJapanesePresets{{"20", "30", "20", "20", "20", "80"}};
constexpr ShapePresets kEnglishPresets{{"20", "20", "10", "20", "20", "80"}};
// Put into the histories combo on each opening, replacing whatever was there before.
constexpr const char* kPresetHistories = "50000000";

}  // namespace

// Parses the text with Val and rounds it to an integer. Values beyond the int64 range are clamped
// to its limits instead of being converted, because an out-of-range double-to-integer conversion
// is undefined. For example, "1e30" gives the int64 maximum and "120.6" gives 121.
std::int64_t HistoriesFromText(std::string_view text)
{
  const double v = Val(text);
  // 2^63 is exactly representable; every double below it converts safely.
  constexpr double kLimit = 9223372036854775808.0;
  // 2^63 is one past the int64 maximum, so it is clamped together with every larger value.
  if (v >= kLimit) return std::numeric_limits<std::int64_t>::max();
  // -2^63 is exactly the int64 minimum and still converts; only values below it are clamped.
  if (v < -kLimit) return std::numeric_limits<std::int64_t>::min();
  // nearbyint follows the current rounding mode, which by default rounds to nearest with ties to
  // even, so "2.5" gives 2.
  return static_cast<std::int64_t>(std::nearbyint(v));
}

ShapeDialog::ShapeDialog(MainProgram& program)
    : Form(program.app, "Form13"), program_(program), texts_(DialogsBTextsFor(program.edition).Shape)
{
  const ShapeDialogTexts& t = texts_;
  const bool japanese = program.edition == Edition::Japanese;
  SetCaption(std::string(t.Caption));
  SetSize(12075, 8115);
  SetFont(ui::FontSpec{std::string(t.Font), japanese ? 12.0 : 14.25});

  surfaceFrame.SetCaption(std::string(t.SurfaceFrame));
  surfaceFrame.SetForeColor(ui::colors::Blue);
  cylinderOption.SetCaption(std::string(t.Cylinder));
  ellipseOption.SetCaption(std::string(t.Ellipse));
  racetrackOption.SetCaption(std::string(t.Racetrack));
  cylinderRadiusCaption.SetCaption(std::string(t.CurvatureRadius));
  ellipseHorizontalCaption.SetCaption(std::string(t.HorizontalAxis));
  ellipseVerticalCaption.SetCaption(std::string(t.VerticalAxis));
  racetrackACaption.SetCaption(std::string(t.RacetrackA));
  racetrackBCaption.SetCaption(std::string(t.RacetrackB));
  racetrackLengthCaption.SetCaption(std::string(t.RacetrackLength));
  for (ui::Label* cm : {&cylinderRadiusUnit, &ellipseHorizontalUnit, &ellipseVerticalUnit, &racetrackAUnit,
                        &racetrackBUnit, &racetrackLengthUnit})
    cm->SetCaption(std::string(t.Centimetre));
  // The form font is 12 points in this edition; the two racetrack captions alone are enlarged to
  // 14.25.
  if (japanese) {
    racetrackACaption.SetFontSize(14.25);
    racetrackBCaption.SetFontSize(14.25);
  } else {
    // The English words are wider: the length box and its unit sit further right.
    racetrackLengthBox.SetLeft(10080);
    racetrackLengthUnit.SetLeft(11280);
  }
  for (ui::PictureBox* picture : {&ellipsePicture, &cylinderPicture, &racetrackPicture}) {
    picture->SetBackColor(ui::colors::White);
    picture->SetFontName("Times New Roman");
    picture->SetFontSize(11);
  }
  shapeCheckButton.SetCaption(std::string(t.ShapeCheck));
  historiesCaption.SetCaption(std::string(t.Histories));
  // The combo lists the edition's items, but its text is checked at OK like a box's, since any
  // text reaches FirstBadEntry.
  for (const std::string_view item : t.HistoryItems) historiesCombo.AddItem(std::string(item));
  okButton.SetCaption(std::string(t.Ok));
  cancelButton.SetCaption(std::string(t.Cancel));
  for (ui::CommandButton* button : {&shapeCheckButton, &okButton, &cancelButton})
    button->SetBackColor(ui::colors::LightYellow);

  Load = [this] { Form_Load(); };
  cylinderRadiusBox.KeyDown = [this](int keyCode, int) { CylinderRadiusBox_KeyDown(keyCode); };
  ellipseHorizontalBox.KeyDown = [this](int keyCode, int) { EllipseHorizontalBox_KeyDown(keyCode); };
  ellipseVerticalBox.KeyDown = [this](int keyCode, int) { EllipseVerticalBox_KeyDown(keyCode); };
  racetrackABox.KeyDown = [this](int keyCode, int) { RacetrackABox_KeyDown(keyCode); };
  racetrackBBox.KeyDown = [this](int keyCode, int) { RacetrackBBox_KeyDown(keyCode); };
  racetrackLengthBox.KeyDown = [this](int keyCode, int) { RacetrackLengthBox_KeyDown(keyCode); };
  cylinderRadiusBox.SetCaptionLabel(cylinderRadiusCaption);
  ellipseHorizontalBox.SetCaptionLabel(ellipseHorizontalCaption);
  ellipseVerticalBox.SetCaptionLabel(ellipseVerticalCaption);
  racetrackABox.SetCaptionLabel(racetrackACaption);
  racetrackBBox.SetCaptionLabel(racetrackBCaption);
  racetrackLengthBox.SetCaptionLabel(racetrackLengthCaption);
  historiesCombo.SetCaptionLabel(historiesCaption);
  SetDefaultButton(okButton);
  SetCancelButton(cancelButton);
  okButton.Click = [this] { OkButton_Click(); };
  cancelButton.Click = [this] { CancelButton_Click(); };
  // Closed through its frame, the dialog chooses no shape: the same as Cancel
  // (it stays loaded with its entries, as Cancel leaves it).
  QueryUnload = [this](bool& cancel, ui::UnloadMode mode) {
    // Only a close from the frame's control menu becomes Cancel; every other unload mode goes
    // ahead untouched.
    if (mode != ui::UnloadMode::ControlMenu) return;
    cancel = true;
    CancelButton_Click();
  };
  shapeCheckButton.Click = [this] { ShapeCheckButton_Click(); };
}

// Draws the three shape diagrams with the edition's texts; run by the Load event wired in the
// constructor.
void ShapeDialog::Form_Load()
{
  DrawCylinderModel(cylinderPicture, texts_);
  DrawEllipseModel(ellipsePicture, texts_);
  DrawRacetrackModel(racetrackPicture, texts_);
}

// Each opening starts over: the cylinder is selected and all six boxes and the histories are reset
// to the presets, so entries from an earlier visit are lost.
void ShapeDialog::OpenForCurvedSurface()
{
  const ShapePresets& presets = program_.edition == Edition::Japanese ? kJapanesePresets : kEnglishPresets;
  cylinderOption.SetValue(true);
  ui::TextBox* boxes[] = {&cylinderRadiusBox, &ellipseHorizontalBox, &ellipseVerticalBox,
                          &racetrackABox,     &racetrackBBox,        &racetrackLengthBox};
  // boxes[i] takes presets.text[i], so the order of this array must match the order of the
  // presets.
  for (int i = 0; i < 6; ++i) boxes[i]->SetText(presets.text[i]);
  historiesCombo.SetText(kPresetHistories);
  Show();
}

// Enter walks the boxes of one shape and ends on OK.
void ShapeDialog::CylinderRadiusBox_KeyDown(int keyCode)
{
  // The cylinder has a single box, so Enter goes straight to OK.
  if (keyCode == ui::vbKeyReturn) okButton.SetFocus();
}

void ShapeDialog::EllipseHorizontalBox_KeyDown(int keyCode)
{
  if (keyCode == ui::vbKeyReturn) ellipseVerticalBox.SetFocus();
}

void ShapeDialog::EllipseVerticalBox_KeyDown(int keyCode)
{
  if (keyCode == ui::vbKeyReturn) okButton.SetFocus();
}

void ShapeDialog::RacetrackABox_KeyDown(int keyCode)
{
  if (keyCode == ui::vbKeyReturn) racetrackBBox.SetFocus();
}

void ShapeDialog::RacetrackBBox_KeyDown(int keyCode)
{
  if (keyCode == ui::vbKeyReturn) racetrackLengthBox.SetFocus();
}

void ShapeDialog::RacetrackLengthBox_KeyDown(int keyCode)
{
  if (keyCode == ui::vbKeyReturn) okButton.SetFocus();
}

// OK stores the chosen shape's dimensions and, in the Japanese edition, names
// the surface in the main window's curved-surface option. Each box of the
// shape, and the photon histories, must hold a number above 0 first: the
// outside program would otherwise compute for a body or a count nobody meant.
void ShapeDialog::OkButton_Click()
{
  PhantomGeometry& phantom = program_.Module().Phantom;
  const bool japanese = program_.edition == Edition::Japanese;
  // A refusal returns before any phantom field changes, so the last accepted shape and histories
  // stay in use.
  if (const auto refusal = FirstBadEntry()) {
    ReportRefusal(App(), *refusal);
    return;
  }
  ui::OptionButton& curved = program_.mainWindow->curvedSurfaceOption;
  // The same branch order as FirstBadEntry, so the fields stored are exactly those it checked; any
  // state other than cylinder or ellipse is stored as racetrack.
  if (cylinderOption.Value()) {
    phantom.PhantomModel = 1;
    phantom.CylinderRadius = Val(cylinderRadiusBox.Text());
    if (japanese) {
      // The caption uses the box text as typed, not the parsed number: "20.0" stays "20.0" in the
      // main window.
      curved.SetCaption(std::string(texts_.CylinderCaptionLead) + cylinderRadiusBox.Text() +
                        std::string(texts_.CylinderCaptionTail));
    }
  } else if (ellipseOption.Value()) {
    phantom.PhantomModel = 2;
    phantom.EllipseHRadius = Val(ellipseHorizontalBox.Text());
    phantom.EllipseVRadius = Val(ellipseVerticalBox.Text());
    if (japanese) {
      curved.SetCaption(ellipseHorizontalBox.Text() + std::string(texts_.EllipseCaptionSeparator) +
                        ellipseVerticalBox.Text() + std::string(texts_.EllipseCaptionTail));
    }
  } else {
    phantom.PhantomModel = 4;
    phantom.RacetrackA = Val(racetrackABox.Text());
    phantom.RacetrackB = Val(racetrackBBox.Text());
    phantom.RacetrackL = Val(racetrackLengthBox.Text());
    // The racetrack caption is fixed and carries no dimensions.
    if (japanese) curved.SetCaption(std::string(texts_.RacetrackCaption));
  }
  // FirstBadEntry has passed, so this count is above 0 and no more than kMaxMcHistories.
  phantom.McHistories = HistoriesFromText(historiesCombo.Text());
  // The preview is hidden along with the dialog; otherwise it would stay open on its own.
  HidePreview();
  Hide();
}

std::optional<EntryRefusal> ShapeDialog::FirstBadEntry()
{
  const ShapeDialogTexts& t = texts_;
  const Edition edition = program_.edition;
  const auto check = [&](ui::Control& box, const std::string& text, std::string_view caption,
                         std::string_view unit) {
    // Every box must hold a number above 0; the name made from caption and unit is what a refusal
    // message shows.
    return CheckEntry(box, text, EntryRule::AboveZero, EntryBoxName(caption, unit), edition);
  };
  std::optional<EntryRefusal> refusal;
  // Only the selected shape's boxes are checked, so the others may hold anything; the first
  // refusal skips every later check.
  if (cylinderOption.Value()) {
    refusal = check(cylinderRadiusBox, cylinderRadiusBox.Text(), t.CurvatureRadius, t.Centimetre);
  } else if (ellipseOption.Value()) {
    refusal = check(ellipseHorizontalBox, ellipseHorizontalBox.Text(), t.HorizontalAxis, t.Centimetre);
    if (!refusal) refusal = check(ellipseVerticalBox, ellipseVerticalBox.Text(), t.VerticalAxis, t.Centimetre);
  } else {
    refusal = check(racetrackABox, racetrackABox.Text(), t.RacetrackA, t.Centimetre);
    if (!refusal) refusal = check(racetrackBBox, racetrackBBox.Text(), t.RacetrackB, t.Centimetre);
    if (!refusal) refusal = check(racetrackLengthBox, racetrackLengthBox.Text(), t.RacetrackLength, t.Centimetre);
  }
  if (!refusal) refusal = check(historiesCombo, historiesCombo.Text(), t.Histories, "");
  // The limit is tested on the rounded and clamped count, so "1e30" is compared as the int64
  // maximum.
  if (!refusal && HistoriesFromText(historiesCombo.Text()) > kMaxMcHistories) {
    const EntryTexts& frame = EntryTextsFor(edition);
    // Wraps the histories' own limit texts in the edition's common lead, separator and tail, with
    // the limit written as an integer.
    refusal = EntryRefusal{&historiesCombo, std::string(frame.Lead) + EntryBoxName(t.Histories, "") +
                                                std::string(frame.Separator) + std::string(t.HistoriesLimitBefore) +
                                                std::to_string(kMaxMcHistories) + std::string(t.HistoriesLimitAfter) +
                                                std::string(frame.Tail)};
  }
  return refusal;
}

// Cancel: back to the flat surface (the main window's flat option does the
// rest); dimensions, histories and boxes stay as they are.
void ShapeDialog::CancelButton_Click()
{
  program_.mainWindow->flatSurfaceOption.SetValue(true);
  program_.Module().Phantom.BsfMethod = kFlatSurface;
  HidePreview();
  Hide();
}

// Reads the boxes with Val and no checks, so an empty or malformed box previews as 0. The
// racetrack length and the histories are not part of the preview.
ShapePreviewInput ShapeDialog::PreviewInput()
{
  const ExposureCondition& c = program_.Module().Condition;
  ShapePreviewInput in;
  in.cylinder = cylinderOption.Value();
  in.ellipse = ellipseOption.Value();
  in.racetrack = racetrackOption.Value();
  in.cylinderRadius = Val(cylinderRadiusBox.Text());
  in.ellipseHRadius = Val(ellipseHorizontalBox.Text());
  in.ellipseVRadius = Val(ellipseVerticalBox.Text());
  in.racetrackA = Val(racetrackABox.Text());
  in.racetrackB = Val(racetrackBBox.Text());
  in.ffd = c.FFD;
  in.fsd = c.FSD;
  // A field width that is not a number leaves the input's own default value in place.
  if (c.FieldWidth.IsNumber()) in.fieldWidth = c.FieldWidth.Cm("FieldWidth");
  in.thickness = Val(program_.mainWindow->thicknessBox.Text());
  return in;
}

// Draws before showing, so the window opens on the current entries. It can be used before OK and
// changes nothing in the phantom.
void ShapeDialog::ShapeCheckButton_Click()
{
  ShapePreviewWindow& preview = *program_.shapePreviewWindow;
  DrawShapePreview(preview.previewPicture, PreviewInput(), DialogsBTextsFor(program_.edition).Preview);
  preview.Show();
}

void ShapeDialog::HidePreview()
{
  // Hidden only if the preview window exists; before any shape check there may be none.
  if (program_.shapePreviewWindow.Exists()) program_.shapePreviewWindow->Hide();
}

}  // namespace vorn::mainwin
