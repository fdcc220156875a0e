/*
 * Turns a text of "#" and a key into its translation with the stored formatting arguments, and
 * passes other text through unchanged. Text set from code is replaced by the result, while
 * authored text is kept beside it, so that new arguments can translate it again.
 */
#include "ui/text/TumboText.h"

#include "engine/localization/Localization.h"

namespace Quor::Tumbo {

void TumboText::SetText(const QString& text) {
    if (text != Text())
        SetPlainText(Localize(text));
}

void TumboText::SetKey(const QString& key) {
    _localizedTextKey = key;
    SetPlainText(GetLocalizedText(key, _formattingArgs));
}

void TumboText::SetFormattingArgs(FormatArgs args) {
    _formattingArgs = std::move(args);
    TrySetLocalizedText();
}

QString TumboText::GetLocalizedText(const QString& key, const FormatArgs& args) const {
    const QString text = args.empty() ? Localization::Get(key) : Localization::GetWithArgs(key, args);
    return _toUpper ? Culture::Current().ToUpper(text) : text;
}

void TumboText::TrySetLocalizedText() {
    if (Text() != DisplayText()) // otherwise it is plain, even if it looks like a key
        SetTexts(Text(), Localize(Text()));
}

void TumboText::SetAuthoredText(const QString& text) {
    // Until the component is complete the display text stays empty. Any text that is not empty
    // then differs from it, which is what makes `componentComplete` translate it.
    SetTexts(text, isComponentComplete() ? Localize(text) : QString());
}

void TumboText::componentComplete() {
    TrySetLocalizedText();
    QuorRichText::componentComplete();
}

QString TumboText::Localize(const QString& text) {
    if (!Localization::IsLocalizationKey(text))
        return text;
    _localizedTextKey = text.mid(1);
    return GetLocalizedText(_localizedTextKey, _formattingArgs);
}

} // namespace Quor::Tumbo
