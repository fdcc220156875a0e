/*
 * Takes a choice from the tap to the playlist. The choice is wrapped in a new _previewPayload and
 * the play state set to PlayOne; PlayPayload hands a payload to the performer and dresses the tray
 * for it, and SetStatePreviewDisplay animates the tray between its displays. Adding goes through
 * SlideDown, which shrinks the tray and calls AddPayloadToPlaylist on the way. Several hides
 * happen in tween callbacks, so the order of kills and new tweens matters.
 */
#include "games/performances/TumboPerformsPreviewTray.h"

#include "games/performances/TumboPerformsTalentButton.h"
#include "games/performances/TumboPerformsTumboManager.h"
#include "platform/core/Lum.h"
#include "platform/scene/Coordinates.h"
#include "platform/text/LumUtil.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using Onboarding = TumboPerformsScreenState::StateOnboarding;

// Counts code points, not QString's UTF-16 units: a letter and an emoji outside the basic plane
// make 2 here, where size() would give 3.
int CharacterCount(const QString& text) {
    return int(text.toUcs4().size());
}

} // namespace

TumboPerformsPreviewTray::TumboPerformsPreviewTray(QQuickItem* parent) : TumboPerformsAddButtonMotion(parent) {}

TumboPerformsPreviewTray::~TumboPerformsPreviewTray() = default;

// Choosing

void TumboPerformsPreviewTray::SetPreviewTalent(TalentType talent, PayloadOrigin origin) {
    const auto data = _loadedToolboxData.find(talent);
    if (data == _loadedToolboxData.end())
        return;
    // SetStatePlay takes no payload, so the choice has to be stored before it is called.
    _previewPayload = std::make_shared<TumboPerformsPlaylistPayload>(data->second, QString(), origin);
    SetStatePlay(StatePlay::PlayOne);
    CalculateAddPlusButtonVisibility(true);
    RestartWiggleTimer();
}

void TumboPerformsPreviewTray::SetPreviewSayText(const QString& text, PayloadOrigin origin) {
    _previewPayload =
        std::make_shared<TumboPerformsPlaylistPayload>(TumboPerformsTalentDefinitions::SayTalentData(), text, origin);
    SetStatePlay(StatePlay::PlayOne);
    CalculateAddPlusButtonVisibility(true);
    RestartWiggleTimer();
}

void TumboPerformsPreviewTray::HandleTalentPreviewButtonPressed() {
    if (!_previewPayload)
        return;
    if (_statePlay == StatePlay::PlayOne) {
        SetStatePlay(StatePlay::None);
        return;
    }
    if (_previewPayload->Data()->Category == TalentCategory::Say) {
        SetPreviewSayText(_previewPayload->Text(), PayloadOrigin::Preview);
        return;
    }
    // Read before SetPreviewTalent puts a new payload in place of this one. The new payload
    // carries the origin Preview, so the replay of a playlist entry is logged as coming from the
    // tray.
    const TalentType talent = _previewPayload->Talent();
    SetCurrentHighlight(TalentButton(talent), nullptr);
    SetPreviewTalent(talent, PayloadOrigin::Preview);
}

void TumboPerformsPreviewTray::SetPreviewButtonEnabled(bool enabled) {
    if (!IsWalkthroughRunning())
        _talentPreviewButton->SetComponentEnabled(enabled);
}

// Showing what plays

// While the robot is lifted or on its charger, the show says what it needs; then what the robot does.
void TumboPerformsPreviewTray::HandleWaitingForTumbo(bool waiting) {
    if (waiting)
        _talentPreviewInProgressText->SetKey("tumboPerforms.putTumboDown");
    else if (_previewPayload)
        _talentPreviewInProgressText->SetKey(_previewPayload->Data()->ActiveKey());
}

