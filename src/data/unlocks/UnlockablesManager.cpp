/*
 * Keeps a map from unlock id to a locked or unlocked flag and lets the engine's messages drive it.
 * Enabling seeds the map, subscribes the handlers and then asks for the backup data; a status
 * message replaces the whole map, while the result of a single request changes one entry. The
 * marks for new unlocks live apart, in the profile: a successful unlock adds one and completing
 * its challenge takes it away. Queries join the map with the authored descriptions, the feature
 * switches and the phone's SDK level.
 */
#include "data/unlocks/UnlockablesManager.h"

#include "data/challenges/ChallengeDataList.h"
#include "data/events/GameEventManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "data/unlocks/IUnlockTarget.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/console/DevFlags.h"
#include "engine/link/EngineLink.h"
#include "engine/native/TumboBinding.h"
#include "messages/reports/ProgressReports.h"
#include "platform/scene/OnlyInstance.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

UnlockableInfoList LoadAuthoredList() {
    const AssetBundleManager* bundles = AssetBundleManager::Instance();
    const auto list =
        bundles ? bundles->LoadAsset<std::shared_ptr<UnlockableInfoList>>(kGameMetadataBundle, "UnlockableInfoList")
                : nullptr;
    // Without the bundle manager or the asset the list is empty, and then no id has a description.
    return list ? *list : UnlockableInfoList();
}

// A reference into the profile, so whatever the callers add or erase changes the saved data's own
// list.
std::vector<UnlockId>& NewUnlocks() {
    return DataPersistenceManager::Instance().Profile().NewUnlocks;
}

} // namespace

UnlockablesManager* UnlockablesManager::Instance() {
    return SceneInstance<UnlockablesManager>::Find();
}

UnlockablesManager::UnlockablesManager(QQuickItem* parent)
    : SceneObject(parent), _unlockableInfoList(LoadAuthoredList()) {}

UnlockablesManager::UnlockablesManager(UnlockableInfoList list) : _unlockableInfoList(std::move(list)) {}

void UnlockablesManager::OnEnable() {
    // A second subscribed instance would handle each message again and add every new mark twice.
    if (BecomeOnlyInstance(this))
        InitializeUnlockablesState();
}

void UnlockablesManager::InitializeUnlockablesState() {
    Lum::Info("UnlockablesManager.InitializeUnlockablesState", "InitializeUnlockablesState");
    // An entry that is already there keeps its value, so seeding cannot lock it again.
    for (const UnlockableInfoPtr& info : _unlockableInfoList.UnlockableInfoData)
        _unlockablesState.try_emplace(info->Id.Value(), false);

    GameEventManager::Instance().OnGameEvent += {this, &UnlockablesManager::HandleGameEvent};
    DataPersistenceManager::Instance().OnSaveDataReset += {this, &UnlockablesManager::HandleSaveDataReset};
    if (EngineLink* link = EngineLink::Find()) {
        link->AddCallback<RequestSetUnlockResult>({this, &UnlockablesManager::HandleOnUnlockRequestSuccess});
        link->AddCallback<UnlockStatus>({this, &UnlockablesManager::HandleUnlockStatus});
        link->AddCallback<UnlockedDefaults>({this, &UnlockablesManager::HandleUnlockedDefaults});
        // Sent after the callbacks are in place, so that a reply finds its handler.
        link->SendRequestUnlockDataFromBackup();
    }
}

// An id without an entry counts as locked and is not logged; IsUnlocked is the variant that logs
// it.
bool UnlockablesManager::StateOf(UnlockId id) const {
    const auto entry = _unlockablesState.find(id);
    return entry != _unlockablesState.end() && entry->second;
}

bool UnlockablesManager::IsUnlocked(UnlockId id) const {
    if (!_unlockablesState.contains(id))
        Lum::Error("UnlockablesManager.IsUnlocked", "_UnlockablesState does not contain " + EnumName(id));
    return StateOf(id);
}

bool UnlockablesManager::IsNewUnlock(UnlockId id) const {
    return IsUnlocked(id) && std::ranges::count(NewUnlocks(), id) > 0;
}

