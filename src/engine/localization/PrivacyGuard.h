#pragma once

#include <QString>

namespace Quor::Tumbo::PrivacyGuard {

/// What a log entry or an analytics event carries in place of a name, an address or anything else that a player typed.
inline QString HidePersonallyIdentifiableInfo(const QString& /*personalText*/) {
    return "<PII>";
}

} // namespace Quor::Tumbo::PrivacyGuard
