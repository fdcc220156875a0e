#pragma once

#include "platform/input/PointerArea.h"
#include "robot/audio/AudioEventParameter.h"
#include "ui/buttons/QuorButtonImage.h"

#include <QQmlListProperty>

#include <optional>

namespace Quor::Tumbo {

class QuorAnimateGlint;
class TextLabel;

/// What `TumboButton` and the legacy buttons share: the analytics names and automation id, the press, release and click
/// events, and the enabled, pressed and disabled looks. Only its own `Interactable` counts, not a canvas group's.
class ButtonBase : public PointerArea {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("ui/effects/QuorAnimateGlint.h")
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY stateChanged)
    Q_PROPERTY(bool showDisabledStateWhenInteractable READ ShowDisabledStateWhenInteractable WRITE
                   SetShowDisabledStateWhenInteractable NOTIFY stateChanged)
    Q_PROPERTY(bool looksPressed READ LooksPressed NOTIFY lookChanged)
    Q_PROPERTY(bool looksDisabled READ LooksDisabled NOTIFY lookChanged)
    Q_PROPERTY(QString lumEventButtonName MEMBER _lumEventButtonName)
    Q_PROPERTY(QString lumEventViewController MEMBER _lumEventViewController)
    Q_PROPERTY(QString lumSuffix MEMBER _lumSuffix)
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::QuorButtonImage> buttonGraphics READ GraphicsList)
    Q_PROPERTY(qreal textLabelOffset MEMBER _textLabelOffset)
    Q_PROPERTY(QColor textEnabledColor MEMBER TextEnabledColor NOTIFY textColorsChanged)
    Q_PROPERTY(QColor textPressedColor MEMBER TextPressedColor NOTIFY textColorsChanged)
    Q_PROPERTY(QColor textDisabledColor MEMBER TextDisabledColor NOTIFY textColorsChanged)
    Q_PROPERTY(QQuickItem* alphaController MEMBER _alphaController)
    Q_PROPERTY(Quor::Tumbo::QuorAnimateGlint* glintAnimator MEMBER _glintAnimator)
    Q_PROPERTY(QString soundEvent MEMBER _uiSoundEvent)

public:
    static constexpr int kViewControllerParentSearchLimit = 3;

    /// Adds the callback, if there is one, to `onClick`. The button's name, with its suffix, is its automation id.
    void Initialize(Callback<void()> clickCallback, const QString& lumEventButtonName,
                    const QString& lumEventViewController);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool isInteractable);
    /// It then looks disabled but can still be tapped.
    bool ShowDisabledStateWhenInteractable() const { return _showDisabledStateWhenInteractable; }
    void SetShowDisabledStateWhenInteractable(bool shows);
    /// Whether input would be ignored.
    bool DisableInteraction() const { return !IsActiveAndEnabled() || !_interactable; }

    /// These two fall back on the names of the object and of its ancestors.
    const QString& LumEventButtonName();
    const QString& LumEventViewController();
    void SetLumEventButtonName(const QString& name) { _lumEventButtonName = name; }
    void SetLumEventViewController(const QString& name) { _lumEventViewController = name; }
    const QString& LumSuffix() const { return _lumSuffix; }
    void SetLumSuffix(const QString& suffix) { _lumSuffix = suffix; }

    /// Ignored without a label.
    void SetText(const QString& text);
    /// The opacity of the alpha controller; -1 without one.
    float Alpha() const;
    void SetAlpha(float alpha);

    const AudioEventParameter& SoundEvent() const { return _uiSoundEvent; }
    void SetSoundEvent(const AudioEventParameter& sound) { _uiSoundEvent = sound; }
    /// Adds the click sound to `onClick` again, after the event has been cleared.
    void RepairListener();

    void Press();
    void Release();
    /// Restores the look a moment after a click.
    void Tap();

    virtual void UpdateVisuals();
    bool LooksPressed() const { return _look == Look::Pressed; }
    bool LooksDisabled() const { return _look == Look::Disabled; }
    void ShowGlint(bool show);
    /// One sprite for every image and state.
    void SetButtonGraphic(const QUrl& sprite);

    Event<> onClick, onPress, onRelease;

    /// An entry may be null.
    QList<QuorButtonImage*> ButtonGraphics;
    Color TextEnabledColor = Color::White();
    Color TextPressedColor = Color::Gray();
    Color TextDisabledColor = Color::Gray();

signals:
    void stateChanged();
    void lookChanged();
    void textColorsChanged();

protected:
    virtual TextLabel* Label() const { return nullptr; }
    virtual bool GlintsWhenEnabled() const { return true; }
    /// The button's own click listener, which plays the sound.
    virtual void HandleOnPress();

    virtual void ShowEnabledState() { Show(Look::Enabled); }
    virtual void ShowPressedState() { Show(Look::Pressed); }
    virtual void ShowDisabledState() { Show(Look::Disabled); }
    void UpdateVisualsNextFrame();

    void Awake() override;
    void Start() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;

private:
    enum class Look { Enabled, Pressed, Disabled };

    QQmlListProperty<QuorButtonImage> GraphicsList() { return {this, &ButtonGraphics}; }
    void SetAutomationId(const QString& id);
    QString AncestorNames() const;
    void CaptureEnabledLooks();
    void Show(Look look);
    void ShowGraphic(const QuorButtonImage* graphic);
    void ShowLabel();
    void RedrawUnlessHeld();

    bool _interactable = true;
    bool _showDisabledStateWhenInteractable = false;
    bool _initialized = false;
    bool _hasCapturedLooks = false;
    Look _look = Look::Enabled;
    QString _lumEventButtonName;
    QString _lumEventViewController;
    QString _lumSuffix;
    qreal _textLabelOffset = 0;
    std::optional<QPointF> _textDefaultPosition;
    QQuickItem* _alphaController = nullptr;
    QuorAnimateGlint* _glintAnimator = nullptr;
    AudioEventParameter _uiSoundEvent = AudioEventParameter::DefaultClick();
};

} // namespace Quor::Tumbo