bool UnlockablesManager::IsUnlockableAvailable(UnlockId id) const {
    // What is already unlocked stays available even if its feature is off or the phone is too old.
    // GetUnlocked is stricter and does check the feature.
    if (StateOf(id))
        return true;
    const UnlockableInfoPtr info = GetUnlockableInfo(id, false);
    if (!info)
        Lum::Error("UnlockablesManager", "Invalid unlockable id " + EnumName(id));
    return info && IsOSSupported(*info) && info->FeatureIsEnabled();
}

bool UnlockablesManager::IsOSSupported(const UnlockableInfo& info) {
    // With 0 every phone passes and the activity is not asked; with 24, a phone at 23 fails and
    // one at 24 passes.
    return info.AndroidSDKVersion < 1 ||
           TumboBinding::GetCurrentActivity().Call<int>("getSDKVersion") >= info.AndroidSDKVersion;
}

UnlockableInfoPtr UnlockablesManager::GetUnlockableInfo(UnlockId id, bool errorOnNotFound) const {
    const UnlockableInfo::SerializableUnlockIds wanted = id;
    // The first match wins, so a later description with the same id is not reached.
    for (const UnlockableInfoPtr& info : _unlockableInfoList.UnlockableInfoData) {
        if (info->Id == wanted)
            return info;
    }
    if (errorOnNotFound)
        Lum::Error("UnlockablesManager.GetUnlockableInfo", "Invalid unlockable id " + EnumName(id));
    return nullptr;
}

// No type means every type, and the predicate sees only descriptions whose type fits. As a
// template defined here, it can be called only from this file.
UnlockableInfos UnlockablesManager::Select(std::optional<UnlockableType> type, auto isWanted) const {
    UnlockableInfos selected;
    for (const UnlockableInfoPtr& info : _unlockableInfoList.UnlockableInfoData) {
        if ((!type || info->UnlockableType == type) && isWanted(*info))
            selected.push_back(info);
    }
    return selected;
}

UnlockableInfos UnlockablesManager::GetUnlockablesByType(UnlockableType type) const {
    return Select(type, [](const UnlockableInfo&) { return true; });
}

UnlockableInfos UnlockablesManager::GetUnlocked(std::optional<UnlockableType> type) const {
    return Select(type,
                  [this](const UnlockableInfo& info) { return info.FeatureIsEnabled() && StateOf(info.Id.Value()); });
}

UnlockableInfos UnlockablesManager::GetAvailableAndLocked(std::optional<UnlockableType> type) const {
    return Select(type, [this](const UnlockableInfo& info) {
        // The lock test is needed because IsUnlockableAvailable is also true for whatever is
        // unlocked.
        return !StateOf(info.Id.Value()) && IsUnlockableAvailable(info.Id.Value());
    });
}

void UnlockablesManager::TrySetUnlocked(UnlockId id, bool unlocked) {
    if (IUnlockTarget* robot = IUnlockTarget::Connected()) {
        robot->RequestSetUnlock(id, unlocked);
        return;
    }
    Lum::Error("UnlockablesManager.TrySetUnlocked.NullRobotError",
               Format("Tried to request an unlock but robot was null! id={0} unlocked={1}", EnumName(id), unlocked));
}

// Counts from 0 up to but excluding Count, so it relies on the ids being contiguous from 0.
UnlockablesManager::State UnlockablesManager::AllLocked() {
    State state;
    for (int id = 0; id < static_cast<int>(UnlockId::Count); ++id)
        state.emplace(static_cast<UnlockId>(id), false);
    return state;
}

void UnlockablesManager::OnConnectLoad(State state, bool fromBackup) {
    Lum::Info("UnlockablesManager.OnConnectLoad", "Unlocks loaded from robot / engine");
    _unlockablesState = std::move(state);
    _unlocksLoaded = true;
    // Backup data also fills the map and sets the loaded flag, but it is not logged as the robot's
    // status.
    if (fromBackup)
        return;
    Lum::Event("robot.game_unlock_status", UnlockedNames(UnlockableType::Game));
    Lum::Event("robot.spark_unlock_status", UnlockedNames(UnlockableType::Action));
}

