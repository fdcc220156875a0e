/*
 * Turns pointer input into button events, analytics and one of three looks. Pointer down and up go
 * through Press and Release, which pick a look by way of the overridable state methods; those end
 * in Show, which redraws the images, the label and the glint. A click is logged, then raises
 * onClick, then schedules a redraw. Changes to the state, the colors or the graphics lead to
 * UpdateVisuals, at once or a frame later. Initialize is expected before Start, which logs a
 * warning otherwise.
 */
#include "ui/buttons/ButtonBase.h"

#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "platform/text/LumUtil.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/automation/AutomationComponents.h"
#include "ui/effects/QuorAnimateGlint.h"
#include "ui/text/TextLabel.h"

namespace Quor::Tumbo {
namespace {

constexpr double kResetAfterTapSeconds = 0.1;

QString Describe(const QuorButtonImage& graphic) {
    return " targetImage=" + LumSource(graphic.targetImage).name + " sprite=" + graphic.enabledSprite.toString();
}

} // namespace

void ButtonBase::Initialize(Callback<void()> clickCallback, const QString& lumEventButtonName,
                            const QString& lumEventViewController) {
    // The callback joins those already there, so initializing again with a different one makes a
    // click run both.
    onClick += std::move(clickCallback);
    _lumEventButtonName = lumEventButtonName;
    _lumEventViewController = lumEventViewController;

    const QString object = "gameObject=" + objectName();
    if (_lumEventButtonName.isEmpty())
        Lum::Error(this, object + " is missing a LumButtonName! Falling back to gameObject name.");
    // The name "feed" with the suffix "_2" gives the id "feed_2". Without a name the object's name
    // is used and the suffix is left out.
    SetAutomationId(_lumEventButtonName.isEmpty() ? objectName() : _lumEventButtonName + _lumSuffix);
    // The fallback itself is not set here: LumEventViewController fills it in when it is first
    // asked for.
    if (_lumEventViewController.isEmpty())
        Lum::Error(this, object + " is missing a LumViewController! Falling back to parent's names.");

    UpdateVisuals();
    _initialized = true;
}

void ButtonBase::SetAutomationId(const QString& id) {
    // A mark that is already a direct child, say from an earlier Initialize, is used again rather
    // than joined by a second one. Marks of nested controls are left alone.
    auto* mark = findChild<AutomationIdComponent*>(QString(), Qt::FindDirectChildrenOnly);
    if (!mark)
        mark = Scene::Create<AutomationIdComponent>(this);
    mark->SetInteractableObj(this);
    mark->Id = id;
}

void ButtonBase::SetInteractable(bool isInteractable) {
    // The exchange stores the new value and returns the old one, so setting the same value again
    // causes neither a redraw nor a signal.
    if (std::exchange(_interactable, isInteractable) == isInteractable)
        return;
    UpdateVisuals();
    emit stateChanged();
}

void ButtonBase::SetShowDisabledStateWhenInteractable(bool shows) {
    _showDisabledStateWhenInteractable = shows;
    UpdateVisuals();
    emit stateChanged();
}

const QString& ButtonBase::LumEventButtonName() {
    if (_lumEventButtonName.isEmpty())
        _lumEventButtonName = objectName();
    return _lumEventButtonName;
}

const QString& ButtonBase::LumEventViewController() {
    // The path is stored once found, so a button that later moves to another parent keeps
    // reporting the first one.
    if (_lumEventViewController.isEmpty())
        _lumEventViewController = AncestorNames();
    return _lumEventViewController;
}

// Looks at no more than three ancestors and puts each name in front of the last: a button in "Row"
// in "List" in "Page" gives "Page.List.Row". An ancestor without a name adds nothing but still
// uses up one of the three steps.
QString ButtonBase::AncestorNames() const {
    QStringList names;
    const QQuickItem* ancestor = parentItem();
    for (int i = 0; ancestor && i < kViewControllerParentSearchLimit; ++i, ancestor = ancestor->parentItem()) {
        if (!ancestor->objectName().isEmpty())
            names.prepend(ancestor->objectName());
    }
    return names.isEmpty() ? "(parent is null)" : names.join(u'.');
}

void ButtonBase::SetText(const QString& text) {
    if (TextLabel* label = Label())
        label->SetText(text);
}

float ButtonBase::Alpha() const {
    return _alphaController ? float(_alphaController->opacity()) : -1;
}

void ButtonBase::SetAlpha(float alpha) {
    if (_alphaController)
        _alphaController->setOpacity(alpha);
}

void ButtonBase::RepairListener() {
    // A screen may call this before the start, which does so too.
    if (const Callback<void()> listener{this, &ButtonBase::HandleOnPress}; !onClick.Contains(listener))
        onClick += listener;
}

void ButtonBase::HandleOnPress() {
    if (!_uiSoundEvent.IsInvalid())
        GameAudioClient::PostAudioEvent(_uiSoundEvent);
}

void ButtonBase::Awake() {
    connect(this, &ButtonBase::textColorsChanged, this, &ButtonBase::UpdateVisualsNextFrame);
    // This covers the graphics that are in the list when Awake runs. One added later does not
    // cause a redraw by its own changes.
    for (const QuorButtonImage* graphic : std::as_const(ButtonGraphics)) {
        if (graphic)
            connect(graphic, &QuorButtonImage::changed, this, &ButtonBase::UpdateVisualsNextFrame);
    }
}

void ButtonBase::Start() {
    if (!_initialized)
        Lum::Warn("QuorButton.Start",
                  (objectName().isEmpty() ? ClassName(*metaObject()) + " of " + AncestorNames() : objectName()) +
                      " needs to be initialized.");
}

void ButtonBase::OnPointerDown() {
    Lum::Debug("QuorButton.OnPointerDown", LumEventButtonName() + " Pressed - View: " + LumEventViewController());
    Press();
}

void ButtonBase::OnPointerUp() {
    Lum::Debug("QuorButton.OnPointerUp", LumEventButtonName() + " Released - View: " + LumEventViewController());
    Release();
}

void ButtonBase::OnPointerClick() {
    // Logged before the check, so a click that the button then ignores is still recorded.
    Lum::Event("ui.button", LumEventButtonName(), LumUtil::FormatExtraData(LumEventViewController()));
    if (!DisableInteraction())
        onClick();
    // Tap checks the state again, because a listener of onClick may just have switched the button
    // off.
    Tap();
}

void ButtonBase::Press() {
    if (DisableInteraction())
        return;
    ShowPressedState();
    onPress();
}

void ButtonBase::Release() {
    if (!DisableInteraction()) {
        UpdateVisuals();
        // Not raised for a button that was switched off during the press, so a listener cannot
        // count on one release for each press.
        onRelease();
    } else if (LooksPressed()) { // it was switched off under the finger
        UpdateVisuals();
    }
}

void ButtonBase::Tap() {
    if (!DisableInteraction())
        Timers::After(kResetAfterTapSeconds, {this, &ButtonBase::RedrawUnlessHeld});
}

void ButtonBase::UpdateVisuals() {
    // Only the button's own flag chooses the look. An inactive button that is interactable still
    // draws as enabled, although DisableInteraction makes it ignore input.
    if (_interactable)
        ShowEnabledState();
    else
        ShowDisabledState();
}

void ButtonBase::UpdateVisualsNextFrame() {
    Timers::After(0, {this, &ButtonBase::RedrawUnlessHeld});
}

void ButtonBase::RedrawUnlessHeld() {
    // UpdateVisuals knows just the enabled and disabled looks, so a redraw under the finger would
    // wipe out the pressed one. The release redraws instead.
    if (!IsPointerDown())
        UpdateVisuals();
}

void ButtonBase::ShowGlint(bool show) {
    if (_glintAnimator)
        _glintAnimator->EnableGlint(show);
}

void ButtonBase::SetButtonGraphic(const QUrl& sprite) {
    // The one-time capture has to be used up before the sprites change. Otherwise the redraw below
    // would run it on graphics that already carry the new sprite.
    CaptureEnabledLooks();
    for (QuorButtonImage* graphic : std::as_const(ButtonGraphics)) {
        if (graphic)
            graphic->enabledSprite = graphic->pressedSprite = graphic->disabledSprite = sprite;
    }
    UpdateVisuals();
}

void ButtonBase::CaptureEnabledLooks() {
    // The flag is set before the loop, so there is no second attempt, even for a graphic whose
    // image was missing the first time.
    if (std::exchange(_hasCapturedLooks, true))
        return;
    for (QuorButtonImage* graphic : std::as_const(ButtonGraphics)) {
        if (graphic && graphic->targetImage) {
            graphic->CaptureEnabledLook();
        } else if (graphic) {
            Lum::Error(this, "Found null graphic in button! gameObject.name=" + objectName() + Describe(*graphic) +
                                 ". Check the object's template.");
        }
    }
}

void ButtonBase::Show(Look look) {
    if (!isComponentComplete()) // its template is still setting it up
        return;
    CaptureEnabledLooks();
    // With the flag set, every requested look turns into Disabled, so a press does not show
    // either. Clicks still work, since DisableInteraction does not read this flag.
    const Look before = std::exchange(_look, _showDisabledStateWhenInteractable ? Look::Disabled : look);
    for (const QuorButtonImage* graphic : std::as_const(ButtonGraphics))
        ShowGraphic(graphic);
    ShowLabel();
    ShowGlint(!LooksDisabled() && GlintsWhenEnabled());
    // Everything is redrawn even if the look is the same, as a sprite or color may have changed.
    // The signal goes out only for a new look, and last, so that its listeners find the drawing
    // done.
    if (_look != before)
        emit lookChanged();
}

void ButtonBase::ShowGraphic(const QuorButtonImage* graphic) {
    if (!graphic) {
        Lum::Error(this, "Found null graphic data in button! gameObject.name=" + objectName() +
                             ". Check the hook-ups of the object's template.");
        return;
    }
    if (!graphic->IsReady()) {
        const QString found =
            _look == Look::Enabled ? "Found null graphic data in button!" : "Found null graphic in button!";
        Lum::Error(this, found + " gameObject.name=" + objectName() + Describe(*graphic) +
                             ". Have you initialized this button?");
        return;
    }
    const auto [sprite, color] = LooksPressed()    ? std::pair(graphic->pressedSprite, graphic->pressedColor)
                                 : LooksDisabled() ? std::pair(graphic->disabledSprite, graphic->disabledColor)
                                                   : std::pair(graphic->enabledSprite, graphic->enabledColor);
    // An empty pressed or disabled sprite falls back on the enabled one, so a graphic may differ
    // in color alone.
    graphic->targetImage->SetOverrideSprite(sprite.isEmpty() ? graphic->enabledSprite : sprite);
    graphic->targetImage->SetColor(color);
}

// The label's place is kept as a shift from its authored one, which stays right when the button is resized.
void ButtonBase::ShowLabel() {
    TextLabel* label = Label();
    if (!label)
        return;
    label->SetColor(LooksPressed() ? TextPressedColor : LooksDisabled() ? TextDisabledColor : TextEnabledColor);
    // The authored place is read at the first press, before the label has been moved, and each
    // later place is worked out from it. With y at 10 and an offset of -6, a press gives 4 and the
    // release 10 again. Shifting from the current place would let the label drift with each
    // redraw.
    if (LooksPressed() && !_textDefaultPosition)
        _textDefaultPosition = AnchoredPosition(label);
    if (_textDefaultPosition)
        SetAnchoredPosition(label, *_textDefaultPosition + QPointF(0, LooksPressed() ? _textLabelOffset : 0));
}

} // namespace Quor::Tumbo
