/*
 * Turns the JSON document into card records and completes each one for display. LoadPlayCardFile
 * reads the bytes, LoadPlayCardData parses them through the Describe methods and drops the cards
 * not due on the given day. Wrapping a surviving record in a PlayCardInfo then fills in texts,
 * colours, price and badge according to its type. PlayCard later reads the result without needing
 * to know which values were authored.
 */
#include "hub/sparks/games/PlayCardData.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "messages/shared/EnumConcept.h"
#include "messages/shared/UnlockEnums.h"
#include "platform/core/Lum.h"
#include "platform/json/Json.h"

#include <QFile>
#include <QQmlFile>

namespace Quor::Tumbo {
namespace {

struct SchemeColors {
    const char* top;
    const char* bottom;
};

/// A "blockyard" card's background by its colour scheme; any other scheme but "custom" is red.
SchemeColors BlockyardScheme(const QString& scheme) {
    static const std::pair<const char*, SchemeColors> kSchemes[] = {{"yellow", {"#d9b401", "#ffe700"}},
                                                                    {"purple", {"#701b9d", "#8921be"}},
                                                                    {"green", {"#80ca15", "#9fe336"}},
                                                                    {"orange", {"#cb6800", "#f28801"}}};
    for (const auto& [name, colors] : kSchemes) {
        // The match is case-sensitive, so "Yellow" ends up red.
        if (scheme == name)
            return colors;
    }
    return {"#c23a46", "#ff4e5c"};
}

// Asks for the same cost as PlayCard::Cost. Keep the two alike, or a card would show one price and
// check another.
QString CostOf(SparkableThings thing) {
    return Localization::GetNumber(int(EnumConcept::GetSparkCosts(thing, 0)));
}

} // namespace

void PlayCardDay::Describe(JsonFields& f) {
    f("Day", Day);
    f("Month", Month);
    f("Year", Year);
}

// The quoted names are the document's keys; renaming one here stops authored values from reaching
// its field.
void PlayCardData::Describe(JsonFields& f) {
    f("IconAssetBundleName", IconAssetBundleName);
    f("IconAssetName", IconAssetName);
    f("TitleTextValue", TitleTextValue);
    f("DescriptionTextValue", DescriptionTextValue);
    f("PlayCardType", PlayCardType);
    f("BlockyardProjectGuid", BlockyardProjectGuid);
    f("BlockyardProjectColor", BlockyardProjectColor);
    f("BlockyardFeatureId", BlockyardFeatureId);
    f("StartDate", StartDate);
    f("EndDate", EndDate);
    f("IsInvisible", IsInvisible);
    f("IsPopular", IsPopular);
    f("BackgroundColorTop", BackgroundColorTop);
    f("BackgroundColorBottom", BackgroundColorBottom);
}

// Both dates are inclusive and a missing one leaves that side open. A card from the 5th to the 7th
// is shown on the 5th, 6th and 7th; one whose end lies before its start is never shown.
bool PlayCardData::IsShownOn(const Date& today) const {
    return !IsInvisible && !(EndDate && today > EndDate->ToDate()) && !(StartDate && today < StartDate->ToDate());
}

std::vector<PlayCardData> PlayCardData::LoadPlayCardData(const QByteArray& document, const Date& today) {
    std::vector<PlayCardData> cards;
    try {
        cards = FromJsonText<std::vector<PlayCardData>>(document);
    } catch (const JsonError& error) {
        // The assignment did not take place, so the list is still empty and the caller gets no
        // cards instead of an exception.
        Lum::Error("SparksView.LoadPlayCardData.JsonFileCorrupt",
                   "Could not load playCard json file: " + error.Reason());
    }
    std::erase_if(cards, [&](const PlayCardData& card) { return !card.IsShownOn(today); });
    return cards;
}

std::vector<PlayCardData> PlayCardData::LoadPlayCardFile(const QUrl& file) {
    QFile reader(QQmlFile::urlToLocalFileOrQrc(file));
    // A file that cannot be opened goes on as an empty document, so the caller sees no separate
    // failure for it.
    const QByteArray document = reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
    return LoadPlayCardData(document, DataPersistenceManager::Today());
}

PlayCardInfo::PlayCardInfo(PlayCardData record) : data(std::move(record)) {
    // Runs after the record has been moved in, since the type inside it decides the defaults.
    SetupDefaultValues();
}

// Overwrites the four fields in place, so later code reads only `data` and need not know the
// defaults.
void PlayCardInfo::SetDefaults(const char* bundle, const char* icon, const char* title, const char* description) {
    data.IconAssetBundleName = TryGetLoadedString(data.IconAssetBundleName, bundle);
    data.IconAssetName = TryGetLoadedString(data.IconAssetName, icon);
    data.TitleTextValue = TryGetLoadedString(data.TitleTextValue, title);
    data.DescriptionTextValue = TryGetLoadedString(data.DescriptionTextValue, description);
}

// An unlisted type passes through unchanged. Only the two "spark_a_" types set a price here, and a
// non-empty price text is what makes PlayCard show its sparks container.
void PlayCardInfo::SetupDefaultValues() {
    const QString& type = data.PlayCardType;
    if (type == "spark_a_game") {
        SetDefaults("game_icon_sprites", "img_PlayCard_games", "sparksView.askForGameCard.title", "");
        OutlineColor = "#1194B9FF", TitleTextColor = "#0E9BADFF";
        SparksCostText = CostOf(SparkableThings::PlayAGame);
    } else if (type == "spark_a_trick") {
        SetDefaults("game_icon_sprites", "img_playCard_tricks", "sparksView.askForTrickCard.title", "");
        OutlineColor = "#BA83E7FF", TitleTextColor = "#8349B0FF";
        SparksCostText = CostOf(SparkableThings::DoATrick);
    } else if (type == "more_games") {
        SetDefaults("activity_icon_sprites", "img_Blockyard_Art", "sparksView.moreGames.title", "");
        OutlineColor = "#BA83E7FF", TitleTextColor = "#8349B0FF";
        DoShowBottomBadge(BottomBadgeColor::PURPLE, "whatsNew.button.openInBlockyard");
    } else if (type == "list_tricks_and_games") {
        SetDefaults("game_icon_sprites", "icon_newtricksgames", "sparksView.unlockableListAbilitiesCard.title",
                    "sparksView.unlockableListAbilitiesCard.description");
        OutlineColor = "#fcf693", TitleTextColor = "#ee7a0e";
        // Replaces authored background colours, whereas the game and trick cards above keep
        // theirs.
        data.BackgroundColorTop = "#eda600", data.BackgroundColorBottom = "#ffef00";
        SectionTitleText = "sparksView.tricksAndGames.title";
    } else if (type == "list_tricks_and_games_old") {
        SetDefaults("game_icon_sprites", "img_PlayCard_abilities", "sparksView.listAbilitiesCard.title",
                    "sparksView.listAbilitiesCard.description");
        OutlineColor = "#9AD61CFF", TitleTextColor = "#709839FF";
    } else if (type == "blockyard") {
        // Only the bundle has a default here; picture name, title and description stay as the
        // document gave them.
        data.IconAssetBundleName = TryGetLoadedString(data.IconAssetBundleName, "whats_new_icon_sprites");
        OutlineColor = "#1194B9FF", TitleTextColor = "#0E9BADFF";
        // "custom" keeps the authored background. Any other scheme overrides it: "green" gives
        // #80ca15 at the top and #9fe336 at the bottom, whatever the document said.
        if (data.BlockyardProjectColor != "custom") {
            const SchemeColors colors = BlockyardScheme(data.BlockyardProjectColor);
            data.BackgroundColorTop = colors.top, data.BackgroundColorBottom = colors.bottom;
        }
    }
}

// Sets the flag together with all the badge fields, because PlayCard reads those fields only when
// the flag is set. Every colour but ORANGE takes the purple set.
void PlayCardInfo::DoShowBottomBadge(BottomBadgeColor color, const QString& text) {
    ShowBottomBadge = true;
    BottomBadgeTextValue = text;
    BottomBadgeTextColor = "#ffffff";
    if (color == BottomBadgeColor::ORANGE)
        BottomBadgeOutlineColor = "#fcf693", BottomBadgeColorTop = "#f4a958", BottomBadgeColorBottom = "#ed7204";
    else
        BottomBadgeOutlineColor = "#BA83E7FF", BottomBadgeColorTop = "#b380cb", BottomBadgeColorBottom = "#812ea8";
}

} // namespace Quor::Tumbo
