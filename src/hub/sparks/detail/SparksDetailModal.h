#pragma once

#include "data/unlocks/UnlockableInfo.h"
#include "games/challenges/ChallengeManager.h"
#include "hub/world/HubDialogs.h"
#include "ui/alerts/controllers/ChallengeStartEdgeCaseAlertController.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/dialogs/TweenSettings.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class AlertModal;
class BlockyardScriptCreator;
class MoveTweenSettings;
class TumboButton;
class TumboImage;
class TumboText;

namespace ExternalInterface {
class HardSparkEndedByEngine;
}

/// Shows one trick or game with its price, and lets the user pay sparks to have the robot do it. A trick keeps the
/// modal open while the robot performs it, and a trick that fails gives the sparks back; a game closes it and starts.
class SparksDetailModal : public SparksDetailModalBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* description MEMBER _description REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* title MEMBER _title REQUIRED)
    Q_PROPERTY(QQuickItem* notSparkableLabel MEMBER _notSparkableLabel REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> sparkableInfoContainers MEMBER _sparkableInfoContainers)
    Q_PROPERTY(Quor::Tumbo::TumboButton* sparkButton MEMBER _sparkButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* sparksCostText MEMBER _sparksCostText)
    Q_PROPERTY(Quor::Tumbo::TumboText* cubesRequiredLabel MEMBER _cubesRequiredLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* buttonPromptTitle MEMBER _buttonPromptTitle REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* buttonPromptDescription MEMBER _buttonPromptDescription)
    Q_PROPERTY(QQuickItem* sparkSpinnerContainer MEMBER _sparkSpinnerContainer)
    Q_PROPERTY(Quor::Tumbo::MoveTweenSettings* startGameMoveTweenSettings MEMBER _startGameMoveTweenSettings)
    /// A `BlockyardScriptCreator` for the tricks that the app runs itself. Without it they cannot be sparked.
    Q_PROPERTY(QQmlComponent* fireTruckScript MEMBER _fireTruckScript)
    Q_PROPERTY(Quor::Tumbo::SparksDetailModal::SparkState sparkState READ GetSparkState NOTIFY sparkStateChanged)

public:
    /// What the button offers, for the template's cues.
    enum class SparkState { Affordable, TooFewSparks, Sparked, NotSparkable, Locked };
    Q_ENUM(SparkState)

    SparksDetailModal();
    ~SparksDetailModal() override;

    /// The game form.
    void InitializeSparksDetailModal(const ChallengeManager::ChallengeStatePacket& challengePacket);
    void InitializeSparksDetailModal(UnlockableInfoPtr unlockInfo, bool isEngineDriven) override;
    virtual void OnSparkButtonPressed();
    void CloseAndSkipEngineCleanup() override;
    void HandleUserClose() override;

    SparkState GetSparkState() const { return _sparkState; }
    const UnlockableInfoPtr& UnlockInfo() const { return _unlockInfo; }

    static inline Event<> OnSparkTrickStarted, OnSparkTrickEnded, OnSparkTrickQuit;

signals:
    void sparkStateChanged();

protected:
    void CleanUp() override;
    void ConstructCloseAnimation(const Tween& sequence) override;
    void OnApplicationPause(bool isPaused) override;

    virtual void InitializeUnlockInfo();
    void UpdateButtonState(bool forceRestore);
    void StopSparkTrick(bool isDialogCleanup, bool doEngineCleanup, bool resumeFreeplayMusic);
    /// The plain press: pays and starts the trick.
    void SparkTrick();
    void SetCubeRequirementLocKey(const QString& key) { _cubeRequirementLocKey = key; }
    void ShowSparkedState(const QString& descriptionKey, bool usesCanAffordColor);
    void SetPromptDescription(const QString& key);

    TumboButton* SparkButton() const { return _sparkButton; }
    TumboText* CubesRequiredLabel() const { return _cubesRequiredLabel; }

private:
    void SetUpButtonState();
    void HandleItemValueChanged(const QString& itemId, int delta, int newCount);
    bool HasRunner() const;
    bool IsRunnerPlaying() const;
    void SetSparkState(SparkState state);
    void SetCostColor(bool canAfford);

    void SparkGame();
    bool PrepareScriptRunner();
    bool Pay();
    void StopScriptFreeplayTrick();
    void PlaySparkedSounds();
    void HandleSparkEnded(const ExternalInterface::HardSparkEndedByEngine& message);
    void DestroyScriptCreator();

    void OpenQuitAlert();
    void HandleQuitAlertClosed();

    TumboImage* _icon = nullptr;
    TumboText* _description = nullptr;
    TumboText* _title = nullptr;
    QQuickItem* _notSparkableLabel = nullptr;
    QList<QQuickItem*> _sparkableInfoContainers;
    TumboButton* _sparkButton = nullptr;
    TumboText* _sparksCostText = nullptr;
    TumboText* _cubesRequiredLabel = nullptr;
    TumboText* _buttonPromptTitle = nullptr;
    TumboText* _buttonPromptDescription = nullptr;
    QQuickItem* _sparkSpinnerContainer = nullptr;
    MoveTweenSettings* _startGameMoveTweenSettings = nullptr;
    QQmlComponent* _fireTruckScript = nullptr;

    UnlockableInfoPtr _unlockInfo;
    QString _challengeId, _challengeTitleLocKey;
    bool _confirmedQuitTrick = false;
    QPointer<AlertModal> _quitConfirmAlertModal;
    std::optional<ChallengeStartEdgeCaseAlertController> _edgeCaseAlertController;
    bool _isSparkingGame = false;
    bool _isEngineDrivenTrick = false;
    /// A game that the robot has yet to unlock: it can be looked at, not paid for.
    bool _isLockedGame = false;
    bool _doEngineCleanUp = true;
    QString _cubeRequirementLocKey = "coreUpgradeDetailsDialog.cubesNeeded";
    QPointer<BlockyardScriptCreator> _scriptCreator;
    /// What this modal has taken and not given back: a failed end refunds it once.
    int _unrefundedPayment = 0;
    SparkState _sparkState = SparkState::Affordable;
};

} // namespace Quor::Tumbo
