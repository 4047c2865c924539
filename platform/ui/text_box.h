// An input box.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace vorn::ui {

class TextBox final : public Control {
public:
  TextBox(Container& parent, std::string name, Rect bounds = {});

  ui::Kind Kind() const override { return ui::Kind::TextBox; }
  bool TakesFocus() const override { return true; }

  const std::string& Text() const { return text_; }
  // The program shows a text (a value it holds, or an empty box). Raises
  // Change when the text differs from before.
  void SetText(std::string text);
  // Whether the text differs from what the program last showed or took from
  // the box (Taken): the user changed it, however (keys, paste, an assistive
  // tool). A window that keeps a value behind the box reads it then; a text
  // still as shown keeps the value's every digit.
  bool Edited() const { return text_ != settled_; }
  // The window has taken the box's text as its value.
  void Taken() { settled_ = text_; }
  // A locked box shows its text but the user cannot edit it.
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);
  ui::Alignment Alignment() const { return alignment_; }
  void SetAlignment(ui::Alignment alignment);

  Event<> Change;

  // The user edits the box so that it holds this text: the focus moves here,
  // then the text changes (Change).
  void UserType(std::string text);
  // An assistive tool (an on-screen keyboard, dictation) sets the text: it
  // changes as typing would change it, but the focus stays where it is.
  void UserSetText(std::string text);

private:
  void ChangeText(std::string text);

  std::string text_;
  std::string settled_;
  bool locked_ = false;
  ui::Alignment alignment_ = ui::Alignment::Left;
};

}  // namespace vorn::ui
