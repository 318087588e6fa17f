#include "viewer/command_line.h"

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/win32_api.h"

const char kViewerUsage[] =
    "使い方: Paxolet [/INI=フォルダ] [/TITLE=表題] [/PDFNAME=PDFファイル] [/PDFTITLE=PDFの表題] "
    "[--pdf 出力.pdf | --png 出力フォルダ | --dump] [--] 印刷ファイル\n"
    "        Paxolet --help";

namespace {

// The options the system passes as "/NAME=value", and where each value goes.
struct NamedOption {
  const char* prefix;
  std::string ViewerOptions::*value;
};
constexpr NamedOption kNamedOptions[] = {{"/INI=", &ViewerOptions::IniFolder},
                                         {"/TITLE=", &ViewerOptions::Title},
                                         {"/PDFNAME=", &ViewerOptions::PdfName},
                                         {"/PDFTITLE=", &ViewerOptions::PdfTitle}};

bool StartsWithIgnoringCase(const std::string& arg, const std::string& prefix) {
  if (arg.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(arg[i])) != prefix[i]) return false;
  }
  return true;
}

std::string Unquoted(const std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

bool OpensQuote(const std::string& s) {
  return !s.empty() && s.front() == '"' && (s.size() == 1 || s.back() != '"');
}

// The value of the named option args[i] after its prefix, unquoted. A quoted value with blanks
// that arrived split takes its pieces up to the closing quote (i then at the last of them); without
// a closing quote in a later argument the value is one argument that begins with a quote.
std::string NamedValue(const std::vector<std::string>& args, std::size_t prefixLength,
                       std::size_t& i) {
  std::string value = args[i].substr(prefixLength);
  if (OpensQuote(value)) {
    std::size_t last = i + 1;
    while (last < args.size() && (args[last].empty() || args[last].back() != '"')) ++last;
    if (last < args.size()) {
      while (i < last) value += ' ' + args[++i];
    }
  }
  return Unquoted(value);
}

}  // namespace

ViewerOptions ParseCommandLine(const std::vector<std::string>& args) {
  ViewerOptions options;
  std::vector<std::string> rest;
  bool modeGiven = false;
  const auto setMode = [&](ViewerMode mode, const std::string& name) {
    if (modeGiven) options.Error = name + " は他の出力指定と同時には使えません。";
    options.Mode = mode;
    modeGiven = true;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const NamedOption* named = nullptr;
    for (const NamedOption& option : kNamedOptions) {
      if (StartsWithIgnoringCase(arg, option.prefix)) named = &option;
    }
    if (named) {
      options.*named->value = NamedValue(args, std::char_traits<char>::length(named->prefix), i);
    } else if (arg == "--help" || arg == "-h") {
      options.Help = true;
    } else if (arg == "--pdf" || arg == "--png") {
      setMode(arg == "--pdf" ? ViewerMode::Pdf : ViewerMode::Png, arg);
      if (i + 1 >= args.size()) {
        options.Error = arg + " の後に出力先がありません。";
      } else {
        options.OutPath = args[++i];
      }
    } else if (arg == "--dump") {
      setMode(ViewerMode::Dump, arg);
    } else if (arg == "--") {  // the rest is the print file, whatever it begins with
      rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    } else if (arg.starts_with('-')) {
      // An option not known (a mistyped one, or one of a later version) is no file name.
      if (options.Error.empty()) options.Error = arg + " は使えないオプションです。";
    } else {
      rest.push_back(arg);
    }
  }
  for (const std::string& piece : rest) {
    if (!options.PrintFile.empty()) options.PrintFile += ' ';
    options.PrintFile += piece;
  }
  options.PrintFile = Unquoted(options.PrintFile);
  if (options.Error.empty() && options.PrintFile.empty()) {
    options.Error = "印刷ファイルが指定されていません。";
  }
  return options;
}

std::string ReportTitle(const ViewerOptions& options) {
  if (!options.Title.empty()) return options.Title;
  const std::filesystem::path printFile(options.PrintFile);
  const std::string name = printFile.filename().string();
  // A temporary print file of the program ("~KV1A2B.tmp") has no name of its own: a PDF made of
  // it is called what its own file is.
  const bool temporary = name.starts_with(Win32API::kTempFilePrefix) &&
                         printFile.extension() == ".tmp" && options.Mode == ViewerMode::Pdf;
  return temporary ? std::filesystem::path(options.OutPath).stem().string() : name;
}

std::string DocumentTitle(const ViewerOptions& options) {
  return options.PdfTitle.empty() ? ReportTitle(options) : options.PdfTitle;
}
