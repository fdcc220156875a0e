/*
 * Builds the row of difficulty options and keeps exactly one selection. A click and a call from
 * code both end in SelectOption, which updates the options and then raises OnDifficultySelected. A
 * clicked option marks itself first and reports through OnSelect, which HandleDifficultySelected
 * turns into an index.
 */
#include "games/screen/slides/DifficultySelectButtonPanel.h"

#include "data/skills/SkillSystem.h"
#include "engine/console/DevFlags.h"
#include "games/screen/slides/DifficultySelectOption.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {

struct DemoSkillButton {
    const char* text;
    float x;
    SkillSystem::SkillOverrideLevel level;
};

constexpr DemoSkillButton kDemoSkillButtons[] = {
    {"Skill: Default", 0, SkillSystem::SkillOverrideLevel::None},
    {"Skill: Easy", 600, SkillSystem::SkillOverrideLevel::Min},
    {"Skill: Hard", 1200, SkillSystem::SkillOverrideLevel::Max},
};

} // namespace

void DifficultySelectButtonPanel::Initialize(const std::vector<DifficultySelectOptionData>& options,
                                             int highestDifficultyAvailable, int selectedDifficulty) {
    _highestDifficultyAvailable = highestDifficultyAvailable;
    for (const DifficultySelectOptionData& record : options) {
        auto* option = Scene::Instantiate<DifficultySelectOption>(_optionPrefab, _optionTray);
        option->Initialize(record, IsUnlocked(record));
        option->OnSelect += {this, &DifficultySelectButtonPanel::HandleDifficultySelected};
        _spawnedOptions.emplace_back(option);
    }
    // No index equals -1, so the first selection always gets past the early return in
    // SelectOption. It raises OnDifficultySelected before Initialize returns; a handler added
    // later has to read SelectedDifficulty() instead.
    _selectedDifficultyIndex = -1;
    SelectOption(selectedDifficulty);
    if (DevFlags::Instance().DemoMode())
        AddDemoSkillButtons();
}

void DifficultySelectButtonPanel::SelectOption(int index) {
    if (index == _selectedDifficultyIndex)
        return;
    // Stored before the loop because SetIsSelected(true) raises OnSelect, which calls back into
    // this method; the equal index then ends that inner call. Clicking option 2 while 0 is
    // selected stores 2, turns 0 off, leaves 2 as it is and raises the event once.
    _selectedDifficultyIndex = index;
    for (std::size_t i = 0; i < _spawnedOptions.size(); ++i)
        _spawnedOptions[i]->SetIsSelected(int(i) == index);
    const DifficultySelectOption& selected = *_spawnedOptions.at(std::size_t(index));
    _selectedDifficulty = &selected.Data();
    OnDifficultySelected(GetCurrentlySelectedXWorldPosition(), IsUnlocked(selected.Data()), _selectedDifficulty);
}

void DifficultySelectButtonPanel::HandleDifficultySelected(DifficultySelectOption* selectedDifficultyOption) {
    // The last match, as the panel's own selection would find it.
    for (std::size_t i = _spawnedOptions.size(); i-- > 0;) {
        if (_spawnedOptions[i] == selectedDifficultyOption) {
            SelectOption(int(i));
            return;
        }
    }
}

float DifficultySelectButtonPanel::GetCurrentlySelectedXWorldPosition() const {
    // Needs a selection: with the index at -1, at() throws.
    return WorldX(_spawnedOptions.at(std::size_t(_selectedDifficultyIndex)));
}

void DifficultySelectButtonPanel::ClearSpawnedOptions() {
    for (const auto& option : _spawnedOptions)
        Destroy(option);
    _spawnedOptions.clear();
}

void DifficultySelectButtonPanel::AddDemoSkillButtons() {
    // The buttons go beside the panel's parent, not inside the panel, so their positions are
    // relative to the grandparent.
    QQuickItem* parent = parentItem() ? parentItem()->parentItem() : nullptr;
    for (const DemoSkillButton& demo : kDemoSkillButtons) {
        auto* button = Scene::Instantiate<TumboButton>(_demoSkillBtnPrefab, parent);
        SetLocalPosition(button, {demo.x, 350});
        button->SetText(demo.text);
        const auto level = demo.level;
        button->Initialize({this, [level] { SkillSystem::Instance().SetSkillOverride(level); }},
                           QString("demo_skill_%1").arg(int(level)), "difficulty_select_slide");
    }
}

} // namespace Quor::Tumbo
