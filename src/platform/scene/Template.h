#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QUrl>

class QQmlEngine;

namespace Quor::Tumbo {

/// Something to instantiate: a QML file, or a `Component` that another template authors inline (a row, a pip). An
/// inline one and its copies' bindings last only as long as the object that authored it, so a dialog is always a file.
class Template {
public:
    Template() = default;
    Template(QUrl file) : _file(std::move(file)) {}
    Template(QQmlComponent* inlineComponent) : _inline(inlineComponent) {}

    explicit operator bool() const { return _inline || !_file.isEmpty(); }
    bool operator==(const Template&) const = default;

    /// The file's base name; empty for an inline template.
    QString Name() const;
    const QUrl& File() const { return _file; }
    /// Compiles a file on first use. Null, with the errors logged, when that fails.
    QQmlComponent* Component() const;

    /// Drops what was compiled from the files below a folder. They are compiled again if they are used again.
    static void ForgetCompiled(const QUrl& folder);

    /// The run's QML engine.
    static QQmlEngine& Engine();

private:
    QUrl _file;
    QPointer<QQmlComponent> _inline;
};

} // namespace Quor::Tumbo
