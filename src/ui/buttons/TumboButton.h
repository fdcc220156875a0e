#pragma once

#include "ui/buttons/QuorButton.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

/// The app's button: themed, with a click sound and a `TumboText`. Its screen calls `Initialize` before its first
/// frame. ButtonBase.h has most of its interface.
class TumboButton : public QuorButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* textLabel MEMBER _textLabel)
    Q_PROPERTY(bool overrideButtonImageArray MEMBER OverrideButtonImageArray)
    Q_PROPERTY(bool alwaysShowGlintWhenEnabled READ AlwaysShowGlintWhenEnabled WRITE SetAlwaysShowGlintWhenEnabled
                   NOTIFY stateChanged)

public:
    /// Null, and the next three do nothing, when it has no label.
    TumboText* Label() const override { return _textLabel; }
    QString Text() const { return _textLabel ? _textLabel->DisplayText() : QString(); }
    FormatArgs FormattingArgs() const { return _textLabel ? _textLabel->FormattingArgs() : FormatArgs(); }
    void SetFormattingArgs(FormatArgs args);

    bool AlwaysShowGlintWhenEnabled() const { return _alwaysShowGlintWhenEnabled; }
    void SetAlwaysShowGlintWhenEnabled(bool shows);

    bool OverrideButtonImageArray = false;

protected:
    bool GlintsWhenEnabled() const override { return _alwaysShowGlintWhenEnabled; }
    void ApplyStyle(const ThemeComponentObj& style) override;
    void OnEnable() override { UpdateVisuals(); }
    void Start() override;

private:
    void SkinButtonImageArray(const ThemeComponentObj& style);

    TumboText* _textLabel = nullptr;
    bool _alwaysShowGlintWhenEnabled = false;
};

} // namespace Quor::Tumbo
