/*
 * Moves the numbering settings between the settings file and the dialog, one value per setter or
 * getter. Loading takes every value from ReadNumberingSettings; saving sets each key as text in a
 * SettingsStore and ends with its Save.
 */
#include "ui/dialogs/numbering_binding.h"

#include "core/number_text.h"
#include "core/numbering_settings.h"
#include "core/settings_file.h"
#include "ui/dialogs/numbering_dialog.h"

namespace {

constexpr char kSection[] = "Chapter";
constexpr int kLevels = 4;

// Levels count from 0 in the code and from 1 in the keys: Key("Style", 0) is "Style1".
std::string Key(const char* name, int level) { return name + std::to_string(level + 1); }

}  // namespace

void LoadData(const std::string& iniFile, frmInpRenban& dialog) {
  const NumberingSettings settings = ReadNumberingSettings(iniFile);
  dialog.SetMethod(settings.Method);
  dialog.SetInit(settings.Init);
  // Style codes start at 1, list indexes at 0: code 3 selects index 2. SaveData adds the 1 back,
  // so no selection (−1) is written as "0".
  for (int level = 0; level < kLevels; ++level) dialog.SetStyle(level, settings.Style[level] - 1);
  for (int level = 0; level < kLevels; ++level) dialog.SetMargin(level, settings.Margin[level]);
}

void SaveData(const frmInpRenban& dialog, const std::string& iniFile) {
  const std::optional<long> method = dialog.Method();
  SettingsStore settings(iniFile);
  const auto write = [&](const std::string& key, const std::string& value) {
    settings.SetValueString(kSection, key, value);
  };
  write("Method", method ? std::to_string(*method) : "");
  write("Init", number_text::General(dialog.Init()));
  for (int level = 0; level < kLevels; ++level) {
    write(Key("Style", level), std::to_string(dialog.Style(level) + 1));
  }
  for (int level = 0; level < kLevels; ++level) {
    write(Key("Margin", level), number_text::General(dialog.Margin(level)));
  }
  settings.Save();
}