void TumboPerformsPreviewTray::PlayPayload(const PayloadPtr& payload) {
    if (!payload)
        return;
    _previewPayload = payload;
    _hasTriggeredAnAction = true;
    Lum::Event(
        "tumboperforms.preview", EnumName(payload->Talent()),
        LumUtil::FormatExtraData(EnumName(payload->Origin()) + "," + QString::number(CharacterCount(payload->Text()))));
    _talentPreviewInProgressText->SetKey(payload->Data()->ActiveKey());
    const bool isPlaylist = _statePlay == StatePlay::PlaylistAll;
    // Read before SetStatePreviewDisplay changes it. A disabled tray pops in as a whole, so its
    // content takes no bump of its own; a tray already open shows the change by shrinking its
    // content from 1.2 to 1.
    const bool wasDisabled = _statePreview == StatePreviewDisplay::Disabled;
    if (payload->Data()->Category == TalentCategory::Say) {
        _performer->StartPlayingPayload(payload, isPlaylist);
        _talentPreviewSayText->SetFormattingArgs({payload->Text()});
        _talentPreviewSayText->SetKey("tumboPerforms.sayWithQuotes");
        if (!wasDisabled) {
            SetLocalScale(_talentPreviewSayTextTray, {1.2, 1.2});
            ScaleTo(_talentPreviewSayTextTray, 1, 0.5f, Ease::OutQuad);
        }
        SetStatePreviewDisplay(StatePreviewDisplay::Say);
        return;
    }
    _talentPreviewIcon->SetSprite(payload->Data()->LoadedIcon);
    _performer->StartPlayingPayload(payload, isPlaylist);
    const QColor color = payload->Data()->GetColor();
    if (wasDisabled) {
        _talentPreviewBackground->SetColor(color);
    } else {
        Tween::Property(_talentPreviewBackground, "color", color, 0.15f);
        SetLocalScale(_talentPreviewBackground, {1.2, 1.2});
        ScaleTo(_talentPreviewBackground, 1, 0.5f, Ease::OutQuad);
    }
    SetStatePreviewDisplay(StatePreviewDisplay::Talent);
}

void TumboPerformsPreviewTray::SetStatePreviewDisplay(StatePreviewDisplay state) {
    const StatePreviewDisplay previous = _statePreview;
    if (previous == StatePreviewDisplay::Disabled) {
        // A tray still folding away ends by hiding itself, which would take the newly opened one
        // off the screen.
        Tween::KillAll(_talentPreviewTray);
        SetLocalScale(_talentPreviewTray, kMinimumScale);
        SetLocalRotation(_talentPreviewTray, 0);
        Tween::Sequence(_talentPreviewTray)
            .Append(ScaleTo(_talentPreviewTray, 1.05f, 0.2f, Ease::OutQuad))
            .Append(ScaleTo(_talentPreviewTray, 1, 0.13f, Ease::InQuad));
    }
    // SlideDown is a movement, not a lasting state: it returns before _statePreview changes, so
    // the tray goes on showing the talent or sentence it had.
    if (state == StatePreviewDisplay::SlideDown) {
        SlideDownPreview(previous);
        return;
    }
    _statePreview = state;
    switch (state) {
    case StatePreviewDisplay::Disabled:
        // Only an open tray has to fold away; the disabled text waits for HidePreviewTray at the
        // end of the half second.
        if (previous == StatePreviewDisplay::Talent || previous == StatePreviewDisplay::Say) {
            Tween::Rotate(_talentPreviewTray, 15, 0.5f).SetEase(Ease::InQuad);
            ScaleTo(_talentPreviewTray, kMinimumScale, 0.5f, Ease::InQuad)
                .OnComplete({this, &TumboPerformsPreviewTray::HidePreviewTray});
            return;
        }
        _talentPreviewDisabledText->setVisible(true);
        break;
    // Resets without animation. _statePreview is already None here, so the inner call sees neither
    // Disabled nor an open tray as the previous display and only shows the text.
    case StatePreviewDisplay::None:
        _talentPreviewDisabledText->setVisible(true);
        _talentPreviewTray->setVisible(false);
        SetStatePreviewDisplay(StatePreviewDisplay::Disabled);
        break;
    case StatePreviewDisplay::Talent:
    case StatePreviewDisplay::Say:
        ShowPreviewIn(state);
        break;
    case StatePreviewDisplay::SlideDown:
        break;
    }
}

void TumboPerformsPreviewTray::HidePreviewTray() {
    _talentPreviewTray->setVisible(false);
    SetLocalRotation(_talentPreviewTray, 0);
    _talentPreviewDisabledText->setVisible(true);
}

