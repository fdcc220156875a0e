#pragma once

#include "games/performances/TumboPerformsPlaylistRow.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/inputs/InputField.h")
Q_MOC_INCLUDE("ui/inputs/ScrollRect.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class InputField;
class TumboPerformsGame;

/// The one slide of the performance activity: a toolbox of talents, a field for sentences, a tray that previews the
/// last choice on the robot, and a playlist of up to six entries that plays as a show. The sentences are the child's
/// own words: they are never logged and are shown only as plain text. Its parts are classes beneath it, from
/// `TumboPerformsScreenState` up to `TumboPerformsPlaylistRow`; the screen holds their template's references, starts
/// and ends them, and keeps the sentences and playing.
class TumboPerformsUI : public TumboPerformsPlaylistRow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::InputField* sayTextInputField MEMBER _sayTextInputField REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* sayTextRandomButton MEMBER _sayTextRandomButton REQUIRED)
    /// Hands the sentence to Tumbo, as the keyboard's own key does, for a phone whose keyboard a child cannot read.
    Q_PROPERTY(Quor::Tumbo::TumboButton* sayTextDoneButton MEMBER _sayTextDoneButton REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewTray MEMBER _talentPreviewTray REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* talentPreviewButton MEMBER _talentPreviewButton REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewDisabledText MEMBER _talentPreviewDisabledText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* talentPreviewInProgressText MEMBER _talentPreviewInProgressText REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewIconTray MEMBER _talentPreviewIconTray REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* talentPreviewBackground MEMBER _talentPreviewBackground REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* talentPreviewIcon MEMBER _talentPreviewIcon REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewSayTextTray MEMBER _talentPreviewSayTextTray REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* talentPreviewSayText MEMBER _talentPreviewSayText REQUIRED)
    Q_PROPERTY(QQuickItem* talentPreviewSpotlight MEMBER _talentPreviewSpotlight REQUIRED)
    Q_PROPERTY(QQuickItem* runningDimmer MEMBER _runningDimmer REQUIRED)
    Q_PROPERTY(QQuickItem* editDimmer MEMBER _editDimmer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* dimmerButton MEMBER _dimmerButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* framingAsset MEMBER _framingAsset REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* playButton MEMBER _playButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* editButton MEMBER _editButton REQUIRED)
    /// Over the play button while the walkthrough does not let it play yet, so that a tap there is answered.
    Q_PROPERTY(Quor::Tumbo::TumboButton* playHintButton MEMBER _playHintButton REQUIRED)
    Q_PROPERTY(QQuickItem* toolboxTray MEMBER _toolboxTray REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ScrollRect* toolboxScrollRect MEMBER _toolboxScrollRect REQUIRED)
    /// A grid whose `columns` is the number of columns.
    Q_PROPERTY(QQuickItem* toolboxLayout MEMBER _toolboxLayout REQUIRED)
    Q_PROPERTY(QUrl talentButtonPrefab MEMBER _talentButtonPrefab REQUIRED)
    Q_PROPERTY(QUrl playlistItemPrefab MEMBER _playlistItemPrefab REQUIRED)
    Q_PROPERTY(QUrl addButtonPrefab MEMBER _addButtonPrefab REQUIRED)
    Q_PROPERTY(QUrl onboardingAsset MEMBER _onboardingAsset REQUIRED)
    Q_PROPERTY(QUrl toolboxDataFile MEMBER _toolboxDataFile REQUIRED)
    Q_PROPERTY(QQuickItem* playlistParentAnchor MEMBER _playlistParentAnchor REQUIRED)
    /// Six places, one for each position in the playlist.
    Q_PROPERTY(QList<QQuickItem*> playListAnchors MEMBER _playListAnchors REQUIRED)

public:
    explicit TumboPerformsUI(QQuickItem* parent = nullptr);
    ~TumboPerformsUI() override;

    void Initialize(TumboPerformsGame* game);

    // What the child does
    void HandleToolboxButtonPressed(TalentType id) override;
    void HandleRandomTextButtonPressed();
    void HandlePlayButtonPressed();
    void HandlePlayHintPressed();
    void HandleSayTextDoneButtonPressed();
    void HandleTextInputSelection();
    QChar HandleInputValidation(const QString& input, int charIndex, QChar addedChar) const;
    void HandleOnTextFieldSubmit(const QString& text);
    void HandlePlayingAnimationComplete();
    void HandleTumboSleepCancelled();
    /// The walkthrough's continue buttons.
    void HandleOnboardingNextPressed();

    // Playing
    void SetStatePlay(StatePlay state) override;
    bool PlayNextPlaylistItem();

    // For the walkthrough
    InputField* SayTextInputField() const { return _sayTextInputField; }
    TumboButton* SayTextRandomButton() const { return _sayTextRandomButton; }
    TumboImage* FramingAsset() const { return _framingAsset; }
    QUrl OnboardingAsset() const { return _onboardingAsset; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleSpritesLoaded(bool success);

    InputField* _sayTextInputField = nullptr;
    TumboButton* _sayTextRandomButton = nullptr;
    TumboButton* _sayTextDoneButton = nullptr;
    TumboImage* _framingAsset = nullptr;
    TumboButton* _playHintButton = nullptr;
    QUrl _onboardingAsset;

    QPointer<TumboPerformsGame> _game;
    int _runningPlaylistIndex = 0;
    int _lastRandomPrompt = -1;
    int _randomCount = 0;
    bool _holdsSprites = false;
};

} // namespace Quor::Tumbo
