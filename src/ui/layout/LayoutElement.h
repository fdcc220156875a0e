#pragma once

#include <QQuickItem>

namespace Quor::Tumbo {

/// The item's `Layout.…` settings, whose class Qt does not publish; null unless a template has given it any.
inline QObject* FindLayoutElement(const QQuickItem* item) {
    for (QObject* child : item->children()) {
        if (child->inherits("QQuickLayoutAttached"))
            return child;
    }
    return nullptr;
}

} // namespace Quor::Tumbo