void TumboPerformsPreviewTray::ShowPreviewIn(StatePreviewDisplay state) {
    _talentPreviewDisabledText->setVisible(false);
    _talentPreviewTray->setVisible(true);
    _talentPreviewIconTray->setVisible(state == StatePreviewDisplay::Talent);
    _talentPreviewSayTextTray->setVisible(state == StatePreviewDisplay::Say);
}

// Times the tray against the entry: the tray shrinks for 0.3 seconds, the payload is added at 0.2,
// and the entry begins its drop 0.15 later, at 0.35, when the tray is out of sight. Outside the
// walkthrough's pause the tray returns at 0.6 and settles at 0.9.
void TumboPerformsPreviewTray::SlideDownPreview(StatePreviewDisplay previous) {
    _playlistItemIsBeingAdded = true;
    CalculatePlayEditButtonInteractiveState();
    const auto reappear = [this] {
        _talentPreviewTray->setVisible(false);
        // Between the walkthrough's two talents the tray waits, hidden, for the second.
        if (GetStateOnboarding() == Onboarding::AskToPickSecondTalent)
            return;
        Tween::Sequence(_talentPreviewTray)
            .AppendInterval(0.3f)
            .AppendCallback({this, [this] { _talentPreviewTray->setVisible(true); }})
            .Append(ScaleTo(_talentPreviewTray, 1.2f, 0.15f, Ease::OutQuad))
            .Append(ScaleTo(_talentPreviewTray, 1, 0.15f, Ease::InQuad));
    };
    Tween::Sequence(_talentPreviewTray)
        .Append(ScaleTo(_talentPreviewTray, kMinimumScale, 0.3f, Ease::InOutQuad))
        .AppendCallback({this, reappear});
    // Runs on this object rather than the tray, so killing the tray's tweens does not cancel the
    // add. The payload is read only when the time comes and may have been cleared by then.
    Tween::Sequence(this).AppendInterval(0.2f).AppendCallback({this, [this] {
                                                                   if (_previewPayload)
                                                                       AddPayloadToPlaylist(_previewPayload, true);
                                                               }});
    _statePreview = previous;
}

// The spotlight

void TumboPerformsPreviewTray::SetStateSpotlight(StateSpotlight state) {
    if (state == _stateSpotlight)
        return;
    _stateSpotlight = state;
    // The fades that end in hiding must not finish after the spotlight has been turned on again.
    Tween::KillAll(_runningDimmer);
    Tween::KillAll(_talentPreviewSpotlight);
    if (state == StateSpotlight::On) {
        _runningDimmer->setVisible(true);
        Tween::Fade(_runningDimmer, _dimmerInitAlpha, 0.25f);
        _talentPreviewSpotlight->setOpacity(0);
        SetLocalScale(_talentPreviewSpotlight, {0.2, 1});
        _talentPreviewSpotlight->setVisible(true);
        // Runs beside the next sequence, and both take 0.4 seconds: the light flares to full and
        // settles at half while it widens past its size and back.
        Tween::Sequence(_talentPreviewSpotlight)
            .Append(Tween::Fade(_talentPreviewSpotlight, 1, 0.1f).SetEase(Ease::OutQuad))
            .Append(Tween::Fade(_talentPreviewSpotlight, 0.5f, 0.3f).SetEase(Ease::InQuad));
        Tween::Sequence(_talentPreviewSpotlight)
            .Append(ScaleTo(_talentPreviewSpotlight, QPointF(1.1, 1), 0.2f, Ease::OutQuad))
            .Append(ScaleTo(_talentPreviewSpotlight, 1, 0.2f, Ease::InQuad));
        return;
    }
    Tween::Fade(_talentPreviewSpotlight, 0, 0.35f).OnComplete({this, [this] {
                                                                   _talentPreviewSpotlight->setVisible(false);
                                                               }});
    // Qt Quick still sends input to an item at zero opacity, so the dimmer has to be hidden, not
    // just faded, to let taps through again.
    Tween::Fade(_runningDimmer, 0, 0.25f).OnComplete({this, [this] { _runningDimmer->setVisible(false); }});
}

} // namespace Quor::Tumbo
