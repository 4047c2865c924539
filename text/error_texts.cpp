/*
 * Turns a caught failure into the text a user reads, in the words of the chosen edition. ErrorText
 * is the core: it picks out running out of memory, then the program's Error with a file fault,
 * names that file by FileNameForUser, adds a line number when there is one, and appends the reason
 * that Reason picks from the edition's table. FileCauseLine makes that text the second line of a
 * message and, for a refused write, may add a third line naming the folder. UntrappedErrorText
 * puts a fixed first line above the same text. Both tables are constant and live as long as the
 * program.
 */
#include "text/error_texts.h"

#include <fcntl.h>
#include <unistd.h>

#include <new>

#include "platform/errors.h"

namespace vorn {
namespace {

constexpr ErrorTexts kJapanese{
    .NotFound = "ファイルが見つかりません",
    .Denied = "アクセスが許可されていません",
    .IsFolder = "ファイルではなくフォルダです",
    .DiskFull = "ディスクに空きがありません",
    .TooLarge = "この種類のファイルとしては大きすぎます",
    .ReadFailed = "読み込めません",
    .WriteFailed = "書き込めません",
    .PastEnd = "データが途中で終わっています",
    .NotANumberBefore = "数値の位置に「",
    .NotANumberAfter = "」があります",
    .NotFiniteBefore = "「",
    .NotFiniteAfter = "」は扱える範囲を超えた数値です",
    .Malformed = "内容がこのファイルの形式に合っていません",
    .NotStarted = "プログラムを起動できません",
    .PrintFailed = "印刷できません",
    .BadName = "ファイル名に「/」は使えません",
    .NotRegular = "通常のファイルではありません（パイプまたはデバイスです）",
    .WriteProtected = "書き込み禁止のファイルです。ファイルはそのままです",
    .OtherOwner = "ほかのユーザーのファイルです。ファイルはそのままです",
    .ReadOnlyMedium = "読み取り専用のファイルシステムです",
    .KeptByOwnerBefore = "ユーザー「",
    .KeptByOwnerAfter = "」の\u200Bファイルで、このフォルダでは\u200Bその持ち主しか\u200B置き換えも\u200B削除も\u200Bできません。ファイルは\u200Bそのままです",
    .OutOfMemory = "メモリが足りません",
    .LineBefore = "（",
    .LineAfter = " 行目）",
    .Separator = "：",
    .StepNotFinished = "この操作を完了できませんでした。データはそのままで、続けて使えます。",
    .UnknownError = "原因のわからないエラーです",
    .FolderNotWritable = "フォルダ %1 には\u200B書き込めません。",
};

// Malformed is empty here, so Reason shows the reader's own English description for that fault
// instead of a table text.
constexpr ErrorTexts kEnglish{
    .NotFound = "file not found",
    .Denied = "access denied",
    .IsFolder = "this is a folder, not a file",
    .DiskFull = "the disk is full",
    .TooLarge = "too large for a file of this kind",
    .ReadFailed = "the file cannot be read",
    .WriteFailed = "the file cannot be written",
    .PastEnd = "the file ends before all its data",
    .NotANumberBefore = "\"",
    .NotANumberAfter = "\" stands where a number belongs",
    .NotFiniteBefore = "\"",
    .NotFiniteAfter = "\" is beyond the range of numbers",
    .Malformed = "",
    .NotStarted = "the program cannot be started",
    .PrintFailed = "the document cannot be printed",
    .BadName = "a file name cannot hold \"/\"",
    .NotRegular = "this is not an ordinary file (a pipe or a device)",
    .WriteProtected = "the file is write-protected; it is left as it was",
    .OtherOwner = "the file belongs to another user; it is left as it was",
    .ReadOnlyMedium = "read-only file system",
    .KeptByOwnerBefore = "the file belongs to ",
    .KeptByOwnerAfter = ", and in this folder only its owner may replace or remove it; it is left as it was",
    .OutOfMemory = "Not enough memory",
    .LineBefore = ", line ",
    .LineAfter = "",
    .Separator = ": ",
    .StepNotFinished = "This step could not be finished. The data are as they were, and the program goes on.",
    .UnknownError = "An error of unknown cause",
    .FolderNotWritable = "The folder %1 cannot be written.",
};

// Maps the error's fault to the edition's reason text. Three faults wrap the error's detail
// between a before and an after text: a NotANumber error whose detail is "2,5" gives "\"2,5\"
// stands where a number belongs" in English.
std::string Reason(const Error& e, const ErrorTexts& t)
{
  auto around = [&](std::string_view before, std::string_view after) {
    return std::string(before) + e.detail() + std::string(after);
  };
  switch (e.fault()) {
    case FileFault::NotFound: return std::string(t.NotFound);
    case FileFault::Denied: return std::string(t.Denied);
    case FileFault::IsFolder: return std::string(t.IsFolder);
    case FileFault::DiskFull: return std::string(t.DiskFull);
    case FileFault::TooLarge: return std::string(t.TooLarge);
    case FileFault::ReadFailed: return std::string(t.ReadFailed);
    case FileFault::WriteFailed: return std::string(t.WriteFailed);
    case FileFault::PastEnd: return std::string(t.PastEnd);
    case FileFault::NotANumber: return around(t.NotANumberBefore, t.NotANumberAfter);
    case FileFault::NotFinite: return around(t.NotFiniteBefore, t.NotFiniteAfter);
    // An empty table text means the reader's detail is already in this edition's language.
    case FileFault::Malformed: return t.Malformed.empty() ? e.detail() : std::string(t.Malformed);
    case FileFault::NotStarted: return std::string(t.NotStarted);
    case FileFault::PrintFailed: return std::string(t.PrintFailed);
    case FileFault::BadName: return std::string(t.BadName);
    case FileFault::NotRegular: return std::string(t.NotRegular);
    case FileFault::WriteProtected: return std::string(t.WriteProtected);
    case FileFault::OtherOwner: return std::string(t.OtherOwner);
    case FileFault::ReadOnlyMedium: return std::string(t.ReadOnlyMedium);
    case FileFault::KeptByOwner: return around(t.KeptByOwnerBefore, t.KeptByOwnerAfter);
    case FileFault::None: break;
  }
  // Reached for FileFault::None and any fault the switch does not list; the error's own message is
  // shown then.
  return e.what();
}

}  // namespace

const ErrorTexts& ErrorTextsFor(Edition edition)
{
  return edition == Edition::Japanese ? kJapanese : kEnglish;
}

std::string FileNameForUser(const std::filesystem::path& file, const std::filesystem::path& workingFolder)
{
  // The path is worked out by lexical steps only: nothing on disk is read, and links are not
  // followed. With the folder "/w", the file "/w/PDS-data/50.dat" gives "PDS-data/50.dat";
  // "/x/a.dat" gives "../x/a.dat", which leaves the folder.
  const std::filesystem::path inside = file.lexically_normal().lexically_relative(workingFolder.lexically_normal());
  // An empty result (no relative path can be formed), a path starting with "..", or "." (the
  // folder itself) all count as outside, and only the file name is shown.
  const bool within = !inside.empty() && *inside.begin() != ".." && inside != ".";
  return within ? inside.generic_string() : file.filename().string();
}

std::string ErrorText(const std::exception& error, Edition edition, const std::filesystem::path& workingFolder)
{
  const ErrorTexts& t = ErrorTextsFor(edition);
  // Checked first: a failed allocation carries no file, and its own what() text is not in the
  // edition's words.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return std::string(t.OutOfMemory);
  const auto* e = dynamic_cast<const Error*>(&error);
  // Any other exception, or an Error that names no fault, shows its own message unchanged.
  if (e == nullptr || e->fault() == FileFault::None) return error.what();
  // With no file there is nothing to name, so the reason stands alone without a separator.
  if (e->file().empty()) return Reason(*e, t);
  // A name the user typed is shown as typed.
  std::string text = e->fault() == FileFault::BadName ? e->file().string() : FileNameForUser(e->file(), workingFolder);
  if (e->line() > 0) {
    text += t.LineBefore;
    text += std::to_string(e->line());
    text += t.LineAfter;
  }
  text += t.Separator;
  return text + Reason(*e, t);
}

std::string FileCauseLine(const std::exception& error, Edition edition, const std::filesystem::path& workingFolder)
{
  const auto* e = dynamic_cast<const Error*>(&error);
  // Returns an empty string whenever ErrorText would not name a file, so a caller can append the
  // result to its first line in every case.
  if (e == nullptr || e->fault() == FileFault::None || e->file().empty()) return {};
  // Appended rather than "\n" + text: g++ 12 at -O3 takes the latter for an
  // overlapping copy (-Wrestrict) and stops the Release build.
  std::string line = "\n";
  line += ErrorText(error, edition, workingFolder);
  if (e->fault() == FileFault::Denied) {
    const std::filesystem::path folder = e->file().parent_path();
    // faccessat with AT_EACCESS tests write permission for the effective user and group IDs, the
    // ones a file creation is checked against. A nonzero return means the check did not succeed,
    // and the folder line is added.
    if (!folder.empty() && ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
      const std::string_view pattern = ErrorTextsFor(edition).FolderNotWritable;
      // Both tables hold the pattern with one "%1", which is replaced by the folder's path: in
      // English, "/data/w" gives "The folder /data/w cannot be written."
      const std::size_t at = pattern.find("%1");
      line += "\n";
      line += pattern.substr(0, at);
      line += folder.string();
      line += pattern.substr(at + 2);
    }
  }
  return line;
}

std::string UntrappedErrorText(std::exception_ptr error, Edition edition, const std::filesystem::path& workingFolder)
{
  const ErrorTexts& t = ErrorTextsFor(edition);
  std::string text(t.StepNotFinished);
  text += "\n";
  try {
    // Rethrowing recovers the stored exception's type so that ErrorText can inspect it. The
    // function expects a non-null exception_ptr; anything thrown that is not a std::exception gets
    // UnknownError.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    text += ErrorText(e, edition, workingFolder);
  } catch (...) {
    text += t.UnknownError;
  }
  return text;
}

}  // namespace vorn
