/*
 * Lets the player pick a difficulty on the shelf's panel and hands it to the game. The panel
 * reports its pre-selection and each later choice to the same handler, which keeps a copy, sets
 * whether the continue button works, and shows the locked description or loads the animation of an
 * unlocked option. Continuing writes the difficulty to the game and to the profile, where the next
 * pre-selection looks for it, then clears the panel and moves the machine on.
 */
#include "games/framework/SelectDifficultyState.h"

#include "data/save/DataPersistenceManager.h"
#include "games/framework/GameBase.h"
#include "games/framework/IGameScreen.h"
#include "platform/core/Lum.h"

namespace Quor::Tumbo {
namespace {

PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

} // namespace

void SelectDifficultyState::Enter() {
    State::Enter();
    IGameScreen* screen = Screen();
    if (!screen)
        return;
    screen->ShowContinueButtonOffset({Life(), [this] { HandleContinueButtonClicked(); }}, "#button.continue", {},
                                     Qt::transparent, "selected_difficulty_continue_button");
    screen->GrowShelfBackground();
    screen->ShowTallShelf(true);
    screen->EnableContinueButton(false);
    const Callback<void(float, bool, const DifficultySelectOptionData*)> selected{
        Life(), [this](float x, bool isUnlocked, const DifficultySelectOptionData* data) {
            HandleDifficultySelected(x, isUnlocked, data);
        }};
    screen->ShowDifficultySelectButtons(_difficultyOptions, _highestLevelCompleted, PreSelection(), selected, selected);
}

// The highest level is preselected until it has a high score, stored under the challenge's ID and
// the level, such as the ID followed by "2"; from then on the last played difficulty is. With
// three options a stored 5 becomes 2. With no options the upper bound is held at 0, since
// `std::clamp` needs bounds in order.
int SelectDifficultyState::PreSelection() const {
    const QString& id = Game()->ChallengeID();
    int choice = _highestLevelCompleted;
    if (Profile().HighScores.contains(id + QString::number(_highestLevelCompleted)) &&
        Profile().LastPlayedDifficulty.contains(id))
        choice = Profile().LastPlayedDifficulty.at(id);
    // A stored difficulty may be older than the options.
    return std::clamp(choice, 0, std::max(0, int(_difficultyOptions.size()) - 1));
}

void SelectDifficultyState::HandleDifficultySelected(float buttonXWorldPosition, bool isUnlocked,
                                                     const DifficultySelectOptionData* data) {
    IGameScreen* screen = Screen();
    if (!screen)
        return;
    // The option is copied, so the later load and the continue button do not depend on the panel's
    // pointer. Null leaves nothing selected.
    _selectedDifficultyData.reset();
    if (data)
        _selectedDifficultyData = *data;
    screen->MoveShelfCarat(buttonXWorldPosition);
    screen->EnableContinueButton(isUnlocked);
    // True means unlocked, despite the name. It is set before the load starts, because
    // `HandleAnimationLoaded` reads it.
    _difficultySelectLockState = isUnlocked;
    if (!data)
        return;
    if (isUnlocked) {
        screen->HideLockedBackground();
        screen->ShowMiddleBackground();
        data->LoadAnimationPrefabData({Life(), [this](Template animation) { HandleAnimationLoaded(animation); }});
    } else {
        screen->ShowWideSlideWithText(data->LockedDifficultyDescription.Key);
        screen->HideMiddleBackground();
        screen->ShowLockedBackground();
    }
}

void SelectDifficultyState::HandleAnimationLoaded(const Template& animation) {
    // A load may finish after a locked option was chosen or continue was tapped; both set the flag
    // to false, so the late animation does not bring up a slide.
    if (!_difficultySelectLockState)
        return;
    if (!_selectedDifficultyData) {
        Lum::Info("SelectDifficultyState.HandleDifficultySelected", "unlockedSelection is null");
        return;
    }
    if (IGameScreen* screen = Screen()) {
        screen->ShowWideAnimationSlide(_selectedDifficultyData->DifficultyDescription.Key,
                                       _selectedDifficultyData->DifficultyName.Key + "_description", animation,
                                       "minigame.text.howToPlayHeader");
    }
}

void SelectDifficultyState::HandleContinueButtonClicked() {
    if (!_selectedDifficultyData) {
        Lum::Warn("AppEngine.SelectDifficultyState.HandleContinueButtonClicked", "_SelectedDifficultyData is null");
        return;
    }
    GameBase* game = Game();
    const int difficulty = _selectedDifficultyData->DifficultyId;
    game->SetCurrentDifficulty(difficulty);
    Lum::Event("game.difficulty", QString::number(difficulty));
    _difficultySelectLockState = false;
    Profile().LastPlayedDifficulty.insert_or_assign(game->ChallengeID(), difficulty);
    if (IGameScreen* screen = Screen()) {
        screen->ShelfCaratLeave();
        screen->ShrinkShelfBackground();
        screen->HideDifficultySelectButtonPanel();
        screen->HideContinueButton();
        screen->HideGameStateSlide();
    }
    _selectedDifficultyData->LoadAnimationPrefabData({});
    Machine()->SetNextState(_nextState);
}

void SelectDifficultyState::Exit() {
    State::Exit();
    if (IGameScreen* screen = Screen())
        screen->HideShelf();
}

} // namespace Quor::Tumbo
