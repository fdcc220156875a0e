#pragma once

/// Opens screens of the phone's settings.
namespace Quor::Tumbo::AndroidSettingsUtil {

void OpenAllFilesAccessSettings();

} // namespace Quor::Tumbo::AndroidSettingsUtil
