/*
 * Brings together the three sides from which the hub screen is used: QML fills in its parts
 * through the properties, the tutorial drives it through INeedsHubView, and the dialog base calls
 * Awake, Start and CleanUp. The getters hand out plain pointers, some of which are null until the
 * carousel has been built. A few flags carry the state between calls: whether the screen is still
 * in its first open, whether the cards were last found veiled, and whether it is making way for
 * the meeting.
 */
#pragma once

#include "hub/home/HubModals.h"
#include "hub/home/INeedsHubView.h"
#include "hub/world/HubDialogs.h"
#include "messages/shared/NeedsEnums.h"
#include "ui/alerts/controllers/ChallengeStartEdgeCaseAlertController.h"

// Gives the generated meta-object code the full types of these pointer properties, while this
// header gets by with forward declarations.
Q_MOC_INCLUDE("hub/home/carousel/TumboCarouselButtonManager.h")
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class ChallengeData;
// This is enough to pass phases by value, since a scoped enum is an int underneath unless declared
// otherwise.
enum class OnboardingPhases;

/// The main screen while a robot is connected: its needs, and the cards for what there is to do. The cards are locked
/// while the robot badly needs repair or food.
class NeedsHubView_2018 : public HubScreen, public INeedsHubView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::HubModals* modals READ Modals CONSTANT)
    Q_PROPERTY(Quor::Tumbo::TumboButton* settingsButton MEMBER _settingsButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* helpButton MEMBER _helpButton REQUIRED)
    Q_PROPERTY(QQuickItem* metersAnchor MEMBER _metersAnchor REQUIRED)
    Q_PROPERTY(QUrl metersWidgetPrefab MEMBER _metersWidgetPrefab REQUIRED)
    /// Shown while a cube is not connected.
    Q_PROPERTY(QQuickItem* settingsAlertImage MEMBER _settingsAlertImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* titleLogoImage MEMBER _titleLogoImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* onboardingBlockoutImage MEMBER _onboardingBlockoutImage)
    Q_PROPERTY(Quor::Tumbo::TumboImage* navBackgroundImage MEMBER _navBackgroundImage)
    Q_PROPERTY(Quor::Tumbo::TumboCarouselButtonManager* carouselScroll MEMBER _carouselScroll REQUIRED)
    Q_PROPERTY(bool isMakingWay READ IsMakingWay NOTIFY isMakingWayChanged)

public:
    /// Whether the robot is ready for care or for an activity.
    static inline const ChallengeStartEdgeCaseAlertController kEdgeCaseAlerts{
        {},
        ChallengeEdgeCases::CheckForDriveOffCharger | ChallengeEdgeCases::CheckForDizzy |
            ChallengeEdgeCases::CheckForOnTreads | ChallengeEdgeCases::CheckForHiccups};

    void PopLatestBracketAndUpdateButtons() override;
    void OnboardingSkipped() override;
    void MakeWayForMeeting() override;
    bool IsMakingWay() const { return _isMakingWay; }
    TumboImage* OnboardingBlockoutImage() const override { return _onboardingBlockoutImage; }
    TumboImage* NavBackgroundImage() const override { return _navBackgroundImage; }
    NeedsMetersWidget* MetersWidget() const override { return _metersWidget; }
    // This screen has no such button, and the interface allows null.
    TumboButton* DiscoverButton() const override { return nullptr; }
    TumboButton* RepairButton() const override;
    TumboButton* FeedButton() const override;
    // The tutorial's play button is the games card here, so both getters give the same pointer.
    TumboButton* PlayButton() const override { return GamesButton(); }
    TumboButton* GamesButton() const override;
    TumboButton* TricksButton() const override;
    // Not part of INeedsHubView, so only code that knows this class can ask for it.
    TumboButton* FreePlayButton() const;
    TumboButton* SettingsButton() const { return _settingsButton; }
    TumboButton* HelpButton() const { return _helpButton; }
    TumboCarouselButtonManager* CarouselScroll() const override { return _carouselScroll; }

    // Both forced modals open after a delay, and only if HubModals then allows it.
    void ForceOpenRepairModal() override;
    void ForceOpenEnergyModal() override;

    /// For the template's animations, which tell the tutorial how far they have come.
    Q_INVOKABLE void HandleMechanimEvent(const QString& name);
    void DemoSetNeedsLevels(float energyLevel, float playLevel, float repairLevel);
    // Sends energy 0.4, play 0.6 and repair 0.5; mind the order of the parameters.
    void HandleDemoSetNeedsLevelButton() { DemoSetNeedsLevels(0.4f, 0.6f, 0.5f); }

signals:
    // Emitted at most once, as the flag behind it is never cleared.
    void isMakingWayChanged();

protected:
    void Awake() override;
    void Start() override;
    void CleanUp() override;

private:
    HubModals* Modals() { return &_modals; }
    void HandleCarouselBuilt();
    void SetUpButton(TumboButton* button, Callback<void()> clicked, const char* name);
    void SetUpAllButtons();
    void BindActivityCards();
    void ApplyEditionBadge();
    void UpdateSettingsAlert();

    void HandleOpenAnimationFinished();
    void EndFirstOpen();
    // The action is ignored; only the need decides whether the locks are looked at again.
    void HandleBracketChanged(NeedsActionId action, NeedId need);
    void HandleOnboardingPhaseCompleted(OnboardingPhases phase);
    // Also called without a click, when the screen opens with the trick step still to do.
    void HandleTricksButtonClicked();
    void HandleActivityButtonPressed(const ChallengeData& activity);

    void UpdateLocks();
    void LockCard(TumboButton* card, std::optional<NeedId> lockedFor);

    // Gets a reference to a view that is still being constructed, which works because the
    // HubModals constructor only stores it.
    HubModals _modals{*this};
    // Assigned from QML, as are the other parts down to the carousel. Those whose property is not
    // marked REQUIRED may stay null.
    TumboButton* _settingsButton = nullptr;
    TumboButton* _helpButton = nullptr;
    QQuickItem* _metersAnchor = nullptr;
    QUrl _metersWidgetPrefab;
    QQuickItem* _settingsAlertImage = nullptr;
    TumboImage* _titleLogoImage = nullptr;
    TumboImage* _onboardingBlockoutImage = nullptr;
    TumboImage* _navBackgroundImage = nullptr;
    TumboCarouselButtonManager* _carouselScroll = nullptr;

    // Created in HandleCarouselBuilt and null before that.
    NeedsMetersWidget* _metersWidget = nullptr;
    // Falls once, shortly after the first open animation, and is not raised again.
    bool _isInFirstOpen = true;
    // What the last pass of UpdateLocks after the first open found; it serves only to notice a
    // change.
    bool _areCardsVeiled = false;
    bool _isMakingWay = false;
};

} // namespace Quor::Tumbo
