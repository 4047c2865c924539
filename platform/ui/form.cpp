/*
 * Implements a window's life, placement and keyboard input. The constructor registers the form
 * with its Application and the destructor unregisters it. Setters store the value, then tell the
 * application's window binding, when one is attached, which property changed. Show loads the form
 * on first use and sets the focus; Close and UserClose run QueryUnload and then Unload, either of
 * which may cancel. DeliverKey routes a key to the previewing form, then a default or cancel
 * button, then the active control. Most steps recheck app_.Ended() because any routine they raise
 * may end the program.
 */
#include "platform/ui/form.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_box.h"

namespace vorn::ui {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) { app_.Register(*this); }

Form::~Form() { app_.Unregister(*this); }

void Form::Notify(Prop what)
{
  // Without a binding, changes are only stored.
  if (WindowBinding* binding = app_.Binding()) binding->FormChanged(*this, what);
}

void Form::NotifyControl(Control& control, Prop what)
{
  if (WindowBinding* binding = app_.Binding()) binding->ControlChanged(control, what);
}

void Form::SetCaption(std::string caption)
{
  // An equal caption sends no notification.
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Notify(Prop::Caption);
}

void Form::Move(double left, double top)
{
  // Throws before anything changes, so a rejected position leaves the old one.
  if (!std::isfinite(left) || !std::isfinite(top)) throw std::invalid_argument(name_ + ": a position must be finite");
  left_ = left;
  top_ = top;
  positioned_ = true;
  Notify(Prop::Geometry);
}

void Form::Move(double left, double top, double width, double height)
{
  // The size is checked and set first, so an invalid size throws before the window moves; Geometry
  // is notified twice.
  SetSize(width, height);
  Move(left, top);
}

void Form::MoveBeside(const Form& other)
{
  if (!other.HasPosition()) return;
  // Room for the two frames, which Width leaves out, and a little air.
  constexpr double kGap = 240.0;
  const double right = other.Left() + other.Width() + kGap;
  // The left candidate also keeps the gap: other at Left 1000 with this width 4000 gives leftOf
  // -3240.
  const double leftOf = other.Left() - width_ - kGap;
  double left = right;
  // Without a known screen area the window always goes to the right.
  if (const std::optional<Rect> screen = app_.services().ScreenArea()) {
    const double screenRight = screen->left + screen->width;
    const double roomRight = screenRight - right;
    const double roomLeft = leftOf - screen->left;
    // Example: screen 0 to 9600, other Left 1000 and Width 4800, this width 4000. Then right is
    // 6040 and roomRight 3560, below 4240. roomLeft is -3240, so left becomes 9600 - 4000 - 240 =
    // 5360.
    if (roomRight < width_ + kGap) {
      if (roomLeft >= 0.0) {
        left = leftOf;
      } else {
        left = roomRight >= roomLeft ? screenRight - width_ - kGap : screen->left;
      }
    }
  }
  // The window keeps the other window's top.
  Move(left, other.Top());
}

void Form::DesktopMoved(double left, double top)
{
  // Stores the desktop's position without Notify, so nothing is sent back to the binding.
  left_ = left;
  top_ = top;
  positioned_ = true;
}

void Form::SetSize(double width, double height)
{
  // The negated comparisons also reject NaN.
  if (!(width >= 0.0) || !(height >= 0.0) || !std::isfinite(width) || !std::isfinite(height))
    throw std::invalid_argument(name_ + ": a width or height must be a number of 0 or more");
  width_ = width;
  height_ = height;
  Notify(Prop::Geometry);
}

void Form::SetBackColor(Color color)
{
  backColor_ = color;
  Notify(Prop::BackColor);
}

void Form::SetFont(const FontSpec& font)
{
  if (!(font.size > 0.0) || !std::isfinite(font.size))
    throw std::invalid_argument(name_ + ": a font size must be above 0");
  font_ = font;
  Notify(Prop::Font);
}

void Form::SetFontName(std::string name)
{
  // The single-part setters go through SetFont so the size check and the notification happen in
  // one place.
  FontSpec f = font_;
  f.name = std::move(name);
  SetFont(f);
}

