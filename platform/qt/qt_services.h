// The desktop services on Qt: message boxes, the beep, program starts,
// yielding, the date, printing and real font metrics.
#pragma once

#include <QDateTime>
#include <filesystem>
#include <map>

#include "platform/files/seqfile.h"
#include "platform/ui/services.h"

class QPdfWriter;
class QPrinter;

namespace vorn::qt {

// TextWidth and TextHeight from the installed fonts (ScreenFont sizes).
class QtFontMetrics final : public ui::FontMetrics {
public:
  ui::TextExtent Measure(const ui::FontSpec& font, std::string_view utf8) const override;
};

class QtServices final : public ui::Services {
public:
  // Where EndDoc's pages go: the desktop's default printer (a PDF in the
  // working folder when there is none), or always a PDF.
  enum class PrintTarget { DefaultPrinter, PdfFile };

  explicit QtServices(std::filesystem::path workingFolder);

  void SetPrintTarget(PrintTarget target) { target_ = target; }

  // At least as wide as its title and the frame's title bar need.
  ui::MsgAnswer MsgBox(const std::string& text, int style, const std::string& title) override;
  void SetMsgButtonCaptions(const ui::MsgButtonCaptions& captions) override { buttonCaptions_ = captions; }
  void Beep() override;
  // Starts the program found by ui::FindProgram, detached, in the working folder.
  long long Shell(const std::string& program) override;
  // The process is gone, or is a zombie that no one has collected yet.
  bool ProgramEnded(long long process) const override;
  // Sends the end signal, only while the number still names the process
  // Shell started (the system may give an ended process's number to another).
  bool EndProgram(long long process) override;
  void DoEvents() override;
  std::string DateText() override;
  ui::PrintReport Print(const ui::PrintDocument& document) override;
  const std::filesystem::path& WorkingFolder() const override { return workingFolder_; }
  const ui::FontMetrics& Metrics() const override { return metrics_; }
  // The primary screen's available area.
  std::optional<ui::Rect> ScreenArea() const override;

private:
  std::filesystem::path workingFolder_;
  PrintTarget target_ = PrintTarget::DefaultPrinter;
  ui::MsgButtonCaptions buttonCaptions_;
  QtFontMetrics metrics_;
  // When each started process began (clock ticks after boot), by number.
  std::map<long long, unsigned long long> started_;
};

// The PDF a document goes to when there is no printer, made anew and open:
// "<folder>/Vorn-result-YYYYMMDD-HHMMSS.pdf" ("-2", "-3" ... added when the
// name is taken, by a link too). Throws vorn::FileError.
NewFile CreatePdfFile(const std::filesystem::path& folder, const QDateTime& when);

// Paints a document's pages on a printer or a PDF: A4, each page in its
// orientation, coordinates from the printable area's top-left corner, line
// widths in the device's dots. Throws vorn::FileError when the device cannot
// be opened.
void RenderDocument(QPrinter& printer, const ui::PrintDocument& document);
void RenderDocument(QPdfWriter& pdf, const ui::PrintDocument& document);

}  // namespace vorn::qt
