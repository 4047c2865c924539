// What assistive tools see of the windows beyond Qt's own widgets: a form's
// window as a frame (a program's window) or a dialog (a form with a button
// for Enter or Escape), and a picture box as what it stands for: a drawing,
// a button, or the table it draws, row by row with its column headings and
// its cells' texts as drawn.
#pragma once

#include <QComboBox>

namespace vorn::qt {

// Installs the interfaces once per program (the windows call it).
void InstallAccessibility();

// A combo box of a form. On Linux Qt names a combo box by its current text;
// this one answers with the name of its box, and its text as its value.
class NamedComboBox final : public QComboBox {
public:
  using QComboBox::QComboBox;
};

}  // namespace vorn::qt