// Follows the map's id order and puts a comma after each name, the last included: two names give
// "A,B,". Unlocked ids without a description are left out.
QString UnlockablesManager::UnlockedNames(UnlockableType type) const {
    QString names;
    for (const auto& [id, isUnlocked] : _unlockablesState) {
        const UnlockableInfoPtr info = isUnlocked ? GetUnlockableInfo(id, false) : nullptr;
        if (info && info->UnlockableType == type)
            names += info->LumName() + ',';
    }
    return names;
}

void UnlockablesManager::HandleUnlockStatus(const UnlockStatus& status) {
    if (status.fromBackup()) {
        // A backup may stand in only while no robot is connected; otherwise it could overwrite
        // what the robot has reported.
        if (IUnlockTarget::Connected()) {
            Lum::Info("UnlockablesManager.HandleUnlockStatus", "Backup Data Ignored, Already have Real Robot Data");
            return;
        }
        Lum::Info("UnlockablesManager.HandleUnlockStatus", "Backup Data Accepted, No Robot Connected");
    }

    // Starting from all locked makes the message complete in itself: if two ids were unlocked and
    // it lists only one of them, the other becomes locked.
    State state = AllLocked();
    for (const UnlockId id : status.unlocks()) {
        Lum::Info("UnlockablesManager.HandleUnlockStatus ", EnumName(id));
        state[id] = true;
    }
    OnConnectLoad(std::move(state), status.fromBackup());
}

void UnlockablesManager::HandleUnlockedDefaults(const UnlockedDefaults& message) {
    // The defaults replace all earlier marks; in demo mode the list just stays empty.
    NewUnlocks().clear();
    if (!DevFlags::Instance().DemoMode())
        NewUnlocks() = message.defaultUnlocks();
}

void UnlockablesManager::HandleOnUnlockRequestSuccess(const RequestSetUnlockResult& result) {
    const UnlockId id = result.unlockID();
    // An id without a description changes neither the map nor the marks.
    if (!GetUnlockableInfo(id, true)) {
        Lum::Warn("UnlockablesManager.HandleOnUnlockRequestSuccess.UnlockIdNotFound",
                  "Could not find data for id=" + EnumName(id));
        return;
    }
    _unlockablesState[id] = result.unlocked();
    // Locking ends here and leaves any mark in place. IsNewUnlock still answers false then, as it
    // also requires the id to be unlocked.
    if (!result.unlocked())
        return;

    GameEventManager::Instance().FireGameEvent(GameEvent::OnUnlockableEarned, {id});
    if (!DevFlags::Instance().DemoMode())
        NewUnlocks().push_back(id);
    SegmentationService::Instance().UpdateLastUnlockedTrickDate(DateTime::Now(), id);
    // Raised last, so listeners already find the new state and, outside demo mode, the mark.
    OnUnlockComplete(id);
}

void UnlockablesManager::HandleGameEvent(const GameEventWrapper& event) {
    const auto* completed = dynamic_cast<const ChallengeGameEvent*>(&event);
    const ChallengeDataList* challenges = ChallengeDataList::Instance();
    if (event.GameEventEnum() != GameEvent::OnChallengeComplete || !completed || !challenges)
        return;
    const ChallengeDataPtr challenge = challenges->GetChallengeDataById(completed->GameID);
    if (!challenge)
        return;

    // Meeting the robot is not done until it knows somebody.
    const IUnlockTarget* robot = IUnlockTarget::Connected();
    if (challenge->UnlockId() == UnlockId::MeetTumboGame && robot && !robot->HasEnrolledFaces())
        return;

    std::vector<UnlockId>& marks = NewUnlocks();
    // A challenge may have no mark, and erasing at the end iterator would be undefined.
    if (const auto mark = std::ranges::find(marks, challenge->UnlockId()); mark != marks.end())
        marks.erase(mark);
}

// Entries are set to false rather than removed, so IsUnlocked still knows the ids and logs no
// error. The loaded flag stays off until the next OnConnectLoad.
void UnlockablesManager::HandleSaveDataReset() {
    _unlocksLoaded = false;
    for (auto& [id, isUnlocked] : _unlockablesState)
        isUnlocked = false;
}

} // namespace Quor::Tumbo
