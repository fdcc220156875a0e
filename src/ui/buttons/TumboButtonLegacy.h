#pragma once

#include "ui/buttons/ButtonBase.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {

/// The older button: unthemed and silent, with a `QuorTextLegacy`. ButtonBase.h has most of its interface.
class QuorButtonLegacy : public ButtonBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* textLabel MEMBER _textLabel)

public:
    /// The authored one, or else the first among its children. Without one the next three do nothing.
    QuorTextLegacy* Label() const override { return _textLabel; }
    QString Text() const { return _textLabel ? _textLabel->Text() : QString(); }
    FormatArgs FormattingArgs() const { return _textLabel ? _textLabel->FormattingArgs() : FormatArgs(); }
    void SetFormattingArgs(FormatArgs args);

protected:
    void OnEnable() override;

private:
    QuorTextLegacy* _textLabel = nullptr;
};

/// The older button with a click sound, and a glint that shows unless it looks disabled.
class TumboButtonLegacy : public QuorButtonLegacy {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The enabled and pressed colours take its hue and keep their alpha; the disabled colour is multiplied by it.
    void SetButtonTint(Color tintColor);

protected:
    void Start() override;
};

} // namespace Quor::Tumbo
