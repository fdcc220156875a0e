/*
 * Wraps Qt's percent coding and exchanges spaces and plus signs around it.
 */
#include "platform/text/UrlEscape.h"

#include <QUrl>

namespace Quor::Tumbo {

QString UrlEscape(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text).replace("%20", "+"));
}

QString UrlUnescape(const QString& text) {
    QByteArray bytes = text.toUtf8();
    // Done before the percent decoding, so that an escaped plus, "%2B", comes back as a plus and
    // not as a space.
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

} // namespace Quor::Tumbo
