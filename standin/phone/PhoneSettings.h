#pragma once

#include "standin/phone/PhoneState.h"

namespace Quor::Tumbo::Standin {

/// The stand-in phone's settings file, below the data folder. docs/stand-ins.md lists its keys.
inline constexpr QLatin1StringView kPhoneSettingsFile{"standin/phone.json"};

/// The state with the settings file of its data folder laid over it, if there is one. Throws std::runtime_error, with
/// one line for the user, when the file cannot be read, is not JSON or holds a value of the wrong type.
PhoneState WithSettingsFile(PhoneState state);

} // namespace Quor::Tumbo::Standin
