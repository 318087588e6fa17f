#include "ui/dialogs/numbering_binding.h"

#include <array>

#include "core/number_text.h"
#include "core/settings_file.h"
#include "ui/dialogs/numbering_dialog.h"

namespace {

constexpr char kSection[] = "Chapter";
constexpr int kLevels = 4;

std::string Key(const char* name, int level) { return name + std::to_string(level + 1); }

}  // namespace

void LoadData(const std::string& iniFile, frmInpRenban& dialog) {
  const long method = CPrivateProfile::GetValueLong(iniFile, kSection, "Method");
  const long init = CPrivateProfile::GetValueLong(iniFile, kSection, "Init");
  std::array<long, kLevels> styles{};
  std::array<long, kLevels> margins{};
  for (int level = 0; level < kLevels; ++level) {
    styles[level] = CPrivateProfile::GetValueLong(iniFile, kSection, Key("Style", level));
  }
  for (int level = 0; level < kLevels; ++level) {
    margins[level] = CPrivateProfile::GetValueLong(iniFile, kSection, Key("Margin", level));
  }
  dialog.SetMethod(method);
  dialog.SetInit(init);
  for (int level = 0; level < kLevels; ++level) dialog.SetStyle(level, styles[level] - 1);
  for (int level = 0; level < kLevels; ++level) dialog.SetMargin(level, margins[level]);
}

void SaveData(const frmInpRenban& dialog, const std::string& iniFile) {
  const std::optional<long> method = dialog.Method();
  const auto write = [&](const std::string& key, const std::string& value) {
    CPrivateProfile::SetValueString(iniFile, kSection, key, value);
  };
  write("Method", method ? std::to_string(*method) : "");
  write("Init", number_text::General(dialog.Init()));
  for (int level = 0; level < kLevels; ++level) {
    write(Key("Style", level), std::to_string(dialog.Style(level) + 1));
  }
  for (int level = 0; level < kLevels; ++level) {
    write(Key("Margin", level), number_text::General(dialog.Margin(level)));
  }
}
