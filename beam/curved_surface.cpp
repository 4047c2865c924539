#include "beam/curved_surface.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "beam/backscatter_exchange.h"
#include "beam/beam_calculation.h"
#include "platform/errors.h"
#include "platform/files/seqfile.h"
#include "platform/format/format.h"
#include "text/beam_texts.h"
#include "text/depthdose_texts.h"
#include "text/error_texts.h"

namespace vorn {
namespace {

std::string Trimmed(std::string_view s)
{
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

std::string_view BackscatterProgramName(int phantomModel)
{
  switch (phantomModel) {
    case kCylinderModel: return "Tubrin.exe";
    case kEllipticCylinderModel: return "Ovalis.exe";
    case kRacetrackModel: return "Lapmoor.exe";
    default: return {};
  }
}

std::vector<std::string> PhantomConditionLines(const PhantomGeometry& phantom, const CurvedSurfaceBeam& beam)
{
  std::vector<double> numbers;
  switch (phantom.PhantomModel) {
    case kCylinderModel: numbers = {phantom.CylinderRadius}; break;
    case kEllipticCylinderModel: numbers = {phantom.EllipseHRadius, phantom.EllipseVRadius}; break;
    case kRacetrackModel: numbers = {phantom.RacetrackA, phantom.RacetrackB, phantom.RacetrackL}; break;
    default: return {};
  }
  numbers.insert(numbers.end(), {beam.ObjectThickness, beam.FSD, beam.FFD, beam.ShortSide, beam.LongSide});
  std::vector<std::string> lines;
  for (const double x : numbers) lines.push_back(Format(x, "000.0"));
  lines.push_back(Format(static_cast<double>(phantom.McHistories), "00000000000"));
  return lines;
}

BackscatterFactors ReadBackscatterResult(const std::filesystem::path& path)
{
  return ReadBackscatterResultFile(path).factors;
}

BackscatterResultFile ReadBackscatterResultFile(const std::filesystem::path& path)
{
  SeqReader in(path);
  BackscatterResultFile file;
  file.factors.BsfAir = in.ReadNumber();
  file.factors.BsfSoft = in.ReadNumber();
  file.factors.BsfSkin = in.ReadNumber();
  if (!in.Eof()) file.run = Trimmed(in.ReadLine());
  return file;
}

std::string NewRunToken()
{
  std::random_device source;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::uint64_t x = (static_cast<std::uint64_t>(source()) << 32) ^ source();
  x ^= static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string token = "R";
  for (int k = 0; k < 16; ++k) {
    token += kDigits[x >> 60];
    x <<= 4;
  }
  return token;
}

bool IsMainRunToken(std::string_view text)
{
  if (text.size() != 17 || text[0] != 'R') return false;
  return text.find_first_not_of("0123456789ABCDEF", 1) == std::string_view::npos;
}

namespace {

// Whose result a file is, by its last line.
enum class ResultOrigin { ThisRun, OtherRun, NoRun };

// What the procedure needs to tell the user about the result file.
struct ResultReading {
  const std::filesystem::path& file;
  const std::string& run;
  Edition edition;
  const std::filesystem::path& folder;
  WindowPort& windows;

  [[noreturn]] void Refuse(const std::string& told, const std::string& why) const
  {
    windows.ShowMessage(told, MsgIcon::Warning, MsgTitle::ProgramTitle);
    throw BackscatterNotTaken(FilePlaceText(file, 0) + ": " + why);
  }

  ResultOrigin Origin() const
  {
    try {
      std::vector<std::string> lines = ReadAllLines(file);
      while (!lines.empty() && Trimmed(lines.back()).empty()) lines.pop_back();
      const std::string last = lines.empty() ? std::string() : Trimmed(lines.back());
      if (last == run) return ResultOrigin::ThisRun;
      return IsMainRunToken(last) ? ResultOrigin::OtherRun : ResultOrigin::NoRun;
    } catch (const Error&) {
      return ResultOrigin::OtherRun;  // gone again: nothing of this run's
    }
  }

  // The factors once this run's program has written them; none while the
  // file is missing or holds another calculation's result. A file without a
  // run token is this run's too: any earlier program was ended and its file
  // removed before this one started, and a program written only to the
  // three factors writes no token. This run's file with a factor that is not
  // a number or not one of a body is refused; one without a token only once
  // its program has ended (it may be writing the file yet).
  std::optional<BackscatterFactors> Take(bool programEnded) const
  {
    BackscatterResultFile read;
    try {
      read = ReadBackscatterResultFile(file);
    } catch (const FileError&) {
      return std::nullopt;
    } catch (const DataError& e) {
      const ResultOrigin origin = Origin();
      if (origin == ResultOrigin::ThisRun || (origin == ResultOrigin::NoRun && programEnded)) {
        Refuse(ErrorText(e, edition, folder), e.what());
      }
      return std::nullopt;
    }
    if (IsMainRunToken(read.run) && read.run != run) return std::nullopt;
    const BeamTexts& texts = BeamTextsFor(edition);
    const double factors[3] = {read.factors.BsfAir, read.factors.BsfSoft, read.factors.BsfSkin};
    for (int k = 0; k < 3; ++k) {
      if (BackscatterFactorInRange(factors[k])) continue;
      const std::string least = NumberText(kLeastBackscatterFactor), most = NumberText(kMostBackscatterFactor);
      Refuse(FillIn(texts.CurvedSurfaceFactorRefused, {FileNameForUser(file, folder), texts.CurvedSurfaceFactorNames[k],
                                                        NumberText(factors[k]), least, most}),
             "factor " + std::to_string(k + 1) + " is " + NumberText(factors[k]) + ", not between " + least + " and " +
                 most);
    }
    return read.factors;
  }
};

}  // namespace

// The outside program for the shape computes the backscatter factors; the
// user says when it has finished. Its window and ours do not meet otherwise.
void BeamCalculation::CalcCurvedSurfaceBsf()
{
  ExposureCondition& c = Condition;
  c.FSD = Val(windows_.MainBoxText(MainBox::Fsd));
  c.FFD = Val(windows_.MainBoxText(MainBox::Ffd));
  const CurvedSurfaceBeam beam{.FSD = c.FSD,
                               .FFD = c.FFD,
                               .ShortSide = Val(windows_.MainBoxText(MainBox::FieldShortSide)),
                               .LongSide = Val(windows_.MainBoxText(MainBox::FieldLongSide)),
                               .ObjectThickness = c.ObjectThickness};

  const std::string_view program = BackscatterProgramName(Phantom.PhantomModel);
  if (program.empty()) {
    // No program computes this shape, so no result can be this calculation's.
    throw CalcError("phantom model " + std::to_string(Phantom.PhantomModel) + " has no backscatter program");
  }
  EndEarlierBackscatterProgram();
  const std::filesystem::path result = working_folder_ / kBackscatterResultFileName;
  RemoveScratchFile(result);
  // The run token ties the result to this calculation: a program still
  // running for an earlier one sees the new token and stops, and a result it
  // wrote all the same is never taken for this one.
  const std::string run = NewRunToken();
  std::string condition;
  for (const std::string& line : PhantomConditionLines(Phantom, beam)) condition += line + "\r\n";
  condition += run + "\r\n";
  // A backscatter program still starting may read it at any moment.
  ReplaceScratchFile(working_folder_ / kPhantomConditionFileName, condition);
  windows_.DoEvents();
  const long long process = windows_.StartProgram(program);
  backscatter_process_ = process;
  backscatter_program_ = program;

  const BeamTexts& texts = BeamTextsFor(edition_);
  windows_.ShowMessage(texts.CurvedSurfaceWait, MsgIcon::Warning, MsgTitle::ProgramTitle);
  const ResultReading reading{result, run, edition_, working_folder_, windows_};
  std::optional<BackscatterFactors> f = reading.Take(false);
  while (!f) {
    if (windows_.ProgramEnded(process)) {
      // It may have written its result just before it ended.
      f = reading.Take(true);
      if (f) break;
      windows_.ShowMessage(texts.CurvedSurfaceEndedWithoutResult, MsgIcon::Warning, MsgTitle::ProgramTitle);
      throw BackscatterNotTaken(std::string(program) + " ended without writing the result of this calculation");
    }
    if (!windows_.AskOkCancel(texts.CurvedSurfaceNotFinished, MsgIcon::Warning, MsgTitle::ProgramTitle)) {
      throw BackscatterNotTaken("the calculation was given up before " + std::string(program) +
                                " had written its result");
    }
    f = reading.Take(false);
  }
  Result.BsfAir = f->BsfAir;
  Result.BsfSoft = f->BsfSoft;
  Result.BsfSkin = f->BsfSkin;
}

void BeamCalculation::EndEarlierBackscatterProgram()
{
  const long long earlier = backscatter_process_;
  if (earlier == 0) return;
  if (!windows_.ProgramEnded(earlier)) {
    windows_.EndProgram(earlier);
    // A program ends within moments of being asked; one that does not may
    // still write a result that this calculation could not tell from its own.
    constexpr int kChecks = 40;
    constexpr auto kPause = std::chrono::milliseconds(50);
    for (int k = 0; k < kChecks && !windows_.ProgramEnded(earlier); ++k) {
      windows_.DoEvents();
      std::this_thread::sleep_for(kPause);
    }
    if (!windows_.ProgramEnded(earlier)) {
      const BeamTexts& texts = BeamTextsFor(edition_);
      windows_.ShowMessage(FillIn(texts.CurvedSurfaceEarlierStillRunning, {backscatter_program_}), MsgIcon::Warning,
                           MsgTitle::ProgramTitle);
      throw BackscatterNotTaken(backscatter_program_ + " of an earlier calculation is still running");
    }
  }
  backscatter_process_ = 0;
}

}  // namespace vorn
