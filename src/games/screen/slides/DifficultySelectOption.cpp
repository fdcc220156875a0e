/*
 * Binds one difficulty record to a radio button and reports when it becomes selected; a locked
 * option stays clickable and only looks different.
 */
#include "games/screen/slides/DifficultySelectOption.h"

#include "ui/buttons/TumboRadioButton.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void DifficultySelectOption::Initialize(const DifficultySelectOptionData& data, bool enabled) {
    _data = data;
    _isLocked = !enabled;
    const QString name = data.DifficultyName;
    TumboText* label = _label ? _label : _button->Label();
    label->SetText(name);
    _button->Initialize({this, &DifficultySelectOption::HandleClick}, "select_" + name, "difficulty_select_slide");
    _button->setObjectName(name + "_Button");
    emit lookChanged();
}

void DifficultySelectOption::SetIsSelected(bool isSelected) {
    if (isSelected == _isSelected)
        return;
    // Set before OnSelect is raised, so when the panel calls back with the same value the check
    // above ends it.
    _isSelected = isSelected;
    _button->SetShowPressedStateOnRelease(isSelected);
    emit lookChanged();
    if (isSelected)
        OnSelect(this);
}

} // namespace Quor::Tumbo
