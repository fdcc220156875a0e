/*
 * Holds the row's selection as an index and a record, which SelectOption changes together, and
 * tells listeners through one event. Initialize has to run before the selection is read.
 */
#pragma once

#include "data/challenges/DifficultySelectOptionData.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Quor::Tumbo {

class DifficultySelectOption;

/// The row of difficulty buttons on the shelf, one of which is always chosen.
class DifficultySelectButtonPanel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* optionPrefab MEMBER _optionPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* demoSkillBtnPrefab MEMBER _demoSkillBtnPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* optionTray MEMBER _optionTray REQUIRED)

public:
    /// The button's x on the canvas, whether its level is unlocked, and its record.
    using DifficultySelectedHandler = Callback<void(float, bool, const DifficultySelectOptionData*)>;

    /// `selectedDifficulty` must index `options`.
    void Initialize(const std::vector<DifficultySelectOptionData>& options, int highestDifficultyAvailable,
                    int selectedDifficulty);
    // The index counts from 0 in the order of the options. Choosing the current one again raises
    // nothing.
    void SelectOption(int index);
    const DifficultySelectOptionData* SelectedDifficulty() const { return _selectedDifficulty; }
    int SelectedDifficultyIndex() const { return _selectedDifficultyIndex; }
    float GetCurrentlySelectedXWorldPosition() const;
    void ClearSpawnedOptions();
    const std::vector<QPointer<DifficultySelectOption>>& SpawnedOptions() const { return _spawnedOptions; }

    // Raised for locked levels too, with the flag false, so a listener must check it before
    // starting a game.
    Event<float, bool, const DifficultySelectOptionData*> OnDifficultySelected;

private:
    void HandleDifficultySelected(DifficultySelectOption* selectedDifficultyOption);
    // Compares the record's id, not its place in the row: with 2 as the highest, ids up to 2 are
    // unlocked and 3 is locked.
    bool IsUnlocked(const DifficultySelectOptionData& data) const {
        return _highestDifficultyAvailable >= data.DifficultyId;
    }
    void AddDemoSkillButtons();

    QQmlComponent* _optionPrefab = nullptr;
    QQmlComponent* _demoSkillBtnPrefab = nullptr;
    QQuickItem* _optionTray = nullptr;
    int _selectedDifficultyIndex = -1;
    // Points into the chosen option's own copy of the record, so it is valid only as long as that
    // option lives.
    const DifficultySelectOptionData* _selectedDifficulty = nullptr;
    std::vector<QPointer<DifficultySelectOption>> _spawnedOptions;
    int _highestDifficultyAvailable = 0;
};

} // namespace Quor::Tumbo
