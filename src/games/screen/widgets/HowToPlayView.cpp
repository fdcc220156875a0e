/*
 * Fills a pop-up with an explanation and adds its slide and fade to the opening and closing
 * sequences it is given.
 */
#include "games/screen/widgets/HowToPlayView.h"

#include "engine/localization/Localization.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

// An empty key leaves the label's text as it is, and an empty template adds nothing to the
// container.
void HowToPlayView::Initialize(const QString& contentsLocKey, const Template& contentsPrefab) {
    if (!contentsLocKey.isEmpty())
        _contentsTextLabel->SetText(Localization::Get(contentsLocKey));
    if (contentsPrefab)
        Scene::Instantiate(contentsPrefab, _contentsContainer);
}

void HowToPlayView::ConstructOpenAnimation(const Tween& openAnimation) {
    // Relative and From together make the view start 100 units to the side and end where it now
    // stands.
    openAnimation.Append(
        Tween::AnchoredMove(this, {kSlideX, 0}, kSlideSeconds).SetRelative().From().SetEase(Ease::OutQuad));
    if (QQuickItem* alpha = AlphaController(); alpha != this) {
        // Set before the tween runs, so that the contents do not show at full opacity first.
        alpha->setOpacity(0);
        openAnimation.Join(Tween::Fade(alpha, 1, kSlideSeconds).SetEase(Ease::OutQuad));
    }
}

void HowToPlayView::ConstructCloseAnimation(const Tween& closeAnimation) {
    closeAnimation.Append(Tween::AnchoredMove(this, {kSlideX, 0}, kSlideSeconds).SetRelative().SetEase(Ease::OutQuad))
        .Join(Tween::Fade(AlphaController(), 0, kSlideSeconds));
}

} // namespace Quor::Tumbo
