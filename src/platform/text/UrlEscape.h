#pragma once

#include <QString>

namespace Quor::Tumbo {

/// The text in UTF-8 with a space as "+" and every byte but letters, digits and - _ . ~ as "%" and two upper-case
/// hexadecimal digits: the form of a query value or a form field.
QString UrlEscape(const QString& text);

/// Reads the escaped form back; "+" is a space, and a "%" without two hexadecimal digits stays as it is.
QString UrlUnescape(const QString& text);

} // namespace Quor::Tumbo
