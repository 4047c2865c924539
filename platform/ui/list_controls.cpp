/*
 * Implements the item list shared by list controls: a vector of texts and a selected index kept in
 * step through inserts and removals, each change reported with Changed. Selecting from code runs
 * SelectionChanged and Click, while SelectQuietly does neither. ComboBox keeps a text that follows
 * the selection, and the selection follows a text that is set. The user methods check usability
 * first, then act inside RunUserEvent.
 */
#include "platform/ui/list_controls.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/form.h"

namespace vorn::ui {

// ---------------------------------------------------------------- ItemListControl

ItemListControl::ItemListControl(Container& parent, std::string name, Rect bounds)
    : Control(parent, std::move(name), bounds)
{
  SetBackColor(colors::WindowBackground);
  SetForeColor(colors::WindowText);
}

void ItemListControl::RequireIndex(int index, int last) const
{
  if (index < 0 || index > last)
    throw std::out_of_range(Name() + ": no list item " + std::to_string(index) + " (the list holds " +
                            std::to_string(items_.size()) + ")");
}

void ItemListControl::AddItem(std::string item, int index)
{
  // -1 appends; ListCount itself is also a valid insert position.
  if (index == -1) index = ListCount();
  RequireIndex(index, ListCount());
  items_.insert(items_.begin() + index, std::move(item));
  Changed(Prop::List);
  // The selection moves with its item: selected 2, inserting at 1 or 2 makes it 3, inserting at 3
  // leaves it.
  if (listIndex_ >= index) {
    ++listIndex_;
    Changed(Prop::ListIndex);
  }
}

void ItemListControl::RemoveItem(int index)
{
  RequireIndex(index, ListCount() - 1);
  items_.erase(items_.begin() + index);
  Changed(Prop::List);
  // Removing an item before the selection shifts it down; removing the selected item clears it.
  if (listIndex_ == index) {
    listIndex_ = -1;
    Changed(Prop::ListIndex);
  } else if (listIndex_ > index) {
    --listIndex_;
    Changed(Prop::ListIndex);
  }
}

void ItemListControl::Clear()
{
  items_.clear();
  listIndex_ = -1;
  Changed(Prop::List);
  Changed(Prop::ListIndex);
  // Runs after the notifications, so a combo box empties its text last.
  ListCleared();
}

void ItemListControl::ReplaceItems(std::vector<std::string> items)
{
  items_ = std::move(items);
  // Unlike Clear, this calls neither ListCleared nor SelectionChanged.
  listIndex_ = -1;
  Changed(Prop::List);
  Changed(Prop::ListIndex);
}

void ItemListControl::SelectQuietly(int index)
{
  if (listIndex_ == index) return;
  listIndex_ = index;
  Changed(Prop::ListIndex);
}

std::string ItemListControl::List(int index) const
{
  // Any out-of-range index, -1 included, gives an empty text, so ListBox::Text works with nothing
  // selected.
  if (index < 0 || index >= ListCount()) return {};
  return items_[static_cast<std::size_t>(index)];
}

void ItemListControl::SetListIndex(int index)
{
  // -1 skips the range check.
  if (index != -1) RequireIndex(index, ListCount() - 1);
  if (listIndex_ != index) {
    listIndex_ = index;
    Changed(Prop::ListIndex);
  }
  // SelectionChanged runs, and Click runs for an item, even when the index did not change.
  SelectionChanged();
  if (index >= 0) Raise(Click);
}

void ItemListControl::UserChoose(int index)
{
  RequireUsable("choose from");
  RequireIndex(index, ListCount() - 1);
  RunUserEvent([this, index] {
    SetFocus();
    // Usable is checked again because the focus events may have disabled the control.
    if (Usable()) SetListIndex(index);
  });
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Container& parent, std::string name, Rect bounds, ComboStyle style)
    : ItemListControl(parent, std::move(name), bounds), style_(style)
{
}

void ComboBox::StoreText(std::string text)
{
  // An equal text raises no Change.
  if (text_ == text) return;
  text_ = std::move(text);
  Changed(Prop::Text);
  Raise(Change);
}

void ComboBox::SetText(std::string text)
{
  const auto& items = Items();
  const auto found = std::find(items.begin(), items.end(), text);
  // Throws before the selection or text changes.
  if (style_ == ComboStyle::DropdownList && found == items.end())
    throw std::invalid_argument(Name() + ": \"" + text + "\" is not an item of the list");
  // Takes the first equal item: with {"a","b","a"}, "a" selects 0.
  const int index = found == items.end() ? -1 : static_cast<int>(found - items.begin());
  // The selection follows the text quietly: only a choice from the list is a click.
  SelectQuietly(index);
  // The selection is set before the text, so the Change routine sees the matching ListIndex.
  StoreText(std::move(text));
}

void ComboBox::SelectionChanged()
{
  if (ListIndex() >= 0) {
    StoreText(List(ListIndex()));
  } else if (style_ == ComboStyle::DropdownList) {
    StoreText({});
  }
}

void ComboBox::UserType(std::string text)
{
  RequireUsable("type into");
  if (style_ == ComboStyle::DropdownList)
    throw std::logic_error("cannot type into " + Name() + ": it only offers its list");
  RunUserEvent([this, &text] {
    SetFocus();
    if (Usable()) SetText(std::move(text));
  });
}

void ComboBox::UserSetText(std::string text)
{
  RequireUsable("set the text of");
  if (style_ == ComboStyle::DropdownList)
    throw std::logic_error("cannot set the text of " + Name() + ": it only offers its list");
  // Unlike UserType, the focus is not moved.
  RunUserEvent([this, &text] { SetText(std::move(text)); });
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Container& parent, std::string name, Rect bounds) : ItemListControl(parent, std::move(name), bounds)
{
}

}  // namespace vorn::ui
