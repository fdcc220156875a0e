/*
 * Hooks small companions onto an input field: one passes on its parent's focus events, the other
 * answers the field's hook for each character put in.
 */
#include "ui/inputs/InputHelpers.h"

#include "ui/text/TumboInputFilter.h"

namespace Quor::Tumbo {

void InputFieldEventListeners::Awake() {
    if (auto* field = qobject_cast<InputField*>(parentItem())) {
        field->onSelect += {this, [this] { onSelect(); }};
        field->onDeselect += {this, [this] { onDeselect(); }};
    }
}

void TumboNameFilter::Awake() {
    if (_nameInputField)
        _nameInputField->onValidateInput = {this, &TumboNameFilter::ValidateNameField};
}

void TumboNameFilter::OnDestroy() {
    // The hook may belong to another owner by now, and that one has to stay.
    if (_nameInputField && _nameInputField->onValidateInput.Owner() == this)
        _nameInputField->onValidateInput = {};
}

QChar TumboNameFilter::ValidateNameField(const QString&, int, QChar character) const {
    const bool isAllowed = TumboInputFilter::IsValidInput(character, /*allowPunctuation=*/false, /*allowDigits=*/false);
    // The null character makes the field refuse the key.
    return isAllowed && _nameInputField->HasCharacter(character) ? character : QChar();
}

} // namespace Quor::Tumbo
