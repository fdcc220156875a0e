#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

#include <QFont>

class QQuickTextInput;

namespace Quor::Tumbo {

/// The behaviour around one of Qt's `TextInput`s: its text, focus and limits, and a hook for each typed character.
/// `TextBox` is its usual look.
class InputField : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textInput MEMBER _textInput REQUIRED)
    Q_PROPERTY(QFont font READ DefaultFont CONSTANT)
    /// The most characters that it keeps; 0 for no limit.
    Q_PROPERTY(int characterLimit READ CharacterLimit WRITE SetCharacterLimit NOTIFY characterLimitChanged)
    /// Why its hook refuses a key, in the child's words: shown for a moment after each refusal. None for no word.
    Q_PROPERTY(QString refusalHint MEMBER _refusalHint NOTIFY refusalHintChanged)
    Q_PROPERTY(bool isRefusalShown READ IsRefusalShown NOTIFY refusalShownChanged)

public:
    /// Is given the text so far, the place in it and the character. Answers with the character to put there, or with
    /// the null character to refuse it.
    using Validator = Callback<QChar(const QString&, int, QChar)>;

    QString Text() const;
    /// Does not go through the hook, but is cut to the limit.
    void SetText(const QString& text);
    /// 0 for none. It counts what the hook keeps, so a refused character takes no room, even in a paste.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    Color TextColor() const;
    void SetTextColor(Color color);
    bool Interactable() const { return isEnabled(); }
    void SetInteractable(bool isInteractable) { setEnabled(isInteractable); }

    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    /// Whether its font can draw the character.
    bool HasCharacter(QChar character) const;

    static constexpr double kRefusalSeconds = 2.5;
    bool IsRefusalShown() const { return _isRefusalShown; }
    /// Its hook has refused a character that was typed or pasted.
    void NoteRefusal();

    Validator onValidateInput;
    /// For every real change, also one by code.
    Event<const QString&> onValueChanged;
    /// The return key was pressed.
    Event<const QString&> onSubmit;
    /// The same, or the focus has gone: once for each time that the field is selected or changed.
    Event<const QString&> onEndEdit;
    Event<> onSelect, onDeselect;

signals:
    void characterLimitChanged();
    void refusalHintChanged();
    void refusalShownChanged();

protected:
    void componentComplete() override;
    void OnDisable() override { DeactivateInputField(); }

private:
    static QFont DefaultFont();
    QQuickTextInput& Edit() const;

    void SetRefusalShown(bool isShown);
    Routine HideRefusalLater();

    QQuickItem* _textInput = nullptr;
    int _characterLimit = 0;
    QString _refusalHint;
    bool _isRefusalShown = false;
    RoutineHandle _hidingRefusal;
    bool _isSettingText = false;
    bool _hasEndedEdit = false;
};

} // namespace Quor::Tumbo
