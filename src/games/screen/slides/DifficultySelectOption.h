#pragma once

#include "data/challenges/DifficultySelectOptionData.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboRadioButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboRadioButton;
class TumboText;

/// One difficulty level's button in the row on the shelf. A locked level can still be chosen, to read what unlocks it.
class DifficultySelectOption : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboRadioButton* button MEMBER _button REQUIRED)
    /// The button's own label, unless the template names another.
    Q_PROPERTY(Quor::Tumbo::TumboText* label MEMBER _label)
    Q_PROPERTY(bool isLocked READ IsLocked NOTIFY lookChanged)
    Q_PROPERTY(bool isSelected READ IsSelected NOTIFY lookChanged)

public:
    void Initialize(const DifficultySelectOptionData& data, bool enabled);
    const DifficultySelectOptionData& Data() const { return _data; }
    bool IsLocked() const { return _isLocked; }
    bool IsSelected() const { return _isSelected; }
    /// Turning it on raises `OnSelect`; turning it on again does nothing.
    void SetIsSelected(bool isSelected);

    Event<DifficultySelectOption*> OnSelect;

signals:
    void lookChanged();

private:
    void HandleClick() { SetIsSelected(true); }

    TumboRadioButton* _button = nullptr;
    TumboText* _label = nullptr;
    DifficultySelectOptionData _data;
    bool _isSelected = false;
    bool _isLocked = false;
};

} // namespace Quor::Tumbo
