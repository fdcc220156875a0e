#pragma once

#include <QString>
#include <QStringList>

/// Tells what kind of text a text is, and reshapes identifiers.
namespace Quor::Tumbo::StringUtil {

/// A web address in lower case; the scheme is optional.
bool IsURL(const QString& text);
/// The address with "https://" in front, unless it names its scheme: what a browser needs of what `IsURL` accepts.
QString WithWebScheme(const QString& url);
/// Hexadecimal groups of 8-4-4-4-12 digits; each of the braces around them is optional.
bool IsGUID(const QString& text);
bool IsEmailAddress(const QString& text);

/// Characters that have no case count as both upper and lower case.
bool IsUpperCase(const QString& text);
bool IsUpperCase(QChar character);
bool IsLowerCase(const QString& text);
bool IsLowerCase(QChar character);

/// "someHTTPRequest" gives "some HTTP Request".
QString ToHumanFriendly(const QString& text);
/// "someHTTPRequest" gives "some_http_request".
QString ToLowerUnderscore(const QString& text);

/// "name" gives "name_2", and "name_2" gives "name_3".
QString GenerateNextUniqueName(const QString& text);

/// The parts of a dotted key, joined by dots; empty parts are left out.
QString JoinStringPath(const QStringList& parts);

} // namespace Quor::Tumbo::StringUtil
