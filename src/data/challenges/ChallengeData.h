#pragma once

#include "data/challenges/ChallengeConfigBase.h"
#include "data/challenges/ChallengePrefabData.h"
#include "data/challenges/DifficultySelectOptionData.h"
#include "data/challenges/MusicStateWrappers.h"
#include "data/challenges/VideoLocalizationPair.h"
#include "data/metadata/GameMetadata.h"
#include "data/needs/SerializableNeedsActionIds.h"
#include "engine/util/SerializableAnimationTrigger.h"
#include "messages/shared/UnlockEnums.h"

#include <QColor>

namespace Quor::Tumbo {

enum class ChallengeType { Minigame, Activity };
TUMBO_ENUM_NAMES(ChallengeType, Minigame, Activity)

/// How an activity looks among the others.
struct ActivityData {
    int ActivityPriority = 0;
    bool HideInActivityView = false;
    QColor ActivityTitleColor;
    QColor ActivityFrameColor;
    MetadataPicture ActivityIcon;

    void Describe(JsonFields& f);
};

/// The authored description of one minigame or activity.
class ChallengeData {
public:
    std::shared_ptr<const ChallengeConfigBase> ChallengeConfig; ///< May be null.
    QString InstructionVideoPath;                               ///< Empty when there is no video.
    Tumbo::ChallengeVideoSubtitles ChallengeVideoSubtitles;
    std::vector<DifficultySelectOptionData> DifficultyOptions;
    SerializableAnimationTrigger GetInAnimTrigger;
    SerializableAnimationTrigger GetOutAnimTrigger;

    /// Unique, and the challenge's key in the save file.
    const QString& ChallengeID() const { return _challengeID; }
    const QString& LumName() const { return _challengeID; }
    const QString& ChallengeTitleLocKey() const { return _challengeTitleLocKey; }
    const QString& ChallengeDescriptionLocKey() const { return _challengeDescriptionLocKey; }
    QUrl ChallengeIcon() const { return _challengeIcon.Url(); }
    /// What makes it playable.
    Tumbo::UnlockId UnlockId() const { return _unlockId.Value(); }
    MusicStateWrapper DefaultMusic() const { return _music; }
    bool IsMinigame() const { return _challengeType == ChallengeType::Minigame; }
    bool IsActivity() const { return _challengeType == ChallengeType::Activity; }
    const Tumbo::ActivityData& ActivityData() const { return _activityData; }
    NeedsActionId NeedsActionIdWin() const { return _needsActionIdWin.Value(); }
    NeedsActionId NeedsActionIdLose() const { return _needsActionIdLose.Value(); }

    QString PrefabDataAssetBundle() const { return _challengePrefabData.AssetBundle(); }
    /// Whether this build has the game: one that is only listed has no template.
    bool HasPrefabData() const { return bool(_challengePrefabData); }
    /// That bundle must have been loaded. A failure gives null.
    void LoadPrefabData(Callback<void(std::shared_ptr<ChallengePrefabData>)> callback) const;

    void Describe(JsonFields& f);

private:
    AssetBundleAssetLink _challengePrefabData;
    QString _challengeID;
    QString _challengeTitleLocKey;
    QString _challengeDescriptionLocKey;
    MetadataPicture _challengeIcon;
    SerializableEnum<Tumbo::UnlockId> _unlockId = Tumbo::UnlockId::Invalid;
    MusicStateWrapper _music;
    ChallengeType _challengeType = ChallengeType::Minigame;
    Tumbo::ActivityData _activityData;
    SerializableNeedsActionIds _needsActionIdWin;
    SerializableNeedsActionIds _needsActionIdLose;
};

using ChallengeDataPtr = std::shared_ptr<const ChallengeData>;

} // namespace Quor::Tumbo
