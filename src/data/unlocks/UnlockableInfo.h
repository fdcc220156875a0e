#pragma once

#include "data/challenges/MusicStateWrappers.h"
#include "data/metadata/GameMetadata.h"
#include "messages/shared/UnlockEnums.h"
#include "platform/json/JsonValue.h"
#include "platform/util/SerializableEnum.h"

#include <memory>

namespace Quor::Tumbo {

class JsonFields;

enum class UnlockableType { Game, Action /* a trick */ };
TUMBO_ENUM_NAMES(UnlockableType, Game, Action)

/// The authored description of something that the robot can earn: a trick, a game or a song.
class UnlockableInfo {
public:
    using SerializableUnlockIds = SerializableEnum<UnlockId>;
    using SerializableSparkableThings = SerializableEnum<SparkableThings>;

    SerializableUnlockIds Id = UnlockId::Invalid;
    Tumbo::UnlockableType UnlockableType = Tumbo::UnlockableType::Game;
    QString DescriptionKey;
    QString TitleKey;
    QString SparkButtonDescription;  ///< A localization key.
    QString SparkedStateDescription; ///< A localization key, for while the trick runs.
    SparkedMusicStateWrapper SparkedMusicState;
    bool IsSparkable = true;
    QString RequestTrickCostItemId;
    MetadataPicture CoreUpgradeIcon;
    int CubesRequired = 1;
    int SortOrder = 12345;
    QString AndroidReleaseVersion; ///< As the alert that asks for a newer Android names it.
    int AndroidSDKVersion = 0;     ///< The lowest that supports it; below 1 for any.
    JsonValue AppSparkableData;    ///< For a trick or activity that the app runs itself; null when the engine runs it.

    /// True unless the engine has a feature switch of this name and it is off.
    bool FeatureIsEnabled() const;
    SparkableThings SparkableThingID() const { return _sparkableThingID.Value(); }
    int RequestTrickCostAmount() const;
    QUrl UpgradeIcon() const { return CoreUpgradeIcon.Url(); }
    QString LumName() const { return EnumName(Id.Value()); }

    /// By `SortOrder`, then by title: below 0 when this one comes first. Null comes before any.
    int CompareTo(const UnlockableInfo* other) const;

    void Describe(JsonFields& f);

private:
    SerializableSparkableThings _sparkableThingID = SparkableThings::NoCost;
};

using UnlockableInfoPtr = std::shared_ptr<const UnlockableInfo>;
using UnlockableInfos = std::vector<UnlockableInfoPtr>;

/// The asset with all of the descriptions.
struct UnlockableInfoList {
    UnlockableInfos UnlockableInfoData;

    void Describe(JsonFields& f);
};

/// Puts them in the order in which screens show them.
void SortUnlockables(UnlockableInfos& infos);

} // namespace Quor::Tumbo
