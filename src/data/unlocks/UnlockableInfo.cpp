/*
 * Answers questions about one authored unlockable from its own fields, the feature gate and the
 * localized titles, and maps those fields to their JSON keys. SortUnlockables orders a list
 * through CompareTo.
 */
#include "data/unlocks/UnlockableInfo.h"

#include "data/features/FeatureGate.h"
#include "engine/localization/Localization.h"
#include "messages/shared/EnumConcept.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

// The gate is looked up by the enum name in lower case. A name that its map lacks counts as
// enabled.
bool UnlockableInfo::FeatureIsEnabled() const {
    const QString key = LumName().toLower();
    const FeatureGate& gate = FeatureGate::Instance();
    return !gate.FeatureMap().contains(key) || gate.IsFeatureEnabled(key);
}

int UnlockableInfo::RequestTrickCostAmount() const {
    return static_cast<int>(EnumConcept::GetSparkCosts(SparkableThingID(), 0));
}

// The result is a sign, not a distance: orders 3 and 5 give -2. Titles are looked up only on a
// tie, so that order can change with the language.
int UnlockableInfo::CompareTo(const UnlockableInfo* other) const {
    if (!other)
        return 1;
    if (SortOrder != other->SortOrder)
        return SortOrder - other->SortOrder;
    return Culture::Current().Compare(Localization::Get(TitleKey), Localization::Get(other->TitleKey));
}

void UnlockableInfo::Describe(JsonFields& f) {
    f.Required("Id", Id);
    f("UnlockableType", UnlockableType);
    f("DescriptionKey", DescriptionKey);
    f("TitleKey", TitleKey);
    f("SparkButtonDescription", SparkButtonDescription);
    f("SparkedStateDescription", SparkedStateDescription);
    f("SparkedMusicState", SparkedMusicState);
    f("IsSparkable", IsSparkable);
    f("RequestTrickCostItemId", RequestTrickCostItemId);
    f("_SparkableThingID", _sparkableThingID);
    f("CoreUpgradeIcon", CoreUpgradeIcon.name);
    f("CubesRequired", CubesRequired);
    f("SortOrder", SortOrder);
    f("AndroidReleaseVersion", AndroidReleaseVersion);
    f("AndroidSDKVersion", AndroidSDKVersion);
    f("AppSparkableData", AppSparkableData);
}

void UnlockableInfoList::Describe(JsonFields& f) {
    f("UnlockableInfoData", UnlockableInfoData);
}

void SortUnlockables(UnlockableInfos& infos) {
    // Stable, so entries equal in both order and title keep their earlier sequence.
    std::ranges::stable_sort(infos,
                             [](const auto& left, const auto& right) { return left->CompareTo(right.get()) < 0; });
}

} // namespace Quor::Tumbo
