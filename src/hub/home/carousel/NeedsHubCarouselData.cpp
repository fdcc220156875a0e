/*
 * Reads the list of carousel cards from JSON, drops those that are hidden or gated off, and keeps
 * the result for the rest of the run. The Describe methods name the JSON fields for each type.
 */
#include "hub/home/carousel/NeedsHubCarouselData.h"

#include "data/features/FeatureGate.h"
#include "engine/assets/Assets.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"

#include <QQmlFile>

namespace Quor::Tumbo {
namespace {

NeedsHubCarouselData Read(const QUrl& file) {
    try {
        const auto text = AssetType<TextAsset>::Read(QQmlFile::urlToLocalFileOrQrc(file));
        // A file that cannot be read is parsed as empty text.
        return FromJsonText<NeedsHubCarouselData>(text.value_or(TextAsset()).bytes);
    } catch (const JsonError& error) {
        Lum::Error("NeedsHubView.LoadCarouselCardData.JsonFileCorrupt",
                   QString("Could not load Needs Hub carousl json file: ") + error.what());
        return {};
    }
}

} // namespace

bool CarouselFeatureGateCheck::HidesCard() const {
    using enum CarouselFeatureGateCheckType;
    // While the feature is on, a Hide check hides the card; while it is off, a Show check does.
    // None matches neither and hides nothing.
    return CheckType == (FeatureGate::Instance().IsFeatureEnabled(FeatureGateType) ? Hide : Show);
}

const NeedsHubCarouselData& NeedsHubCarouselData::LoadOnce(const QUrl& file) {
    // Once a list is installed, the file argument no longer matters.
    if (const auto* loaded = Runtime::Find<NeedsHubCarouselData>())
        return *loaded;
    auto data = std::make_shared<NeedsHubCarouselData>(Read(file));
    // Filtering comes before the installation, so indices into the shared list count only the
    // remaining cards. One hiding check is enough to remove a card.
    std::erase_if(data->CardData, [](const NeedsHubCarouselCardData& card) {
        return card.IsHidden || std::ranges::any_of(card.FeatureGateChecks, &CarouselFeatureGateCheck::HidesCard);
    });
    return Runtime::Install(std::move(data));
}

void CarouselFeatureGateCheck::Describe(JsonFields& f) {
    f("FeatureGateType", FeatureGateType);
    f("CheckType", CheckType);
}

void NeedsHubCarouselCardData::Describe(JsonFields& f) {
    f("ButtonType", ButtonType);
    f("PrefabName", PrefabName);
    f("FeatureGateChecks", FeatureGateChecks);
    f("IsHidden", IsHidden);
}

void NeedsHubCarouselData::Describe(JsonFields& f) {
    f("InitialCardIndex", InitialCardIndex);
    f("CardData", CardData);
}

} // namespace Quor::Tumbo