void Form::SetFontSize(double points)
{
  FontSpec f = font_;
  f.size = points;
  SetFont(f);
}

void Form::SetFontBold(bool bold)
{
  FontSpec f = font_;
  f.bold = bold;
  SetFont(f);
}

void Form::SetKeyPreview(bool preview)
{
  keyPreview_ = preview;
  Notify(Prop::KeyPreview);
}

bool Form::Shown() const { return loaded_ && visible_ && !app_.Ended(); }

void Form::EnsureLoaded()
{
  // An ended program never loads a form.
  if (loaded_ || app_.Ended()) return;
  // Loaded before the Load routine runs, so that the routine may show the
  // form or use its controls without loading it twice.
  loaded_ = true;
  // A form loaded again no longer counts as unloaded.
  unloaded_ = false;
  Load.Raise();
}

void Form::Show()
{
  if (app_.Ended()) return;
  EnsureLoaded();
  if (app_.Ended()) return;  // the Load routine ended the program
  // Visible is notified and the focus reset only when a hidden form appears; bringing it to the
  // front happens on every call.
  const bool wasVisible = visible_;
  visible_ = true;
  if (!wasVisible) Notify(Prop::Visible);
  app_.BringToFront(*this);
  if (!wasVisible) FocusFirst();
}

namespace {

// A control the user enters or chooses a value in.
bool IsBox(const Control& c)
{
  switch (c.Kind()) {
    // A locked text box is not a box the user enters a value in.
    case Kind::TextBox: return !static_cast<const TextBox&>(c).Locked();
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::FileListBox:
    case Kind::DirListBox:
    case Kind::DriveListBox: return true;
    default: return false;
  }
}

// The control of the lowest tab index that can take the focus and passes
// `wanted` (the earlier declared one of equal indexes), searching frames and
// pictures too.
template <class Wanted>
void FindFirst(const Container& container, Control*& best, const Wanted& wanted)
{
  for (Control* c : container.Children()) {
    // The strict comparison keeps the first control found among equal tab indexes; the container
    // itself is tested before its children.
    if (c->TakesFocus() && c->TabStop() && c->Reachable() && wanted(*c) &&
        (best == nullptr || c->TabIndex() < best->TabIndex()))
      best = c;
    // Controls inside an unreachable frame or picture are skipped.
    if (const auto* inner = dynamic_cast<const Container*>(c); inner != nullptr && c->Reachable())
      FindFirst(*inner, best, wanted);
  }
}

}  // namespace

void Form::FocusFirst()
{
  Control* first = nullptr;
  FindFirst(*this, first, IsBox);
  if (first == nullptr && defaultButton_ != nullptr && defaultButton_->Reachable() && defaultButton_->TakesFocus())
    first = defaultButton_;
  if (first == nullptr) FindFirst(*this, first, [](const Control&) { return true; });
  if (first != nullptr) MoveFocus(first);
}

void Form::Hide()
{
  if (!visible_) return;
  visible_ = false;
  // Unlike HideForEnd, Hide tells the application the window went away.
  app_.Hidden(*this);
  Notify(Prop::Visible);
}

void Form::HideForEnd()
{
  if (!visible_) return;
  visible_ = false;
  Notify(Prop::Visible);
}

void Form::ZOrder()
{
  if (visible_ && !app_.Ended()) app_.BringToFront(*this);
}

bool Form::UnloadWith(UnloadMode mode)
{
  if (!loaded_ || app_.Ended()) return false;
  bool cancel = false;
  // Either routine can set cancel through the reference.
  QueryUnload.Raise(cancel, mode);
  if (cancel || app_.Ended()) return false;
  Unload.Raise(cancel);
  if (cancel || app_.Ended()) return false;
  Hide();
  // Clearing the focus raises LostFocus on the active control before the form counts as unloaded.
  MoveFocus(nullptr);
  loaded_ = false;
  unloaded_ = true;
  return true;
}

bool Form::Close() { return UnloadWith(UnloadMode::Code); }

