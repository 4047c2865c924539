/*
 * Keeps the shown text and settled_, the text last shown by the program or taken by the window.
 * Every change goes through ChangeText, which reports and raises Change only when the text
 * differs.
 */
#include "platform/ui/text_box.h"

#include <stdexcept>

#include "platform/ui/form.h"

namespace vorn::ui {

TextBox::TextBox(Container& parent, std::string name, Rect bounds) : Control(parent, std::move(name), bounds)
{
  SetBackColor(colors::WindowBackground);
  SetForeColor(colors::WindowText);
}

void TextBox::SetText(std::string text)
{
  // settled_ is set even when the text is unchanged, so SetText with the same text still clears
  // Edited.
  settled_ = text;
  ChangeText(std::move(text));
}

void TextBox::ChangeText(std::string text)
{
  if (text_ == text) return;
  text_ = std::move(text);
  Changed(Prop::Text);
  Raise(Change);
}

void TextBox::SetLocked(bool locked)
{
  locked_ = locked;
  Changed(Prop::Style);
}

void TextBox::SetAlignment(ui::Alignment alignment)
{
  alignment_ = alignment;
  Changed(Prop::Style);
}

void TextBox::UserType(std::string text)
{
  RequireUsable("type into");
  // The lock is checked before the event runs, so a locked box throws with the focus unmoved and
  // no Change raised.
  if (locked_) throw std::logic_error("cannot type into " + Name() + " of " + OwnerForm().Name() + ": it is locked");
  RunUserEvent([this, &text] {
    SetFocus();
    ChangeText(std::move(text));
  });
}

void TextBox::UserSetText(std::string text)
{
  RequireUsable("set the text of");
  if (locked_) throw std::logic_error("cannot set the text of " + Name() + " of " + OwnerForm().Name() + ": it is locked");
  RunUserEvent([this, &text] { ChangeText(std::move(text)); });
}

}  // namespace vorn::ui
