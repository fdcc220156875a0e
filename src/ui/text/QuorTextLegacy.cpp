/*
 * Turns the text that was set into the text that is drawn: key lookup first, then the formatting
 * arguments, then capitals, which therefore cover the arguments too.
 */
#include "ui/text/QuorTextLegacy.h"

#include "engine/localization/Localization.h"
#include "platform/input/PointerArea.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

void QuorTextLegacy::SetText(const QString& text) {
    if (!isComponentComplete())
        SetPlainText(text);
    else if (text != Text())
        SetLocalizedText(text);
}

void QuorTextLegacy::SetFormattingArgs(FormatArgs args) {
    _formattingArgs = std::move(args);
    SetLocalizedText(Text());
}

void QuorTextLegacy::Start() {
    if (IsRaycastBlocker)
        FillParent(Scene::Create<PointerArea>(this));
    if (GlowText) {
        // The outline's twelve copies overlap, so their alphas build up to at most about 0.58.
        constexpr float kAlphaOfEachCopy = 0.07f;
        SetOutlineColor(GetColor().WithAlpha(kAlphaOfEachCopy));
        SetOutlineWidth(FontSize() / 10);
    }
}

void QuorTextLegacy::componentComplete() {
    // Comes before the base call, whose rebuild then lays out the final text; until then a rebuild
    // returns early.
    SetLocalizedText(Text());
    TextLabel::componentComplete();
}

void QuorTextLegacy::SetLocalizedText(const QString& text) {
    QString shown = Localization::IsLocalizationKey(text) ? Localization::Get(text.mid(1)) : text;
    if (!_formattingArgs.empty())
        shown = FormatList(shown, _formattingArgs);
    SetTexts(text, _allUppercase ? Culture::Current().ToUpper(shown) : shown);
}

} // namespace Quor::Tumbo
