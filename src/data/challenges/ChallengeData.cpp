/*
 * Ties the authored JSON of a challenge to its members, and loads the separate prefab data on
 * request.
 */
#include "data/challenges/ChallengeData.h"

namespace Quor::Tumbo {

void ActivityData::Describe(JsonFields& f) {
    // A colour travels as text with alpha first: opaque red is written as "#ffff0000", and
    // `QColor` parses the same form when it is read.
    const auto colour = [&f](const char* key, QColor& member) {
        f.Property(key, member.name(QColor::HexArgb), [&](const QString& name) { member = QColor(name); });
    };
    f("ActivityPriority", ActivityPriority);
    f("HideInActivityView", HideInActivityView);
    colour("ActivityTitleColor", ActivityTitleColor);
    colour("ActivityFrameColor", ActivityFrameColor);
    f("ActivityIcon", ActivityIcon.name);
}

void ChallengeData::LoadPrefabData(Callback<void(std::shared_ptr<ChallengePrefabData>)> callback) const {
    _challengePrefabData.LoadAssetData<std::shared_ptr<ChallengePrefabData>>(std::move(callback));
}

void ChallengeData::Describe(JsonFields& f) {
    // The keys belong to the authored files and differ from the member names in places, as
    // "_ChallengeIcon_2018" does, so renaming a member must leave its key alone.
    f("_ChallengePrefabData", _challengePrefabData);
    f.Required("_ChallengeID", _challengeID);
    f("_ChallengeTitleLocKey", _challengeTitleLocKey);
    f("_ChallengeDescriptionLocKey", _challengeDescriptionLocKey);
    f("_ChallengeIcon_2018", _challengeIcon.name);
    f("_UnlockId", _unlockId);
    f("_Music", _music);
    f("ChallengeConfig", ChallengeConfig);
    f("_ChallengeType", _challengeType);
    f("_ActivityData", _activityData);
    f("InstructionVideoPath", InstructionVideoPath);
    f("ChallengeVideoSubtitles", ChallengeVideoSubtitles);
    f("DifficultyOptions", DifficultyOptions);
    f("GetInAnimTrigger", GetInAnimTrigger);
    f("GetOutAnimTrigger", GetOutAnimTrigger);
    f("_NeedsActionIdWin", _needsActionIdWin);
    f("_NeedsActionIdLose", _needsActionIdLose);
}

} // namespace Quor::Tumbo
