#pragma once

#include "games/performances/TumboPerformsAddButtonMotion.h"

namespace Quor::Tumbo {

class TumboImage;
class TumboText;

/// The performance screen's preview tray: the talent or sentence last chosen, played on the robot at once, replayed or
/// stopped by a tap on the tray, and slid down into the playlist when it is added. While the playlist plays, a
/// spotlight stands over the tray and the rest of the screen is dimmed.
class TumboPerformsPreviewTray : public TumboPerformsAddButtonMotion {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit TumboPerformsPreviewTray(QQuickItem* parent = nullptr);
    ~TumboPerformsPreviewTray() override;

    /// The playlist's, `TumboPerformsPlaylistRow`, which the tray slides its choice into.
    virtual void AddPayloadToPlaylist(const PayloadPtr& payload, bool saveChange) = 0;

    void HandleTalentPreviewButtonPressed();
    void HandleWaitingForTumbo(bool waiting);

    StatePreviewDisplay GetStatePreview() const { return _statePreview; }
    StateSpotlight GetStateSpotlight() const { return _stateSpotlight; }
    void SetStatePreviewDisplay(StatePreviewDisplay state);
    void SetStateSpotlight(StateSpotlight state);

    void PlayPayload(const PayloadPtr& payload);
    void SetPreviewTalent(TalentType talent, PayloadOrigin origin);
    void SetPreviewSayText(const QString& text, PayloadOrigin origin);

    TumboButton* TalentPreviewButton() const { return _talentPreviewButton; }
    QQuickItem* TalentPreviewTray() const { return _talentPreviewTray; }
    /// The preview tray's enabled state follows the play state only while no walkthrough runs.
    void SetPreviewButtonEnabled(bool enabled);

protected:
    void ShowPreviewIn(StatePreviewDisplay state);
    void SlideDownPreview(StatePreviewDisplay previous);
    void HidePreviewTray();

    QQuickItem* _talentPreviewTray = nullptr;
    TumboButton* _talentPreviewButton = nullptr;
    QQuickItem* _talentPreviewDisabledText = nullptr;
    TumboText* _talentPreviewInProgressText = nullptr;
    QQuickItem* _talentPreviewIconTray = nullptr;
    TumboImage* _talentPreviewBackground = nullptr;
    TumboImage* _talentPreviewIcon = nullptr;
    QQuickItem* _talentPreviewSayTextTray = nullptr;
    TumboText* _talentPreviewSayText = nullptr;
    QQuickItem* _talentPreviewSpotlight = nullptr;
    QQuickItem* _runningDimmer = nullptr;

    StatePreviewDisplay _statePreview = StatePreviewDisplay::None;
    StateSpotlight _stateSpotlight = StateSpotlight::Off;
    float _dimmerInitAlpha = 1;
    bool _hasTriggeredAnAction = false;
};

} // namespace Quor::Tumbo
