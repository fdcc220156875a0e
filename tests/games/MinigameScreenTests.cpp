// The shared minigame screen, its widgets and its slides.

#include "data/rewards/RewardedActionManager.h"
#include "engine/localization/Localization.h"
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
namespace {

using ::testing::ElementsAre;

constexpr const char* kChallenge = R"({"_ChallengeID": "QuickTap", "_ChallengeTitleLocKey": "unlockable.TumboSays.Title",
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
        view = OpenView<SharedMinigameView>(Bundled("minigame_ui_prefabs", "SharedMinigameView"),
                                            [this](SharedMinigameView* made) {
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

    template <class T>
    std::vector<T*> Live() const {
        std::vector<T*> live;
        for (T* found : FindAllInChildren<T>(view))
            if (!found->IsDestroyed())
                live.push_back(found);
        return live;
    }

    Callback<void()> Counter(int& count) {
        return {&owner, [&count] { ++count; }};
    }

    ChallengeDataPtr challenge;
    SharedMinigameView* view = nullptr;
};

// The look

class MinigameScreenGallery : public MinigameScreen, public ::testing::WithParamInterface<QString> {
protected:
    QString Locale() const override { return GetParam(); }
    void Shot(const QString& name) {
        Wait(0.6);
        CheckedScreenshot("minigame-" + GetParam() + '-' + name);
    }
};

TEST_P(MinigameScreenGallery, ShowsEveryWidgetAndSlide) {
    int clicks = 0;
    OpenScreen();
    Shot("start");

    view->HideSpinnerWidget();
    view->ShowMiddleBackground();
    view->ShowInstructionsVideoButton();
    view->ShowBackButton(Counter(clicks));
    const Template example = TemplateFrom("Robot { anchors.centerIn: parent; height: parent.height; width: height "
                                          "* 0.83; mood: 'happy'; alive: true }");
    view->ShowWideAnimationSlide("minigame.text.watchTumbo", "difficulty_slide", example, {},
                                 "minigame.difficulty.hard");
    view->ShowLockedBackground();
    DifficultySelectButtonPanel* panel = view->ShowDifficultySelectButtons(challenge->DifficultyOptions, 1, {}, 2);
    view->ShelfWidget()->GrowShelfBackground();
    view->ShelfWidget()->SetWidgetText(Localization::Get("minigame.text.chooseLevel"));
    Wait(0.5);
    view->ShelfWidget()->MoveCarat(panel->GetCurrentlySelectedXWorldPosition());
    Shot("difficulty");

    view->HideLockedBackground();
    view->HideDifficultySelectButtonPanel();
    view->ShelfWidget()->ShrinkShelfBackground();
    view->ShelfWidget()->HideCaratOffscreenLeft();
    view->ShelfWidget()->SetWidgetText({});
    view->ShowQuitButton();
    view->HideGameStateSlide();
    view->SetInfoRoundText(Localization::GetWithArgs("minigame.text.round", {2}));
    for (ScoreWidget* board : {view->PlayerScoreboard(), view->TumboScoreboard()}) {
        board->SetMaxRounds(3);
        board->SetRoundsWon(board->IsPlayer() ? 2 : 1);
        board->SetScore(board->IsPlayer() ? 1200 : 7);
    }
    view->AttemptBar()->SetMaxAttempts(3);
    view->AttemptBar()->SetAttemptsLeft(2);
    view->ProgressBar()->SetNumSegments(4);
    view->ProgressBar()->SetProgress(0.5f);
    view->ProgressBar()->SetProgressBarLabelText(Localization::Get("minigame.text.progress"));
    view->ShowContinueButtonOffset(Counter(clicks), Localization::Get("button.continue"),
                                   Localization::Get("minigame.text.tapCube"), Color(0.14f, 0.13f, 0.29f),
                                   "continue_button");
    Shot("scores");

    view->HideWidget(view->AttemptBar());
    view->HideWidget(view->ProgressBar());
    view->ShowTumboCubesSlide(3, true)->LightUpCubes(2);
    view->ShowContinueButtonCentered(Counter(clicks), Localization::Get("button.continue"), "continue_button");
    Shot("cubes");
    view->PlayBannerAnimation(Localization::Get("minigame.text.yourTurn"));
    Wait(0.5);
    CheckedScreenshot("minigame-" + GetParam() + "-banner");
    Wait(1);

    view->HideContinueButton();
    view->ShowWinnerStateSlide(true, Localization::Get("minigame.text.youWin"),
                               Localization::Get("minigame.text.playAgain"));
    view->SetCurrentScoreBoardType(SharedMinigameView::ScoreBoardType::Short);
    view->PlayerScoreboard()->SetScore(3);
    view->PlayerScoreboard()->SetIsWinner(true);
    view->TumboScoreboard()->SetScore(2);
    view->TumboScoreboard()->SetDim(true);
    Shot("winner");

    view->HidePlayerScoreboard();
    view->HideTumboScoreboard();
    view->SetCurrentScoreBoardType(SharedMinigameView::ScoreBoardType::Slim);
    view->ShowNarrowInfoTextSlideWithKey("minigame.text.tapCube");
    for (ScoreWidget* board : {view->PlayerScoreboard(), view->TumboScoreboard(), view->Player2Scoreboard()})
        board->SetScore(4);
    view->Player2Scoreboard()->SetNameLabelText(Localization::Get("name.player") + " 2");
    Shot("info");

    view->HideNarrowInfoTextSlide();
    view->HideGameStateSlide();
    view->ShowTallShelf(true);
    view->ShelfWidget()->SetMinigameText(Localization::Get("minigame.text.yourTurn"));
    Shot("tall-shelf");

    view->ShowTallShelf(false);
    RewardedActionManager::Instance()->NewDifficultyUnlock = 1;
    RewardedActionManager::Instance()->NewSkillChange = 2;
    view->ShowChallengeEndedSlide(challenge)->DisplayRewards();
    view->ShowContinueButtonReward(Counter(clicks), Localization::Get("button.continue"), {}, Color::Clear(),
                                   "reward_button", 25);
    Shot("ended");

    UIManager::OpenModal<HowToPlayView>(
        Bundled("minigame_ui_prefabs", "HowToPlayView"), {},
        {&owner, [&](HowToPlayView* modal) { modal->Initialize("minigame.text.tapCube", example); }});
    Settle();
    Shot("how-to-play");
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, MinigameScreenGallery, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return info.param.left(2).toStdString(); });

} // namespace
} // namespace Quor::Tumbo::Testing
