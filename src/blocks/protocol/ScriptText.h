#pragma once

#include <QString>

namespace Quor::Tumbo::ScriptText {

/// The text as the inside of a script's string in single or double quotes: nothing in it can end the string.
QString Escape(const QString& text);

/// A name such as `cb` or `window.page.onList`: the only form of a page's callback that the app calls.
bool IsCallbackName(const QString& name);

/// Whether a page message could hold what a child typed: it then stays out of the logs.
bool DoesStringContainPIIRisk(const QString& text);

/// A project id from the page as a log may show it: as it came when it is one, else masked, since a field meant for
/// an id may carry anything.
QString LoggedId(const QString& id);

} // namespace Quor::Tumbo::ScriptText
