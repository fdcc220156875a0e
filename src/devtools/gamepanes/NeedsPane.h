/*
 * Declares a debug pane whose controls are made in QML and handed over as properties, so the class
 * holds only pointers to them and the code that reacts to them. The handlers take no arguments
 * except the one for the engine's needs report, which means that they have to read what the user
 * typed or chose from the items themselves. The two static helpers depend on no pane state.
 */
#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
// A forward declaration is enough here, because the header only takes the message by reference.
class NeedsState;
}

/// Shows and sets the robot's needs, gives stars, fakes rewards, passes time and completes needs actions, through the
/// engine's console functions.
class NeedsPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* needsActionCompletedDropDown MEMBER _needsActionCompletedDropDown REQUIRED)
    Q_PROPERTY(QQuickItem* needsActionApplyButton MEMBER _needsActionApplyButton REQUIRED)
    Q_PROPERTY(QQuickItem* giveStarButton MEMBER _giveStarButton REQUIRED)
    Q_PROPERTY(QQuickItem* showRewardDialogButton MEMBER _showRewardDialogButton REQUIRED)
    Q_PROPERTY(QQuickItem* levelEnergyInput MEMBER _levelEnergyInput REQUIRED)
    Q_PROPERTY(QQuickItem* levelPlayInput MEMBER _levelPlayInput REQUIRED)
    Q_PROPERTY(QQuickItem* levelRepairInput MEMBER _levelRepairInput REQUIRED)
    Q_PROPERTY(QQuickItem* levelApplyButton MEMBER _levelApplyButton REQUIRED)
    Q_PROPERTY(QQuickItem* passTimeInput MEMBER _passTimeInput REQUIRED)
    Q_PROPERTY(QQuickItem* passTimeApplyButton MEMBER _passTimeApplyButton REQUIRED)
    Q_PROPERTY(QQuickItem* abTestText MEMBER _abTestText REQUIRED)

public:
    // Public, so code outside the pane can name the same keys without repeating the strings.
    static constexpr const char* _kDebugGiveStarKey = "DebugGiveStar";
    static constexpr const char* _kDebugPassTimeMinutesKey = "DebugPassTimeMinutes";
    static constexpr const char* _kDebugCompleteActionKey = "DebugCompleteAction";

protected:
    void Start() override;

private:
    void HandleNeedsState(const ExternalInterface::NeedsState& message);
    void HandleGiveStar();
    void HandleShowRewardDialog();
    void HandleLevelApply();
    static bool IsMockConnection();
    static void RunConsoleFunction(const QString& funcName, const QString& funcArgs);

    // These are null until QML assigns them. REQUIRED makes QML refuse to create a pane that
    // leaves one out, so a new item needs both its property and a value in the QML. The pointers
    // do not keep the items alive.
    QQuickItem* _needsActionCompletedDropDown = nullptr;
    QQuickItem* _needsActionApplyButton = nullptr;
    QQuickItem* _giveStarButton = nullptr;
    QQuickItem* _showRewardDialogButton = nullptr;
    QQuickItem* _levelEnergyInput = nullptr;
    QQuickItem* _levelPlayInput = nullptr;
    QQuickItem* _levelRepairInput = nullptr;
    QQuickItem* _levelApplyButton = nullptr;
    QQuickItem* _passTimeInput = nullptr;
    QQuickItem* _passTimeApplyButton = nullptr;
    QQuickItem* _abTestText = nullptr;
};

} // namespace Quor::Tumbo
