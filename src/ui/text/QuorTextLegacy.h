#pragma once

#include "platform/text/Format.h"
#include "ui/text/TextLabel.h"

namespace Quor::Tumbo {

/// The older, unthemed label. `Text()` always keeps what was set, key or not, and the formatting arguments and capitals
/// apply to plain texts too.
class QuorTextLegacy : public TextLabel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allUppercase MEMBER _allUppercase)
    Q_PROPERTY(bool glowText MEMBER GlowText)
    Q_PROPERTY(bool isRaycastBlocker MEMBER IsRaycastBlocker)

public:
    using TextLabel::TextLabel;

    void SetText(const QString& text) override;
    const FormatArgs& FormattingArgs() const { return _formattingArgs; }
    void SetFormattingArgs(FormatArgs args);

    /// From its start on: a halo of a tenth of the font size, and whether it keeps touches from what lies beneath.
    bool GlowText = false;
    bool IsRaycastBlocker = false;

protected:
    void Start() override;
    void componentComplete() override;

private:
    void SetLocalizedText(const QString& text);

    FormatArgs _formattingArgs;
    bool _allUppercase = false;
};

} // namespace Quor::Tumbo
