/*
 * Fills the slide from a template and two localization keys; the labels and the container must be
 * set before Initialize.
 */
#include "games/screen/slides/AnimationSlide.h"

#include "engine/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void AnimationSlide::Initialize(const Template& animationPrefab, const QString& infoLocKey,
                                const QString& headerLocKey) {
    if (animationPrefab)
        Scene::Instantiate(animationPrefab, _animationContainer);
    _infoTextLabel->SetText(Localization::Get(infoLocKey));
    // Tests for null, not for empty: an empty but non-null key still shows the header.
    _headerTextLabel->setVisible(!headerLocKey.isNull());
    if (!headerLocKey.isNull())
        _headerTextLabel->SetText(Localization::Get(headerLocKey));
}

} // namespace Quor::Tumbo
