#pragma once

#include <QString>

namespace Quor::Tumbo {

/// The bundle variant, "sd", "hd" or "uhd", that suits the phone's screen and memory.
QString GetVariantBasedOnScreenResolution();

} // namespace Quor::Tumbo
