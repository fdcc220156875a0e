#pragma once

#include <QString>
#include <QUuid>

namespace Quor::Tumbo {

/// A random GUID from the app's generator, so that a seeded run repeats.
QUuid NewGuid();

/// Lower-case digits in groups of 8-4-4-4-12, without braces.
inline QString GuidText(const QUuid& guid) {
    return guid.toString(QUuid::WithoutBraces);
}

} // namespace Quor::Tumbo
