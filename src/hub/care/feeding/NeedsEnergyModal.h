#pragma once

#include "hub/care/CareModal.h"

#include "platform/scene/Routine.h"

#include <QPointer>
#include <QQmlListProperty>

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

namespace ExternalInterface {
class FeedingSFXStageUpdate;
class ReactionTriggerTransition;
} // namespace ExternalInterface

class RepeatableMoveTweenSettings;
class TumboImage;
class TumboText;

/// Feeding. The engine runs the activity, in which the player shakes a cube full of energy; this follows it with a
/// charge bar, sounds and pictures, and decides whether a meal was one too many.
class NeedsEnergyModal : public CareModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::TumboText> instructionNumberTexts READ InstructionNumberList)
    Q_PROPERTY(Quor::Tumbo::TumboButton* doneTumboButton MEMBER _doneTumboButton)
    Q_PROPERTY(Quor::Tumbo::RepeatableMoveTweenSettings* tumboHungryElements MEMBER _tumboHungryElements)
    Q_PROPERTY(Quor::Tumbo::RepeatableMoveTweenSettings* tumboFullElements MEMBER _tumboFullElements)
    Q_PROPERTY(Quor::Tumbo::TumboButton* cubeHelpButton MEMBER _cubeHelpButton REQUIRED)
    Q_PROPERTY(QQuickItem* cubeHelpGroup MEMBER _cubeHelpGroup REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* shakeProgressBarFill MEMBER _shakeProgressBarFill REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* shakeProgressBarBG MEMBER _shakeProgressBarBG REQUIRED)
    Q_PROPERTY(float alreadyFullTriggerHiccupOdds MEMBER _alreadyFullTriggerHiccupOdds)
    Q_PROPERTY(bool showsFull READ ShowsFull NOTIFY showsFullChanged)

public:
    /// Once, right after it has been created.
    void InitializeEnergyModal();
    bool ShowsFull() const { return _wasFull.value_or(false); }

    /// Raised when the modal has closed, if the robot is to get the hiccups.
    Event<> TumboOverfed;

signals:
    void showsFullChanged();

protected:
    void RaiseDialogOpenAnimationFinished() override;
    void RaiseDialogClosed() override;
    void CleanUp() override;
    void OnApplicationPause(bool isPaused) override;

private:
    enum class Motion { MoveIn, MoveOut, SnapOut };

    void Update() override { CountDownInactivity(); }
    QQmlListProperty<TumboText> InstructionNumberList() { return {this, &_instructionNumberTexts}; }

    void FollowEngine();
    void HandleReactionTriggerTransition(const ExternalInterface::ReactionTriggerTransition& transition);
    void HandleFeedingSFXStageUpdate(const ExternalInterface::FeedingSFXStageUpdate& update);
    void HandleBehaviorTransition();
    void HandleLatestNeedsLevelChanged(NeedsActionId actionId);
    void HandleBlockConnectivityChanged(int blocksConnected);
    void HandleCubeHelpButtonTapped();

    void RefreshForCurrentBracket();
    void ShowBracket(bool isFull);
    Routine ShowFullOnceTheMeterIs();
    void AnimateElements(bool fullElements, Motion motion);
    void CheckBlockConnectivity();
    void StartNextMeal();
    void SetProgressBarFillAmount(float amount);

    QList<TumboText*> _instructionNumberTexts;
    TumboButton* _doneTumboButton = nullptr;
    RepeatableMoveTweenSettings* _tumboHungryElements = nullptr;
    RepeatableMoveTweenSettings* _tumboFullElements = nullptr;
    TumboButton* _cubeHelpButton = nullptr;
    QQuickItem* _cubeHelpGroup = nullptr;
    TumboImage* _shakeProgressBarFill = nullptr;
    TumboImage* _shakeProgressBarBG = nullptr;
    float _alreadyFullTriggerHiccupOdds = 0.2f;

    Tween _hungryAnimation, _fullAnimation, _fillBarLerpTween;
    /// Which pictures are shown; neither before the first refresh.
    std::optional<bool> _wasFull;
    QPointer<NeedsMetersWidget> _meters;
    RoutineHandle _fullOnceMetered;
    bool _wasTumboOverfed = false;
    QPointer<BaseModal> _cubeHelpModal;
};

} // namespace Quor::Tumbo
