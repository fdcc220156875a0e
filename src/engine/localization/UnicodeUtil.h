#pragma once

#include <QString>

namespace Quor::Tumbo::UnicodeUtil {

/// Decodes a "u" and four hexadecimal digits after a backslash; before anything else a backslash is just dropped.
QString ReadUnicodeEscapedString(QStringView text);

} // namespace Quor::Tumbo::UnicodeUtil
