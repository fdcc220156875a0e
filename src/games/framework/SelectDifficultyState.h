#pragma once

#include "data/challenges/DifficultySelectOptionData.h"
#include "games/framework/State.h"

#include <optional>

namespace Quor::Tumbo {

/// Lets the user choose the difficulty: it pre-selects a sensible one, explains each with an animation (or a locked
/// one with its locked text), and stores the choice in the game and the player's profile. The choice is not ended by
/// a reaction of the robot.
class SelectDifficultyState : public State {
public:
    SelectDifficultyState(StatePtr nextState, std::vector<DifficultySelectOptionData> difficultyOptions,
                          int highestLevelCompleted)
        : _highestLevelCompleted(highestLevelCompleted), _difficultyOptions(std::move(difficultyOptions)),
          _nextState(std::move(nextState)) {}

    void Enter() override;
    void Exit() override;
    void Pause(PauseReason, ReactionTrigger) override {}
    void Resume(PauseReason, ReactionTrigger) override {}

private:
    /// The newly unlocked level until it has been played once; after that the one played last. Always an option.
    int PreSelection() const;
    void HandleDifficultySelected(float buttonXWorldPosition, bool isUnlocked, const DifficultySelectOptionData* data);
    void HandleAnimationLoaded(const Template& animation);
    void HandleContinueButtonClicked();

    int _highestLevelCompleted;
    std::vector<DifficultySelectOptionData> _difficultyOptions;
    StatePtr _nextState;
    std::optional<DifficultySelectOptionData> _selectedDifficultyData;
    bool _difficultySelectLockState = false;
};

} // namespace Quor::Tumbo
