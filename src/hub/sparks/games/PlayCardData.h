#pragma once

#include "platform/dates/Date.h"

#include <QUrl>
#include <QUuid>

#include <optional>
#include <vector>

namespace Quor::Tumbo {

class JsonFields;

/// One authored card of the games page's second group. Every member may be left out.
/// A day as a play card's document writes it. It stands outside the card so that it is complete, with its defaults,
/// where the card holds it.
struct PlayCardDay {
    int Day = 0, Month = 0, Year = 0;
    void Describe(JsonFields& f);
    Date ToDate() const { return Date(Year, Month, Day); }
};

struct PlayCardData {
    using Day = PlayCardDay;

    QString IconAssetBundleName;
    QString IconAssetName;
    QString TitleTextValue;
    QString DescriptionTextValue;
    QString PlayCardType = "blockyard";
    QUuid BlockyardProjectGuid;
    QString BlockyardProjectColor;
    QString BlockyardFeatureId;
    std::optional<Day> StartDate;
    std::optional<Day> EndDate;
    bool IsInvisible = false;
    bool IsPopular = false;
    std::optional<QString> BackgroundColorTop;
    std::optional<QString> BackgroundColorBottom;

    /// Whether the card is to be shown on this day; both dates are included.
    bool IsShownOn(const Date& today) const;
    void Describe(JsonFields& f);

    /// The document's cards that are shown today. A document that cannot be read has none, and says so in the log.
    static std::vector<PlayCardData> LoadPlayCardData(const QByteArray& document, const Date& today);
    /// The same for the document in a file, as of today; an unreadable file has no cards.
    static std::vector<PlayCardData> LoadPlayCardFile(const QUrl& file);
};

/// A card as the page shows it: the document's record, filled in from what its type gives every card of it.
struct PlayCardInfo {
    enum class BottomBadgeColor { ORANGE, PURPLE };

    explicit PlayCardInfo(PlayCardData record);

    PlayCardData data;
    QString OutlineColor, TitleTextColor;
    bool RunFlash = false;
    bool ShowBottomBadge = false;
    QString BottomBadgeOutlineColor, BottomBadgeColorTop, BottomBadgeColorBottom, BottomBadgeTextValue,
        BottomBadgeTextColor;
    QString SparksCostText, LumEventButtonName, LumEventExtraData, SectionTitleText;

    void DoShowBottomBadge(BottomBadgeColor color, const QString& text);
    static QString TryGetLoadedString(const QString& loaded, const QString& defaultValue) {
        return loaded.isEmpty() ? defaultValue : loaded;
    }

private:
    void SetupDefaultValues();
    void SetDefaults(const char* bundle, const char* icon, const char* title, const char* description);
};

} // namespace Quor::Tumbo
