/*
 * Drawing calls write into items_ through StartDrawing, and each finished drawing, Cls, scale
 * change or property set reports itself through Changed with the property it touched, so a binding
 * can repaint the picture from Items.
 */
#include "platform/ui/picture_box.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace vorn::ui {

namespace {
constexpr double kBorderTwips = 2.0 * kTwipsPerPixel;  // the sunken border, each side
}

PictureBox::PictureBox(ui::Container& parent, std::string name, Rect bounds)
    : Control(parent, std::move(name), bounds), Canvas(ScaleUnit::Twips)
{
}

void PictureBox::Cls()
{
  items_.clear();
  MoveCurrentPoint(0.0, 0.0);
  Changed(Prop::Drawing);
}

void PictureBox::SetBorderStyle(ui::BorderStyle border)
{
  border_ = border;
  Changed(Prop::Style);
}

Size PictureBox::DrawingAreaTwips() const
{
  const UserScale outer = Parent().ChildScale();
  // The outer size is in the parent's scale, not the picture's own; a FixedSingle border takes
  // kBorderTwips off both sides, and max keeps a box smaller than its border at 0.
  const double inset = border_ == ui::BorderStyle::FixedSingle ? 2.0 * kBorderTwips : 0.0;
  return {std::max(0.0, Width() * outer.TwipsPerUnitX() - inset),
          std::max(0.0, Height() * outer.TwipsPerUnitY() - inset)};
}

void PictureBox::SetRole(ui::PictureRole role)
{
  role_ = role;
  Changed(Prop::Name);
}

void PictureBox::SetLastBandName(std::string name)
{
  lastBandName_ = std::move(name);
  Changed(Prop::Name);
}

const FontMetrics& PictureBox::Metrics() const { return OwnerForm().App().services().Metrics(); }

}  // namespace vorn::ui
