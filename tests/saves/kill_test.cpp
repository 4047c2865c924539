// A save killed at any point leaves its file whole, old or new, for every
// file the main program and the backscatter programs write (the depth-dose
// program's are in tests/depthdose).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "beam/curved_surface.h"
#include "beam/output_data.h"
#include "beam/x_spctl_export.h"
#include "mainwin/handover.h"
#include "mainwin/site_list_file.h"
#include "mainwin/user_name_file.h"
#include "platform/files/seqfile.h"
#include "results/result_csv.h"
#include "tests/files/temp_folder.h"
#include "tests/results/sample_rows.h"
#include "tests/support/kill_during_save.h"
#include "tools/bsfprog/bsf_program.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using KilledSave = vorn::testing::TempFolder;

// Each entry pairs a file name with a save that writes version v (0 or 1) of that file to the
// given path; the test relies on the two versions coming out different.
struct Writer {
  const char* file;
  std::function<void(const fs::path& file, int version)> save;
};

std::vector<Writer> Writers()
{
  std::vector<Writer> writers;
  // Both the comment text and the table values depend on v: at k = 1 a column holds 1e-5 for v = 0
  // and 2e-5 for v = 1.
  writers.push_back({"vorn_default.op", [](const fs::path& file, int v) {
                       OutputTableArray table;
                       OutputFilterArray al{0, 2.5, 2.5, 2.5}, cu{};
                       for (int k = 1; k <= kOutputPoints; ++k) {
                         table(1, k) = 30.0 + 10 * k;
                         for (int t = 2; t <= 4; ++t) table(t, k) = (v + 1) * 1e-5 * k;
                       }
                       WriteOutputDataFile(file, v == 0 ? "old comment" : "new comment", table, al, cu);
                     }});
  writers.push_back({"results.csv", [](const fs::path& file, int v) {
                       const results::ResultTable table = results::testing::ThreeRowTable();
                       results::SaveResultTableCsv(file, table, 33.97, v == 0 ? "old" : "new", Edition::Japanese);
                     }});
  writers.push_back({"Primary.dat", [](const fs::path& file, int v) {
                       RawTextFile kept;
                       // The 31 kept lines are the same in both versions, so only the name tells
                       // them apart.
                       for (int i = 1; i <= 31; ++i) kept.lines.push_back({std::string(200, 'd'), "\r\n"});
                       mainwin::WriteUserNameFile(file, kept, v == 0 ? "old name" : "new name");
                     }});
  writers.push_back({"撮影部位.txt", [](const fs::path& file, int v) {
                       RawTextFile list;
                       // The list has 30 - v lines, so version 0 has 30 lines and version 1 has
                       // 29.
                       for (int i = 0; i < 30 - v; ++i) list.lines.push_back({"site " + std::to_string(i), "\r\n"});
                       mainwin::WriteSiteListFile(file, list);
                     }});
  writers.push_back({"Vorn2PDD.dat", [](const fs::path& file, int v) {
                       mainwin::PddHandoverRecord record;
                       // The voltage is 70 for v = 0 and 80 for v = 1; the spectrum and site name
                       // do not change with v.
                       record.TubeVoltage = 70.0 + 10 * v;
                       for (int i = 1; i <= kLastBin; ++i) record.Spectrum[i] = 1e-3 * i;
                       record.SiteName = "Abdomen-F";
                       ReplaceScratchFile(file, mainwin::PddHandoverText(record));
                     }});
  writers.push_back({"joken.txt", [](const fs::path& file, int v) {
                       PhantomGeometry phantom;
                       phantom.PhantomModel = 1;
                       // The radius is 10 or 11; every other condition value stays fixed.
                       phantom.CylinderRadius = 10.0 + v;
                       phantom.McHistories = 50000000;
                       std::string condition;
                       for (const std::string& line : PhantomConditionLines(phantom, {80, 100, 20, 30, 20})) {
                         condition += line + "\r\n";
                       }
                       ReplaceScratchFile(file, condition);
                     }});
  writers.push_back({"X_SPCTL.dat", [](const fs::path& file, int v) {
                       EnergyBinArray spectrum{};
                       // Every bin holds (v + 1) * 1e-3, so 0.001 for version 0 and 0.002 for
                       // version 1.
                       for (int i = 1; i <= kLastBin; ++i) spectrum[i] = (v + 1) * 1e-3;
                       WriteSpectrumExport(file, spectrum);
                     }});
  writers.push_back({"resultBSF.txt", [](const fs::path& file, int v) {
                       bsf::BackscatterResult result;
                       // Air goes from 1.3 to 1.4; soft and skin stay the same in both versions.
                       result.air.value = 1.3 + 0.1 * v;
                       result.soft.value = 1.35;
                       result.skin.value = 1.34;
                       ReplaceScratchFile(file, bsf::ResultFileText(result));
                     }});
  return writers;
}

TEST_F(KilledSave, EveryWriterLeavesTheOldOrTheNewFile)
{
  for (const Writer& writer : Writers()) {
    // Any failure inside this iteration is reported with the writer's file name.
    SCOPED_TRACE(writer.file);
    const fs::path file = folder_ / writer.file;
    std::array<std::string, 2> versions;
    // Version 1 is written first and version 0 last, so the file holds version 0 when the kill
    // check begins.
    for (int v = 1; v >= 0; --v) {
      writer.save(file, v);
      // The exact bytes of each version are kept as the two allowed outcomes of a killed save.
      versions[v] = Slurp(file);
    }
    // If two versions are identical, a surviving file could not show which one it is. Being an
    // ASSERT, this ends the whole test, so the writers after it go unchecked.
    ASSERT_NE(versions[0], versions[1]);
    // The lambda captures writer and file by reference; they stay alive for the whole call.
    vorn::testing::ExpectSavesSurviveKills(file, [&](int v) { writer.save(file, v); }, versions);
  }
}

}  // namespace
}  // namespace vorn
