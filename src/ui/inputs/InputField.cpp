#include "ui/inputs/InputField.h"

#include "platform/core/Guard.h"
#include "ui/text/Fonts.h"

#include <QScopedValueRollback>
#include <QValidator>

#include <private/qquicktextinput_p.h>

namespace Quor::Tumbo {
namespace {

/// Cuts a text to a number of UTF-16 units, without leaving half of a pair behind.
QString CutTo(const QString& text, qsizetype limit) {
    if (limit <= 0 || text.size() <= limit)
        return text;
    return text.left(text[limit - 1].isHighSurrogate() ? limit - 1 : limit);
}

/// Finds what an edit has put in, typed or pasted, lets the hook decide on each character of it, and then keeps only
/// as much of what is left as the limit has room for. Qt's own limit would cut a paste before the hook sees it.
class HookValidator final : public QValidator {
public:
    HookValidator(InputField& field, const bool& isBypassed)
        : QValidator(&field), _field(field), _isBypassed(isBypassed) {}

    State validate(QString& text, int& cursor) const override {
        if (!_isBypassed && text != _accepted)
            Guard([&] { Filter(text, cursor); });
        _accepted = text;
        return Acceptable;
    }

private:
    // The cursor stands right after what was put in.
    void Filter(QString& text, int& cursor) const {
        const QString tail = text.mid(cursor);
        const qsizetype mostKept = std::min<qsizetype>(cursor, _accepted.size() - tail.size());
        qsizetype kept = 0;
        while (kept < mostKept && text[kept] == _accepted[kept])
            ++kept;

        QString head = text.left(kept);
        for (const QChar typed : text.mid(kept, cursor - kept)) {
            if (!_field.onValidateInput)
                head += typed;
            else if (const QChar allowed = _field.onValidateInput(head + tail, int(head.size()), typed);
                     !allowed.isNull())
                head += allowed;
            else
                _field.NoteRefusal();
        }
        if (const int limit = _field.CharacterLimit(); limit > 0 && head.size() + tail.size() > limit)
            head = CutTo(head, std::max(kept, limit - tail.size()));
        cursor = int(head.size());
        text = head + tail;
    }

    InputField& _field;
    const bool& _isBypassed;
    mutable QString _accepted;
};

} // namespace

QQuickTextInput& InputField::Edit() const {
    return dynamic_cast<QQuickTextInput&>(*_textInput);
}

QFont InputField::DefaultFont() {
    QFont font = Fonts::Get();
    font.setPixelSize(48);
    return font;
}

QString InputField::Text() const {
    return Edit().text();
}

void InputField::SetText(const QString& text) {
    const QScopedValueRollback setting(_isSettingText, true);
    Edit().setText(CutTo(text, _characterLimit));
}

void InputField::SetCharacterLimit(int limit) {
    limit = std::max(limit, 0);
    if (std::exchange(_characterLimit, limit) == limit)
        return;
    if (_textInput && Text().size() > limit && limit > 0)
        SetText(Text());
    emit characterLimitChanged();
}

Color InputField::TextColor() const {
    return Edit().color();
}

void InputField::SetTextColor(Color color) {
    Edit().setColor(color);
}

bool InputField::IsFocused() const {
    return _textInput->hasActiveFocus();
}

void InputField::ActivateInputField() {
    _textInput->forceActiveFocus();
}

void InputField::DeactivateInputField() {
    _textInput->setFocus(false);
}

bool InputField::HasCharacter(QChar character) const {
    return Fonts::HasCharacter(Edit().font(), character);
}

void InputField::NoteRefusal() {
    if (_refusalHint.isEmpty())
        return;
    SetRefusalShown(true);
    _hidingRefusal.Stop();
    _hidingRefusal = StartRoutine(HideRefusalLater());
}

void InputField::SetRefusalShown(bool isShown) {
    if (std::exchange(_isRefusalShown, isShown) != isShown)
        emit refusalShownChanged();
}

Routine InputField::HideRefusalLater() {
    co_await Seconds(kRefusalSeconds);
    SetRefusalShown(false);
}

void InputField::componentComplete() {
    SceneObject::componentComplete();
    auto* edit = qobject_cast<QQuickTextInput*>(_textInput);
    if (!edit)
        return;
    edit->setValidator(new HookValidator(*this, _isSettingText));

    const auto raise = [this](const auto& signal, const Event<const QString&>& event) {
        connect(&Edit(), signal, this, [this, &event] { Guard([&] { event(Text()); }); });
    };
    connect(edit, &QQuickTextInput::textChanged, this, [this, reported = Text()]() mutable {
        if (std::exchange(reported, Text()) == Text()) // Qt also signals an edit that was refused
            return;
        if (!_isSettingText)
            _hasEndedEdit = false;
        Guard([this] { onValueChanged(Text()); });
    });
    raise(&QQuickTextInput::accepted, onSubmit);
    // Qt ends an edit on the return key and again when the focus goes.
    connect(edit, &QQuickTextInput::editingFinished, this, [this] {
        if (!std::exchange(_hasEndedEdit, true))
            Guard([this] { onEndEdit(Text()); });
    });
    connect(edit, &QQuickItem::activeFocusChanged, this, [this](bool hasFocus) {
        if (hasFocus)
            _hasEndedEdit = false;
        Guard([&] { hasFocus ? onSelect() : onDeselect(); });
    });
}

} // namespace Quor::Tumbo
