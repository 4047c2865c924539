/*
 * Runs one backscatter calculation for a phantom shape in a folder and builds the texts that
 * report it. RunBackscatterProgram reads the condition and spectrum files, computes the factors
 * while a SupersessionWatch thread checks whether the condition file still holds this run's token,
 * rejects unusable results in CheckResultUsable, and only then writes the result file. Every
 * std::exception is caught and becomes a not-ok outcome carrying its message, so callers read ok
 * and message instead of catching. ConditionText and ResultText format the inputs and factors for
 * display.
 */
#include "tools/bsfprog/bsf_program.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "beam/backscatter_exchange.h"
#include "platform/errors.h"
#include "platform/files/seqfile.h"
#include "platform/format/format.h"

namespace vorn::bsf {
namespace {

// How the result file writes a factor.
constexpr const char* kFactorPattern = "0.00000";

std::string Cm(double x) { return NumberText(x) + " cm"; }

std::string Factor(const char* name, const BsfEstimate& e)
{
  // Relative uncertainty in percent, with 0 when the value is 0 so nothing is divided by zero;
  // value 1.250 and std_error 0.025 give 2.00 %.
  const double relative = e.value != 0.0 ? 100.0 * e.std_error / e.value : 0.0;
  return std::string(name) + Format(e.value, "0.000") + " \u00B1 " + Format(e.std_error, "0.000") + "  (" +
         Format(relative, "0.00") + " %)";
}

// Asks the run to stop once the main program has asked for another
// calculation, looking every kSupersessionCheck_ms until it is destroyed.
// A run without a token (started by hand) is not watched.
class SupersessionWatch {
public:
  SupersessionWatch(std::filesystem::path condition, std::string run, RunProgress& progress)
  {
    // With no thread started, the destructor's joinable check skips the join.
    if (run.empty()) return;
    thread_ = std::thread([this, condition = std::move(condition), run = std::move(run), &progress] {
      std::unique_lock lock(mutex_);
      // The predicate form returns true once stop_ is set, ending the loop; a timeout returns
      // false and triggers a check. The lock is released during the file check so the destructor
      // can set stop_ without waiting for it.
      while (!cv_.wait_for(lock, std::chrono::milliseconds(kSupersessionCheck_ms), [this] { return stop_; })) {
        lock.unlock();
        const bool superseded = ConditionSuperseded(condition, run);
        lock.lock();
        if (superseded) {
          superseded_ = true;
          // superseded_ is set before the cancel so that the catch in RunBackscatterProgram
          // already sees it when RunCancelled arrives.
          progress.RequestCancel();
          return;
        }
      }
    });
  }
  // stop_ is set under the lock before notifying, so the thread cannot miss the wake-up between
  // its predicate test and its wait.
  ~SupersessionWatch()
  {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  SupersessionWatch(const SupersessionWatch&) = delete;
  SupersessionWatch& operator=(const SupersessionWatch&) = delete;

  bool Superseded() const
  {
    const std::lock_guard lock(mutex_);
    return superseded_;
  }

private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  bool stop_ = false;
  bool superseded_ = false;
  std::thread thread_;
};

CalcError Superseded()
{
  return CalcError(std::string("the main program has asked for another calculation, or has ended (") +
                   kConditionFileName + " no longer holds this run's token): this run stopped and wrote no result");
}

}  // namespace

ProgramOutcome RunBackscatterProgram(PhantomShape shape, const std::filesystem::path& folder,
                                     const RunOptions& options, const BackscatterPhysics* physics)
{
  ProgramOutcome outcome;
  const std::filesystem::path result_path = folder / kResultFileName;
  const std::filesystem::path condition_path = folder / kConditionFileName;
  try {
    RemoveScratchFile(result_path);

    outcome.condition = ReadPhantomCondition(condition_path, shape);
    const std::string& run = outcome.condition.RunToken;
    const BeamSpectrum spectrum = ReadSpectrumExport(folder / kSpectrumFileName);
    RunProgress own_progress;
    RunOptions run_options = options;
    // A caller that passes no progress still gets cancellation, through a local progress object
    // that lives for the rest of the try block.
    if (run_options.progress == nullptr) run_options.progress = &own_progress;
    // Declared after own_progress so it is destroyed first, which joins its thread before the
    // progress it may cancel goes away.
    const SupersessionWatch watch(condition_path, run, *run_options.progress);
    std::optional<BackscatterPhysics> own;
    // The default physics is built only when none is given and lives in own until the try block
    // ends.
    if (physics == nullptr) physics = &own.emplace();
    try {
      outcome.result = ComputeBackscatter(outcome.condition, spectrum, *physics, run_options);
    } catch (const RunCancelled&) {
      // Only a cancel caused by the watch is reported as superseded; any other cancel is rethrown
      // unchanged.
      if (watch.Superseded()) throw Superseded();
      throw;
    }
    CheckResultUsable(outcome.result);
    // The last look: a result written after the main program asked for
    // another calculation would only stand in that one's way.
    if (!run.empty() && ConditionSuperseded(condition_path, run)) throw Superseded();
    // Reached only after every check has passed.
    ReplaceScratchFile(result_path, ResultFileText(outcome.result, run));
    outcome.ok = true;
  } catch (const std::exception& e) {
    outcome.ok = false;
    outcome.message = e.what();
  }
  return outcome;
}

void CheckResultUsable(const BackscatterResult& r)
{
  const std::pair<const char*, const BsfEstimate*> factors[] = {
      {"air kerma", &r.air}, {"soft-tissue dose", &r.soft}, {"skin dose", &r.skin}};
  for (const auto& [name, e] : factors) {
    if (!std::isfinite(e->value))
      throw CalcError("the backscatter factor for " + std::string(name) + " came out as " + NumberText(e->value) +
                      ", not a finite number");
  }
  // A soft-tissue factor of exactly 1 with zero error is the value the code treats as no
  // backscattered photon having been scored.
  if (r.soft.value == 1.0 && r.soft.std_error == 0.0) {
    throw CalcError("no backscattered photon reached the scoring patch of radius " + NumberText(r.patch_radius_cm) +
                    " cm around the entrance point in " + std::to_string(r.histories) +
                    " histories; run more photon histories");
  }
  for (const auto& [name, e] : factors) {
    // An uncertainty that is not finite (a single batch) fails this too.
    const double relative = e->std_error / e->value;
    // The comparison is negated so that a NaN ratio also fails. For example, value 1.5 with
    // std_error 0.03 gives 0.02.
    if (!(relative <= kMostRelativeUncertainty)) {
      throw CalcError("the backscatter factor for " + std::string(name) + ", " + Format(e->value, "0.000") +
                      " \u00B1 " + Format(e->std_error, "0.000") + ", is uncertain by " + Format(100.0 * relative, "0.0") +
                      " %, more than the " + NumberText(100.0 * kMostRelativeUncertainty) +
                      " % a result may have; run more photon histories");
    }
  }
  // The main program takes no other factors; a certain one outside them is
  // no body's.
  for (const auto& [name, e] : factors) {
    // The range is checked on the value after rounding to the five decimals the result file gets,
    // so the check sees exactly what is written.
    const double written = Val(Format(e->value, kFactorPattern));
    if (!BackscatterFactorInRange(written)) {
      throw CalcError("the backscatter factor for " + std::string(name) + " came out as " + NumberText(written) +
                      ", outside the " + NumberText(kLeastBackscatterFactor) + " to " +
                      NumberText(kMostBackscatterFactor) + " that a body's backscatter factor lies in");
    }
  }
}

std::string ResultFileText(const BackscatterResult& r, std::string_view run)
{
  // Air kerma, soft tissue and skin, in that order, on CRLF-ended lines, followed by the run token
  // only when there is one.
  std::string text = Format(r.air.value, kFactorPattern) + "\r\n" + Format(r.soft.value, kFactorPattern) + "\r\n" +
                     Format(r.skin.value, kFactorPattern) + "\r\n";
  if (!run.empty()) text += std::string(run) + "\r\n";
  return text;
}

std::string ConditionText(const PhantomCondition& c)
{
  std::string shape;
  switch (c.Shape) {
    case PhantomShape::Cylinder: shape = "Cylinder, radius " + Cm(c.CylinderRadius); break;
    case PhantomShape::EllipticCylinder:
      shape = "Elliptic cylinder, semi-axes " + Cm(c.EllipseHRadius) + " across, " + Cm(c.EllipseVRadius) + " deep";
      break;
    case PhantomShape::Racetrack:
      shape = "Racetrack, a = " + Cm(c.RacetrackA) + ", b = " + Cm(c.RacetrackB) + ", L = " + Cm(c.RacetrackL);
      break;
  }
  return shape + "; thickness " + Cm(c.ObjectThickness) + "; FSD " + Cm(c.FSD) + ", FFD " + Cm(c.FFD) +
         "; field " + NumberText(c.SideText11) + " x " + NumberText(c.SideText10) + " cm at FFD; " +
         std::to_string(c.McHistories) + " histories";
}

std::string ResultText(const BackscatterResult& r)
{
  // The labels are padded to the same width so that the values line up in a monospaced font.
  return Factor("BSF, air kerma:        ", r.air) + "\n" + Factor("BSF, soft-tissue dose: ", r.soft) + "\n" +
         Factor("BSF, skin dose:        ", r.skin) + "\n" + std::to_string(r.histories) + " histories in " +
         Format(r.seconds, "0.0") + " s on " + std::to_string(r.threads) + " threads (" + "\u00B1 one standard uncertainty)";
}

}  // namespace vorn::bsf
