/*
 * Declares a pane whose actions share one piece of state: the pair of flags that says which wipe
 * is waiting for the robot. ResetEverything and ResetNeeds raise a flag, HandleRestoreStatus acts
 * on it and lowers it, and IsWaiting lets others see it. The remaining actions do not wait for an
 * answer.
 */
#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
// Only named here, since the handler takes the report by reference; the source file includes the
// full type.
class RestoreRobotStatus;
}

/// Resets the save data, the robot's game data or the needs, moves the recorded sessions back by some days, and edits
/// the skill levels of the running game.
class DataPersistencePane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* resetSaveDataButton MEMBER _resetSaveDataButton REQUIRED)
    Q_PROPERTY(QQuickItem* resetEverythingButton MEMBER _resetEverythingButton REQUIRED)
    Q_PROPERTY(QQuickItem* resetNeedsButton MEMBER _resetNeedsButton REQUIRED)
    Q_PROPERTY(QQuickItem* startNewSessionButton MEMBER _startNewSessionButton REQUIRED)
    Q_PROPERTY(QQuickItem* submitSkillsButton MEMBER _submitSkillsButton REQUIRED)
    Q_PROPERTY(QQuickItem* sessionDays MEMBER _sessionDays REQUIRED)
    Q_PROPERTY(QQuickItem* skillProfileCurrentLevel MEMBER _skillProfileCurrentLevel REQUIRED)
    Q_PROPERTY(QQuickItem* skillProfileHighLevel MEMBER _skillProfileHighLevel REQUIRED)
    Q_PROPERTY(QQuickItem* skillRobotHighLevel MEMBER _skillRobotHighLevel REQUIRED)
    Q_PROPERTY(QQuickItem* lblStatus MEMBER _lblStatus REQUIRED)

public:
    /// Whether a wipe of the robot is awaited.
    bool IsWaiting() const { return _isResettingEverything || _isResettingNeeds; }

protected:
    void Start() override;

private:
    void ResetSaveData();
    void StartNewSession();
    void ResetEverything();
    void ResetNeeds();
    // Acts as the gate for both robot wipes and also writes the status label, so it is more than a
    // query.
    bool MayStartWipe();
    void FillSkills();
    void SubmitSkills();
    void HandleRestoreStatus(const ExternalInterface::RestoreRobotStatus& status);

    QQuickItem* _resetSaveDataButton = nullptr;
    QQuickItem* _resetEverythingButton = nullptr;
    QQuickItem* _resetNeedsButton = nullptr;
    QQuickItem* _startNewSessionButton = nullptr;
    QQuickItem* _submitSkillsButton = nullptr;
    QQuickItem* _sessionDays = nullptr;
    QQuickItem* _skillProfileCurrentLevel = nullptr;
    QQuickItem* _skillProfileHighLevel = nullptr;
    QQuickItem* _skillRobotHighLevel = nullptr;
    QQuickItem* _lblStatus = nullptr;
    // Also read by ResetSaveData, which does less when it runs as part of a full reset. At most
    // one of the two flags is set at a time, because MayStartWipe refuses while either is.
    bool _isResettingEverything = false;
    bool _isResettingNeeds = false;
};

} // namespace Quor::Tumbo
