#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "robot/audio/AudioEventParameter.h"

Q_MOC_INCLUDE("ui/dialogs/TweenSettings.h")

namespace Quor::Tumbo {

class FadeTweenSettings;
class MoveTweenSettings;

enum class DialogState { Initialized, IsOpening, Open, IsClosing, Closed };

/// Something that is shown as one unit over the whole canvas: a view or a modal. It animates in and out with touch
/// locked, and destroys itself when it has closed. However it ends, it raises each of its two closing events once.
class BaseDialog : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lumEventDialogName READ LumEventDialogName WRITE SetLumEventDialogName NOTIFY nameChanged)
    Q_PROPERTY(QString lumEventExtraData MEMBER _lumEventExtraData)
    Q_PROPERTY(QString openAudioEvent MEMBER _openAudioEvent)
    /// What the default animations fade, if not the whole dialog.
    Q_PROPERTY(QQuickItem* alphaController MEMBER _alphaController)
    /// With a target in either, these take the place of the default animations.
    Q_PROPERTY(Quor::Tumbo::MoveTweenSettings* moveTweenSettings MEMBER _moveTweenSettings)
    Q_PROPERTY(Quor::Tumbo::FadeTweenSettings* fadeTweenSettings MEMBER _fadeTweenSettings)

public:
    /// `UIManager` calls these two, and between them the opener's callback.
    void Initialize();
    void StartOpen();

    /// Animates out, unless it is closing already.
    void CloseDialog();
    /// Closes as `CloseDialog` does, but without its animation, and stays in sight, taking no taps, until the next view
    /// covers it (`UIManager::KeepUntilCovered`): for a screen that the next one follows only once the robot has got
    /// ready for it, so that the child never sees a blank screen in between.
    void CloseDialogUntilCovered();
    void CloseDialogImmediately();
    /// From `CloseDialogUntilCovered` on.
    bool StaysUntilCovered() const { return _staysUntilCovered; }

    DialogState CurrentDialogState() const { return _currentDialogState; }
    /// From the start of its closing on.
    bool IsClosed() const { return _currentDialogState == DialogState::IsClosing || IsFullyClosed(); }
    bool IsFullyClosed() const { return _currentDialogState == DialogState::Closed; }
    bool IsAnimating() const;

    /// Its name in analytics, the view name of its buttons, and what tells a modal from its duplicates.
    const QString& LumEventDialogName() const { return _lumEventDialogName; }
    void SetLumEventDialogName(const QString& name);
    const QString& LumEventExtraData() const { return _lumEventExtraData; }
    const AudioEventParameter& OpenAudioEvent() const { return _openAudioEvent; }
    void SetOpenAudioEvent(const AudioEventParameter& event) { _openAudioEvent = event; }

    /// "Opened" and "closed" come at the start of the animation. The static event is raised before the dialog's own.
    Event<> DialogOpened, DialogOpenAnimationFinished, DialogClosed, DialogCloseAnimationFinished;
    static inline Event<BaseDialog*> BaseDialogOpened, BaseDialogOpenAnimationFinished, BaseDialogClosed,
        BaseDialogCloseAnimationFinished;

signals:
    void nameChanged();

protected:
    /// Runs once when the dialog ends, just before its close-animation-finished events.
    virtual void CleanUp() {}
    /// A dialog's `OnDestroy`: at the end of its last frame, after `CleanUp`.
    virtual void OnDialogDestroyed() {}

    /// Fill the sequence: with the authored targets, or else with a fade.
    virtual void ConstructOpenAnimation(const Tween& sequence);
    virtual void ConstructCloseAnimation(const Tween& sequence);

    /// An override calls the base first.
    virtual void RaiseDialogOpened();
    virtual void RaiseDialogOpenAnimationFinished();
    virtual void RaiseDialogClosed();
    virtual void RaiseDialogCloseAnimationFinished();

    /// False when the template authors no target.
    bool ConstructOpenAnimationBasedOnSettings(const Tween& sequence);
    bool ConstructCloseAnimationBasedOnSettings(const Tween& sequence);
    void ConstructDefaultFadeOpenAnimation(const Tween& sequence);
    void ConstructDefaultFadeCloseAnimation(const Tween& sequence);
    QQuickItem* AlphaController() { return _alphaController ? _alphaController : this; }

    void componentComplete() override;

    QString _lumEventExtraData;
    MoveTweenSettings* _moveTweenSettings = nullptr;
    FadeTweenSettings* _fadeTweenSettings = nullptr;

private:
    // Final, because a dialog that skipped it would leave touch locked and its place in the manager taken.
    void OnDestroy() final;

    void CheckLumEventName();
    void PlayTransition(void (BaseDialog::*construct)(const Tween&), Callback<void()> finish);
    void FinishOpening();
    void EnterClosing();
    void BaseDialogCleanUpInternal();

    DialogState _currentDialogState = DialogState::Initialized;
    bool _staysUntilCovered = false;
    QString _lumEventDialogName;
    AudioEventParameter _openAudioEvent = AudioEventParameter::InvalidEvent();
    Tween _transitionAnimation;
    QQuickItem* _alphaController = nullptr;
};

} // namespace Quor::Tumbo
