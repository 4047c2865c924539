/*
 * Implements the base of every control. Each setter checks its value, then tells the owning form
 * of a real change through NotifyControl, so the window binding hears of it. A control adds itself
 * to its container and takes a tab index from its form when built, and is removed from both when
 * destroyed. Every User... function first checks with RequireUsable that the user could act, which
 * throws std::logic_error if not. It then runs the action as one program event through
 * Application::RunEvent, moving the focus first for kinds that take it.
 */
#include "platform/ui/control.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/buttons.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/utf8.h"

namespace vorn::ui {

namespace {

// Throws std::invalid_argument naming the control for a NaN, an infinite or a negative size; a
// size of 0 is allowed.
void RequireSize(const std::string& name, double width, double height)
{
  if (!std::isfinite(width) || !std::isfinite(height) || width < 0.0 || height < 0.0)
    throw std::invalid_argument(name + ": a width or height must be a number of 0 or more");
}

// A position may be negative but must be finite.
void RequirePosition(const std::string& name, double left, double top)
{
  if (!std::isfinite(left) || !std::isfinite(top))
    throw std::invalid_argument(name + ": a position must be a finite number");
}

}  // namespace

// The character a key types, or 0 for none. Enter, Escape, Backspace, Space and Tab type their own
// code even with Ctrl or Alt. Any other key held with Ctrl or Alt types nothing. Digits type only
// when unshifted. Letters give keyCode when shifted and keyCode + 32 when not. Numpad digits map
// to '0'..'9' whatever the Shift state.
int KeyCharacter(int keyCode, int shift)
{
  if (keyCode == vbKeyReturn || keyCode == vbKeyEscape || keyCode == vbKeyBack || keyCode == vbKeySpace ||
      keyCode == vbKeyTab)
    return keyCode;
  if ((shift & (vbCtrlMask | vbAltMask)) != 0) return 0;
  if (keyCode >= vbKey0 && keyCode <= vbKey0 + 9) return (shift & vbShiftMask) ? 0 : keyCode;
  if (keyCode >= vbKeyA && keyCode <= vbKeyA + 25) return (shift & vbShiftMask) ? keyCode : keyCode + 32;
  if (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyNumpad0 + 9) return keyCode - vbKeyNumpad0 + '0';
  return 0;
}

// ---------------------------------------------------------------- Control

Control::Control(Container& parent, std::string name, Rect bounds)
    : parent_(parent), name_(std::move(name)), bounds_(bounds)
{
  // Checked before Adopt, so a bad place throws before the container holds a pointer to a control
  // that never finished being built.
  RequirePosition(name_, bounds.left, bounds.top);
  RequireSize(name_, bounds.width, bounds.height);
  parent_.Adopt(this);
  tabIndex_ = OwnerForm().NextTabIndex();
}

Control::~Control()
{
  // The form hears of the loss first, while the control is still in its container's list.
  OwnerForm().ControlGone(this);
  parent_.Release(this);
}

Form& Control::OwnerForm() const { return parent_.OwnerForm(); }

void Control::Changed(Prop what) { OwnerForm().NotifyControl(*this, what); }

bool Control::Live() const { return !OwnerForm().App().Ended(); }

// Each single-field setter goes through the full Move, so checking and announcing happen in one
// place.
void Control::SetLeft(double left) { Move(left, bounds_.top, bounds_.width, bounds_.height); }
void Control::SetTop(double top) { Move(bounds_.left, top, bounds_.width, bounds_.height); }
void Control::SetWidth(double width) { Move(bounds_.left, bounds_.top, width, bounds_.height); }
void Control::SetHeight(double height) { Move(bounds_.left, bounds_.top, bounds_.width, height); }
void Control::Move(double left, double top) { Move(left, top, bounds_.width, bounds_.height); }

void Control::Move(double left, double top, double width, double height)
{
  RequirePosition(name_, left, top);
  RequireSize(name_, width, height);
  const Rect next{left, top, width, height};
  // Setting the same place again announces nothing.
  if (next == bounds_) return;
  bounds_ = next;
  Changed(Prop::Geometry);
}

void Control::SetEnabled(bool enabled)
{
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed(Prop::Enabled);
}

void Control::SetVisible(bool visible)
{
  if (visible_ == visible) return;
  visible_ = visible;
  Changed(Prop::Visible);
}

void Control::SetToolTipText(std::string text)
{
  if (toolTip_ == text) return;
  toolTip_ = std::move(text);
  Changed(Prop::ToolTip);
}

// Unlike most setters, this one and SetTabStop announce TabOrder even when the value is unchanged.
// There is no upper bound, and duplicate indexes are not checked here.
void Control::SetTabIndex(int index)
{
  if (index < 0) throw std::invalid_argument(name_ + ": TabIndex must be 0 or more");
  tabIndex_ = index;
  Changed(Prop::TabOrder);
}

void Control::SetTabStop(bool stop)
{
  tabStop_ = stop;
  Changed(Prop::TabOrder);
}

// Until SetFont is called, the control follows its container's ChildFont, so a change of the
// container's font reaches it.
FontSpec Control::Font() const { return font_ ? *font_ : parent_.ChildFont(); }

void Control::SetFont(const FontSpec& font)
{
  // Written as !(size > 0) so that a NaN size fails too.
  if (!(font.size > 0.0) || !std::isfinite(font.size))
    throw std::invalid_argument(name_ + ": a font size must be above 0");
  font_ = font;
  Changed(Prop::Font);
}

void Control::SetFontName(std::string name)
{
  // Copies the font now in effect, which may be the container's, and sets it as the control's own.
  // After any of these setters the control no longer follows its container's font.
  FontSpec f = Font();
  f.name = std::move(name);
  SetFont(f);
}

void Control::SetFontSize(double points)
{
  FontSpec f = Font();
  f.size = points;
  SetFont(f);
}

void Control::SetFontBold(bool bold)
{
  FontSpec f = Font();
  f.bold = bold;
  SetFont(f);
}

void Control::SetFontItalic(bool italic)
{
  FontSpec f = Font();
  f.italic = italic;
  SetFont(f);
}

void Control::SetForeColor(Color color)
{
  if (foreColor_ == color) return;
  foreColor_ = color;
  Changed(Prop::ForeColor);
}

void Control::SetBackColor(Color color)
{
  if (backColor_ == color) return;
  backColor_ = color;
  Changed(Prop::BackColor);
}

void Control::SetCaptionLabel(const Control& label) { SetCaptionLabels({&label}); }

void Control::SetCaptionLabels(std::vector<const Control*> labels)
{
  for (const Control* label : labels) {
    // All labels are checked before anything is stored, so a bad list throws and leaves the old
    // labels in place.
    if (label == nullptr || &label->OwnerForm() != &OwnerForm())
      throw std::invalid_argument(name_ + ": a caption label must be a control of " + OwnerForm().Name());
  }
  captionLabels_ = std::move(labels);
  // Announced as Name because the name given to assistive tools follows the labels.
  Changed(Prop::Name);
}

void Control::SetAccessibleName(std::string name)
{
  accessibleName_ = std::move(name);
  Changed(Prop::Name);
}

std::string Control::AccessibleName() const
{
  // Labels with captions "Row 1" and "" give "Row 1". Empty captions are skipped, so no stray
  // blanks are joined in.
  if (!accessibleName_.empty()) return CaptionAsName(accessibleName_);
  std::string name;
  for (const Control* label : captionLabels_) {
    const std::string caption = CaptionAsName(CaptionOf(*label));
    if (caption.empty()) continue;
    if (!name.empty()) name += ' ';
    name += caption;
  }
  return name;
}

bool Control::Reachable() const { return enabled_ && visible_ && parent_.ChildrenReachable(); }

bool Control::Usable() const { return Reachable() && OwnerForm().Shown(); }

void Control::SetFocus()
{
  // A control that cannot take the focus now is ignored silently; no error is raised.
  if (!TakesFocus() || !Reachable()) return;
  OwnerForm().MoveFocus(this);
}

bool Control::HasFocus() const { return OwnerForm().ActiveControl() == this; }

// The reasons are checked in this order: program ended, form not shown, then hidden or disabled. A
// control that is both hidden and disabled is reported as disabled.
void Control::RequireUsable(const char* action) const
{
  const Form& form = OwnerForm();
  std::string why;
  if (form.App().Ended())
    why = "the program has ended";
  else if (!form.Shown())
    why = "its window " + form.Name() + " is not shown";
  else if (!visible_ || !parent_.ChildrenReachable() || !enabled_)
    why = enabled_ ? "it is hidden" : "it is disabled";
  if (!why.empty())
    throw std::logic_error("cannot " + std::string(action) + " " + name_ + " of " + form.Name() + ": " + why);
}

void Control::RunUserEvent(const std::function<void()>& action) { OwnerForm().App().RunEvent(action); }

void Control::OnUserClick() { Raise(Click); }

void Control::UserClick()
{
  RequireUsable("click");
  // The focus moves inside the same event as the click, so any LostFocus and GotFocus routines run
  // before the kind's click.
  RunUserEvent([this] {
    if (TakesFocus()) SetFocus();
    // A LostFocus routine may have disabled or hidden this control meanwhile.
    if (Usable()) OnUserClick();
  });
}

void Control::UserDblClick()
{
  RequireUsable("double-click");
  RunUserEvent([this] { Raise(DblClick); });
}

void Control::UserKeyDown(int keyCode, int shift)
{
  RequireUsable("press a key in");
  RunUserEvent([this, keyCode, shift] {
    if (TakesFocus()) SetFocus();
    // KeyCharacter gives 0 for a key that types nothing; the form's DeliverKey gets that value.
    OwnerForm().DeliverKey(keyCode, shift, KeyCharacter(keyCode, shift));
  });
}

void Control::UserFocus()
{
  RequireUsable("move the focus to");
  if (!TakesFocus()) throw std::logic_error(name_ + " cannot hold the focus");
  RunUserEvent([this] { SetFocus(); });
}

void Control::UserMouseDown(int button, int shift, double x, double y)
{
  RequireUsable("press the mouse on");
  // The arguments are captured by value, so the event does not depend on the caller's variables.
  RunUserEvent([=, this] {
    if (TakesFocus()) SetFocus();
    Raise(MouseDown, button, shift, x, y);
  });
}

void Control::UserMouseMove(int button, int shift, double x, double y)
{
  RequireUsable("move the mouse over");
  RunUserEvent([=, this] { Raise(MouseMove, button, shift, x, y); });
}

void Control::UserMouseUp(int button, int shift, double x, double y)
{
  RequireUsable("release the mouse on");
  RunUserEvent([=, this] { Raise(MouseUp, button, shift, x, y); });
}

// Tries each kind that shows a caption. Any other kind gets a reference to a static empty string,
// so a reference can be returned in every case.
const std::string& CaptionOf(const Control& control)
{
  static const std::string kNone;
  if (const auto* c = dynamic_cast<const Label*>(&control)) return c->Caption();
  if (const auto* c = dynamic_cast<const Frame*>(&control)) return c->Caption();
  if (const auto* c = dynamic_cast<const CommandButton*>(&control)) return c->Caption();
  if (const auto* c = dynamic_cast<const OptionButton*>(&control)) return c->Caption();
  if (const auto* c = dynamic_cast<const CheckBox*>(&control)) return c->Caption();
  return kNone;
}

// ---------------------------------------------------------------- Container

UserScale Container::ChildScale() const { return UserScale{}; }

void Container::Release(Control* child)
{
  // Erase-remove drops every occurrence of the pointer; a pointer that is not in the list leaves
  // the list unchanged.
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace vorn::ui
