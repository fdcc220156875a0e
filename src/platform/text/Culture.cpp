/*
 * Wraps a `QLocale` limited to four languages, and adjusts its names and group separators on the
 * way out and back in.
 */
#include "platform/text/Culture.h"

#include "platform/core/Runtime.h"

#include <QCollator>

namespace Quor::Tumbo {

Culture::Culture() : _locale(QLocale::English, QLocale::UnitedStates) {}

Culture::Culture(const QString& name) : Culture() {
    if (name == u"de-DE" || name == u"fr-FR" || name == u"ja-JP")
        _locale = QLocale(name);
}

Culture Culture::Current() {
    // Handed out as a copy, so a later `SetCurrent` does not change a culture already in hand.
    const Culture* chosen = Runtime::Find<Culture>();
    return chosen ? *chosen : Culture();
}

void Culture::SetCurrent(const Culture& culture) {
    Runtime::Service<Culture>() = culture;
}

QString Culture::Name() const {
    // `QLocale` says "de_DE"; this gives "de-DE", the spelling that the constructor accepts.
    return _locale.name().replace(u'_', u'-');
}

QString Culture::DecimalSeparator() const {
    return _locale.decimalPoint();
}

QString Culture::GroupSeparator() const {
    // Few fonts have the narrow no-break space of French typography; all have the ordinary one.
    return _locale.groupSeparator().replace(u'\u202F', QChar::Nbsp);
}

QStringList Culture::MonthNames() const {
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.push_back(_locale.standaloneMonthName(month));
    return names;
}

QString Culture::ToUpper(const QString& text) const {
    return _locale.toUpper(text);
}

QString Culture::ToLower(const QString& text) const {
    return _locale.toLower(text);
}

int Culture::Compare(const QString& left, const QString& right) const {
    // A collator is built for each comparison, a cost to remember when sorting a long list.
    return QCollator(_locale).compare(left, right);
}

std::optional<double> Culture::ParseNumber(const QString& text) const {
    bool isNumber = false;
    // Undoes the replacement made by `GroupSeparator`, so that a number shown with the ordinary
    // no-break space can be read back. Text that is not a number as a whole gives no value.
    const double number =
        _locale.toDouble(QString(text).replace(GroupSeparator(), _locale.groupSeparator()), &isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace Quor::Tumbo