bool Form::UserClose()
{
  // Closing through the frame is only possible while the window is shown.
  if (!Shown()) throw std::logic_error("cannot close " + name_ + ": the window is not shown");
  bool closed = false;
  app_.RunEvent([this, &closed] {
    closed = UnloadWith(UnloadMode::ControlMenu);
    // Closing the last window of the program ends it: a program without a
    // window could only be stopped from outside.
    if (closed && app_.ZOrder().empty()) app_.End();
  });
  return closed;
}

void Form::UserKeyDown(int keyCode, int shift)
{
  if (!Shown()) throw std::logic_error("cannot press a key in " + name_ + ": the window is not shown");
  // KeyCharacter gives the key's character code; 0 means the key types nothing.
  app_.RunEvent([=, this] { DeliverKey(keyCode, shift, KeyCharacter(keyCode, shift)); });
}

void Form::SetDefaultButton(CommandButton& button)
{
  if (&button.OwnerForm() != this) throw std::invalid_argument(button.Name() + " is not a button of " + name_);
  defaultButton_ = &button;
}

void Form::SetCancelButton(CommandButton& button)
{
  if (&button.OwnerForm() != this) throw std::invalid_argument(button.Name() + " is not a button of " + name_);
  cancelButton_ = &button;
}

CommandButton* Form::ButtonForKey(int keyCode, int shift, const Control* target) const
{
  // Any shift state presses neither button.
  if (shift != 0) return nullptr;
  CommandButton* button = nullptr;
  if (keyCode == vbKeyEscape) {
    button = cancelButton_;
  } else if (keyCode == vbKeyReturn) {
    // A control with a KeyDown routine, or a command button, keeps Enter for itself.
    const bool targetKeepsEnter =
        target != nullptr && (target->KeyDown || target->Kind() == ui::Kind::CommandButton);
    if (!targetKeepsEnter) button = defaultButton_;
  }
  // An unreachable button returns null, leaving the key to the focused control.
  return button != nullptr && button->Reachable() ? button : nullptr;
}

void Form::DeliverKey(int keyCode, int shift, int ascii)
{
  // An active control that cannot be reached gets no key.
  Control* target = active_ != nullptr && active_->Reachable() ? active_ : nullptr;
  if (keyPreview_ && !app_.Ended()) KeyDown.Raise(keyCode, shift);
  // Shown is checked again because the form's KeyDown may have closed the window.
  if (CommandButton* button = ButtonForKey(keyCode, shift, target); button != nullptr && Shown()) {
    // As a click: LostFocus of the box being left stores its value first.
    Control& pressed = *button;
    pressed.SetFocus();
    // Usable is checked again because the focus events may have disabled the button.
    if (pressed.Usable()) pressed.OnUserClick();
    return;
  }
  // When the preview routine moved the focus, the old target gets no KeyDown.
  if (target != nullptr && active_ == target && !app_.Ended()) target->KeyDown.Raise(keyCode, shift);
  if (ascii == 0) return;
  if (keyPreview_ && !app_.Ended()) KeyPress.Raise(ascii);
  if (target != nullptr && !app_.Ended()) target->KeyPress.Raise(ascii);
}

void Form::MoveFocus(Control* to)
{
  if (active_ == to) return;
  Control* from = active_;
  // active_ changes before LostFocus runs, so that routine already sees the new control.
  active_ = to;
  if (WindowBinding* binding = app_.Binding()) binding->FocusChanged(*this, to);
  if (app_.Ended()) return;
  if (from != nullptr) from->LostFocus.Raise();
  // A LostFocus routine may already have moved the focus on.
  if (to != nullptr && active_ == to && !app_.Ended()) to->GotFocus.Raise();
}

void Form::ControlGone(Control* control)
{
  // Clears every pointer to the destroyed control so none is left dangling.
  if (active_ == control) active_ = nullptr;
  if (defaultButton_ == control) defaultButton_ = nullptr;
  if (cancelButton_ == control) cancelButton_ = nullptr;
  if (WindowBinding* binding = app_.Binding()) binding->ControlDestroyed(*control);
}

}  // namespace vorn::ui
