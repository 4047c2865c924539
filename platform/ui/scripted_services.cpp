/*
 * Plays desktop services back from a test's script: each call is appended to the calls log and to
 * its own record, and message boxes take their answers from a queue in order. Shell numbers
 * program starts by their position in shellCalls, which ProgramEnded and EndProgram map back to
 * the program name.
 */
#include "platform/ui/scripted_services.h"

#include "platform/ui/utf8.h"

#include "platform/errors.h"

namespace vorn::ui {

namespace {

// True only when the answer is one of the style's buttons; a button set other than the four listed
// accepts no answer, so such a box always fails.
bool AnswerFits(MsgAnswer answer, int style)
{
  switch (MsgButtons(style)) {
    case vbOKOnly: return answer == vbOK;
    case vbOKCancel: return answer == vbOK || answer == vbCancel;
    case vbYesNo: return answer == vbYes || answer == vbNo;
    case vbYesNoCancel: return answer == vbYes || answer == vbNo || answer == vbCancel;
    default: return false;
  }
}

}  // namespace

ScriptedServices::ScriptedServices(std::filesystem::path workingFolder, std::string dateText)
    : date(std::move(dateText)), workingFolder_(std::move(workingFolder))
{
}

void ScriptedServices::ExpectMsgBox(MsgAnswer answer) { script_.push_back(Expected{std::nullopt, answer}); }

void ScriptedServices::ExpectMsgBox(std::string text, MsgAnswer answer)
{
  script_.push_back(Expected{std::move(text), answer});
}

MsgAnswer ScriptedServices::MsgBox(const std::string& shown, int style, const std::string& title)
{
  // As a reader reads it: the break marks that only place its line breaks do not show.
  const std::string text = WithoutBreakMarks(shown);
  calls.push_back("MsgBox " + text);
  MsgBoxCall call{text, style, title, vbOK};
  std::string problem;
  if (script_.empty()) {
    problem = "no message box was expected";
  } else if (script_.front().text && WithoutBreakMarks(*script_.front().text) != text) {
    problem = "expected the text \"" + *script_.front().text + "\"";
  } else if (!AnswerFits(script_.front().answer, style)) {
    problem = "the scripted answer is not one of its buttons";
  }
  if (!problem.empty()) {
    // The scripted box is used up either way, so one wrong box gives one failure.
    if (!script_.empty()) script_.erase(script_.begin());
    msgBoxes.push_back(call);
    throw UnexpectedMessageBox("unexpected message box \"" + text + "\" (title \"" + title +
                               "\", style " + std::to_string(style) + "): " + problem);
  }
  call.answer = script_.front().answer;
  script_.erase(script_.begin());
  msgBoxes.push_back(call);
  return call.answer;
}

void ScriptedServices::Beep()
{
  ++beeps;
  calls.emplace_back("Beep");
}

long long ScriptedServices::Shell(const std::string& program)
{
  calls.push_back("Shell " + program);
  shellCalls.push_back(program);
  if (failingPrograms_.count(program) != 0) {
    throw FileError(program + ": program not found", FileFault::NotStarted, program);
  }
  // The number is the start's 1-based position, so the third Shell returns 3; a failed start is
  // recorded before it throws, so it still takes a number.
  const auto process = static_cast<long long>(shellCalls.size());
  if (onShell) onShell(program);
  return process;
}

bool ScriptedServices::ProgramEnded(long long process) const
{
  if (process < 1 || process > static_cast<long long>(shellCalls.size())) return false;
  // A number Shell never returned counts as not ended; otherwise the process has ended once
  // EndProgram ended it, or when its program is not in runningPrograms at the time of asking.
  return endedProcesses_.count(process) != 0 ||
         runningPrograms.count(shellCalls[static_cast<std::size_t>(process - 1)]) == 0;
}

bool ScriptedServices::EndProgram(long long process)
{
  if (process < 1 || process > static_cast<long long>(shellCalls.size())) return false;
  const std::string& program = shellCalls[static_cast<std::size_t>(process - 1)];
  calls.push_back("EndProgram " + program);
  // A stubborn program's end is still logged and answered true, but ProgramEnded keeps answering
  // false while its name is in runningPrograms.
  if (stubbornPrograms.count(program) == 0) endedProcesses_.insert(process);
  return true;
}

void ScriptedServices::DoEvents()
{
  ++doEvents;
  calls.emplace_back("DoEvents");
}

PrintReport ScriptedServices::Print(const PrintDocument& document)
{
  calls.emplace_back("Print");
  if (failPrint_) throw FileError("the document could not be printed", FileFault::PrintFailed, {});
  printed.push_back(document);
  return printReport;
}

}  // namespace vorn::ui
