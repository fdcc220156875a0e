#pragma once

#include "data/records/SaveData.h"
#include "data/save/SaveFile.h"

namespace Quor::Tumbo {

class SaveDataConsole;

namespace ExternalInterface {
class SupportInfo;
}

/// The player's saved records. Change them in place, then call `Save`. Ask for them anew each time: a reset replaces
/// them.
class DataPersistenceManager : public QObject {
public:
    /// The first use loads the file and migrates it.
    static DataPersistenceManager& Instance();
    ~DataPersistenceManager() override;

    SaveData& Data() { return *_data; }
    PlayerProfile& Profile() { return _data->DefaultProfile; }

    /// Hooks the inventory to the engine.
    void InitSaveData();
    /// Never throws; a failure is logged.
    void Save();
    /// The same for saves that come in quick succession, as a slider's steps: the records are turned into text and
    /// written off the main thread, and those asked for while one is written are merged into one. Its failure is known
    /// at the next `Save`.
    void SaveInBackground();
    /// Waits until the saves in the background, those asked for included, are written.
    void Flush();
    /// Whether saves cannot be written, and nobody has seen it since they began to fail. The last sound save stays on
    /// the disk all the while, and a sound save ends the run of failures.
    bool IsSaveFailureUntold() const { return _isFailureUntold; }
    /// Somebody has seen it: this run of failures is not told again.
    void MarkSaveFailureTold() { _isFailureUntold = false; }
    /// Raised when saves begin to fail.
    static inline Event<> SavingFailed;
    QString GetSaveJSON() const;
    /// Installs fresh records, tells the listeners and saves.
    void ResetSaveData();
    /// The developers' bare reset: it neither hooks the inventory up, tells anyone nor saves.
    void InstallFreshData();

    bool IsSDKEnabled() const { return _data->DeviceSettings.IsSDKEnabled; }
    void SetIsSDKEnabled(bool isEnabled) { _data->DeviceSettings.IsSDKEnabled = isEnabled; }
    /// What the engine last reported for support; not saved.
    const QString& DeviceId() const { return _deviceId; }
    void HandleSupportInfo(const ExternalInterface::SupportInfo& info);

    /// The bookkeeping day, which runs from 04:00 to 04:00 local time.
    static Date Today();
    bool IsNewSessionNeeded() const;
    /// Today's, started now if need be.
    TimelineEntryData& CurrentSession();
    TimelineEntryData& StartNewSession();
    /// Does not save.
    void SetHasConnectedWithTumbo(bool connected);

    /// The counts that the player last saw. Setting one saves: the sparks, which each page's counter sets, in the
    /// background.
    int DisplayedSparks() const { return _data->DefaultProfile.DisplayedSparks; }
    void SetDisplayedSparks(int sparks);
    int DisplayedStars() const { return _data->DefaultProfile.DisplayedStars; }
    void SetDisplayedStars(int stars);

    /// Star levels wait here until the hub has shown their rewards.
    bool StarLevelToDisplay() const { return !_data->DefaultProfile.NewStarLevels.empty(); }
    void AddNewStarLevel(const ExternalInterface::StarLevelCompleted& message);
    void ClearNewStarLevels();
    std::vector<NeedsReward> GetNeedsRewardsFromNewStarLevels() const;
    /// Another robot has reported its needs: its stars count as shown, unless the tutorial has yet to present them.
    void OnFirstNeedsUpdate();

    Event<> OnSaveDataReset;
    /// A day's session has been added and is about to be saved: the moment to note what was seen earlier that day.
    static inline Event<Date> SessionAdded;

private:
    friend class Runtime;
    DataPersistenceManager();

    void Install(std::unique_ptr<SaveData> data);
    void FollowFailures();

    SaveFile _file;
    std::shared_ptr<SaveData> _data;
    std::unique_ptr<SaveDataConsole> _console;
    QString _deviceId;
    bool _wasFailing = false;
    bool _isFailureUntold = false;
};

} // namespace Quor::Tumbo
