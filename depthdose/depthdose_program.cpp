/*
 * Sets up the depth-dose program: the application titled for the edition, the calculation module
 * on the working folder, and the two windows, each given a factory that builds it on this program.
 * Start shows the graph window, and LoadOrganData carries the module's organ data into the
 * effective-dose window's rows.
 */
#include "depthdose/depthdose_program.h"

#include "depthdose/effective_dose_window.h"
#include "depthdose/graph_window.h"
#include "text/error_texts.h"
#include "text/message_box_texts.h"

namespace vorn::pdd {

std::string ProgramTitle(Edition edition) { return std::string(DepthDoseTextsFor(edition).ProgramTitle); }

DepthDoseProgram::DepthDoseProgram(Edition edition, ui::Services& services)
    : app(services, ProgramTitle(edition)),
      edition_(edition),
      module_(std::make_unique<DepthDoseCalculation>(edition, services.WorkingFolder())),
      graphWindow([this] { return std::make_unique<pdd::GraphWindow>(*this); }),
      effectiveDoseWindow([this] { return std::make_unique<pdd::EffectiveDoseWindow>(*this); })
{
  // Errors that no handler catches are worded for this edition and its working folder.
  app.SetUntrappedErrorText([this](std::exception_ptr error) {
    return UntrappedErrorText(error, edition_, WorkingFolder());
  });
  const MessageBoxTexts& buttons = MessageBoxTextsFor(edition_);
  // Message boxes get this edition's captions, passed in the order OK, Cancel, Yes, No.
  services.SetMsgButtonCaptions({std::string(buttons.Ok), std::string(buttons.Cancel), std::string(buttons.Yes),
                                 std::string(buttons.No)});
  // The fixed text, then what failed, naming the file or the value.
  module_->OnCalcFailure = [this](const CalcFailure& failure) {
    app.MsgBox(failure.message + "\n" + failure.cause, ui::vbOKOnly);
  };
}

DepthDoseProgram::~DepthDoseProgram() = default;

void DepthDoseProgram::Start()
{
  // The graph window is shown from inside the application's event run.
  app.RunEvent([this] { graphWindow->Show(); });
}

void DepthDoseProgram::LoadOrganData()
{
  const OrganDataResult data = module_->LoadOrganData();
  // The rows are filled first, so the boxes already hold what was loaded when the message appears.
  effectiveDoseWindow->FillOrganRows(data);
  // The rows stay open to typing: the message says so.
  if (!data.message.empty()) app.MsgBox(data.message + "\n" + std::string(texts().OrganRowsByHand), ui::vbOKOnly);
}

}  // namespace vorn::pdd
