/*
 * Sets up what the shared minigame screen needs and opens it in the state where a challenge
 * begins. The set-up runs before a test's body: it loads the cube palette, creates the reward
 * manager and parses the challenge. The body then calls OpenScreen, which hands that challenge to
 * the view and keeps the view for the helper that looks for widgets. Until that call the view is
 * null.
 */
#pragma once

// The fixture of the shared minigame screen's tests: the screen opened for a challenge of three levels.

#include "data/rewards/RewardedActionManager.h"
#include "engine/localization/Localization.h"
#include "games/components/AudioManager.h"
#include "games/components/AudioSource.h"
#include "games/components/BatteryWidget.h"
#include "games/screen/SharedMinigameView.h"
#include "games/screen/slides/ChallengeDetailsUnlock.h"
#include "games/screen/slides/ChallengeEndedDialog.h"
#include "games/screen/slides/DifficultySelectButtonPanel.h"
#include "games/screen/slides/DifficultySelectOption.h"
#include "games/screen/slides/ShowTumboCubeSlide.h"
#include "games/screen/widgets/Banner.h"
#include "games/screen/widgets/ChallengeProgressWidget.h"
#include "games/screen/widgets/ChallengeTitleWidget.h"
#include "games/screen/widgets/ContinueGameButtonWidget.h"
#include "games/screen/widgets/HowToPlayButton.h"
#include "games/screen/widgets/HowToPlayView.h"
#include "games/screen/widgets/QuitMinigameButton.h"
#include "games/screen/widgets/ScoreWidget.h"
#include "games/screen/widgets/ShelfWidget.h"
#include "games/screen/widgets/TumboStatusWidget.h"
#include "platform/json/Json.h"
#include "platform/scene/Coordinates.h"
#include "support/ui/UiTest.h"
#include "ui/cubes/CubePalette.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/images/IconProxy.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo::Testing {

// The ids 0, 1 and 2 follow the order of the list, so a level's id is also its index among the
// options; the tests use 2 in both senses.
inline constexpr const char* kChallenge =
    R"({"_ChallengeID": "QuickTap", "_ChallengeTitleLocKey": "unlockable.TumboSays.Title",
    "DifficultyOptions": [
        {"DifficultyId": 0, "DifficultyName": {"Key": "minigame.difficulty.easy"}},
        {"DifficultyId": 1, "DifficultyName": {"Key": "minigame.difficulty.medium"}},
        {"DifficultyId": 2, "DifficultyName": {"Key": "minigame.difficulty.hard"}}]})";

class MinigameScreen : public UiTest {
protected:
    void SetUpUi(const QString& locale) override {
        UiTest::SetUpUi(locale);
        CubePalette::LoadCubePalette("basic_ui_prefabs");
        // It holds what a play has earned; the rewards that it would read from a document do not matter here.
        log.AllowError("No Reward Data to load");
        Scene::Create<RewardedActionManager>();
        challenge = std::make_shared<ChallengeData>(FromJsonText<ChallengeData>(kChallenge));
    }

    /// As the game base opens it: title, quit button, colour, loading text, shelf and spinner.
    SharedMinigameView* OpenScreen() {
        // The callback works on `made` because `view` is assigned only after OpenView returns;
        // inside the callback the member still has its old value, null on a first opening.
        view = OpenView<SharedMinigameView>(
            Bundled("minigame_ui_prefabs", "SharedMinigameView"), [this](SharedMinigameView* made) {
                made->Initialize(challenge);
                made->TitleWidget()->SetText(Localization::Get("unlockable.TumboSays.Title"));
                made->TitleWidget()->SetSubtitleText({});
                made->ShowQuitButton();
                made->InitializeColor(UIColorPalette::GameBackgroundColor());
                made->ShowWideSlideWithText("minigame.text.getReady");
                made->ShowShelf();
                made->ShowSpinnerWidget();
            });
        return view;
    }

    // A widget on its way out is still among the children, so it counts here until it is marked
    // destroyed. That lets a test see an old and a new one side by side.
    template <class T>
    std::vector<T*> Live() const {
        std::vector<T*> live;
        for (T* found : FindAllInChildren<T>(view))
            if (!found->IsDestroyed())
                live.push_back(found);
        return live;
    }

    // The property must exist under that name and hold that type, since QVariant otherwise yields
    // null.
    template <class T>
    static T* Part(const QObject* item, const char* property) {
        return item->property(property).value<T*>();
    }

    // The count is captured by reference, so the test's variable has to outlive the callback.
    Callback<void()> Counter(int& count) {
        return {&owner, [&count] { ++count; }};
    }

    ChallengeDataPtr challenge;
    SharedMinigameView* view = nullptr;
};

} // namespace Quor::Tumbo::Testing
