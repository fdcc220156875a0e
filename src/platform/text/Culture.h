#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quor::Tumbo {

/// How one of the app's locales (en-US, de-DE, fr-FR, ja-JP) writes numbers and months, changes case and sorts.
class Culture {
public:
    /// en-US.
    Culture();

    /// The culture called "de-DE" and so on; en-US for a name the app has no texts for.
    explicit Culture(const QString& name);

    /// The culture that texts are formatted in: en-US until the app has chosen its locale.
    static Culture Current();
    static void SetCurrent(const Culture& culture);

    /// For texts that programs read, whatever the player's language.
    static Culture Invariant() { return {}; }

    QString Name() const;
    const QLocale& Locale() const { return _locale; }

    QString DecimalSeparator() const;
    QString GroupSeparator() const;

    /// The twelve full names, January first.
    QStringList MonthNames() const;

    QString ToUpper(const QString& text) const;
    QString ToLower(const QString& text) const;

    /// Dictionary order: below 0 when `left` comes first, 0 for a tie.
    int Compare(const QString& left, const QString& right) const;

    std::optional<double> ParseNumber(const QString& text) const;

    bool operator==(const Culture&) const = default;

private:
    QLocale _locale;
};

} // namespace Quor::Tumbo
