#pragma once

#include "messages/shared/EngineEnums.h"
#include "platform/text/EnumNames.h"

#include <QUrl>

#include <vector>

namespace Quor::Tumbo {

class JsonFields;

enum class NeedsHubCarouselButtonType { None, Games, Tricks, FreeTime };
TUMBO_ENUM_NAMES(NeedsHubCarouselButtonType, None, Games, Tricks, FreeTime)

/// What becomes of a card while a feature is on.
enum class CarouselFeatureGateCheckType { None, Hide, Show };
TUMBO_ENUM_NAMES(CarouselFeatureGateCheckType, None, Hide, Show)

struct CarouselFeatureGateCheck {
    FeatureType FeatureGateType{};
    CarouselFeatureGateCheckType CheckType{};

    bool HidesCard() const;
    void Describe(JsonFields& f);
};

struct NeedsHubCarouselCardData {
    NeedsHubCarouselButtonType ButtonType{};
    QString PrefabName;
    std::vector<CarouselFeatureGateCheck> FeatureGateChecks;
    bool IsHidden = false;

    void Describe(JsonFields& f);
};

/// The document that lists the hub screen's cards, from left to right.
struct NeedsHubCarouselData {
    /// Among the cards that are shown.
    int InitialCardIndex = 0;
    std::vector<NeedsHubCarouselCardData> CardData;

    /// Without the cards that are hidden or switched off. Only the run's first call reads the file; an unreadable one
    /// is logged and has no cards.
    static const NeedsHubCarouselData& LoadOnce(const QUrl& file);

    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
