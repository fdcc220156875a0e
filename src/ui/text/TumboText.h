#pragma once

#include "platform/text/Format.h"
#include "ui/text/QuorText.h"

namespace Quor::Tumbo {

/// The app's label. A text of "#" and a key shows that key's translation.
///
/// A key from a template stays in `Text()` and follows later formatting arguments. A key set from code is replaced by
/// its translation at once, so code sets the arguments first.
class TumboText : public QuorRichText {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool toUpper READ ToUpper WRITE SetToUpper)

public:
    using QuorRichText::QuorRichText;

    void SetText(const QString& text) override;
    /// The last key, without its "#".
    const QString& Key() const { return _localizedTextKey; }
    void SetKey(const QString& key);

    const FormatArgs& FormattingArgs() const { return _formattingArgs; }
    void SetFormattingArgs(FormatArgs args);
    /// Applies to translations only.
    bool ToUpper() const { return _toUpper; }
    void SetToUpper(bool toUpper) { _toUpper = toUpper; }

    QString GetLocalizedText(const QString& key, const FormatArgs& args = {}) const;
    /// Translates again, if `Text()` still is a key.
    void TrySetLocalizedText();

protected:
    void SetAuthoredText(const QString& text) override;
    void componentComplete() override;

private:
    QString Localize(const QString& text);

    QString _localizedTextKey;
    FormatArgs _formattingArgs;
    bool _toUpper = false;
};

} // namespace Quor::Tumbo
