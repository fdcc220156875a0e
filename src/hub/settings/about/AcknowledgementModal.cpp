#include "hub/settings/about/AcknowledgementModal.h"

#include "engine/assets/BuiltInResources.h"
#include "platform/scene/Scene.h"
#include "ui/slides/SwipeSlides.h"
#include "ui/text/QuorInfiniteScrollView.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void AcknowledgementModal::Initialize(const QString& titleText, const QString& filePath) {
    _titleText->SetText(titleText);
    for (const TextAsset& page : BuiltInResources::LoadAll(filePath))
        _acknowledgementTexts += page.Text();
    _swipeSlides->OnSlideCreated += {this, &AcknowledgementModal::HandleSlideCreated};
    _swipeSlides->Initialize(QList<Template>(_acknowledgementTexts.size(), _acknowledgementSlidePrefab));
}

void AcknowledgementModal::HandleSlideCreated(QQuickItem* slide, int index) {
    if (auto* view = FindInChildren<QuorInfiniteScrollView>(slide))
        view->SetString(_acknowledgementTexts.value(index));
}

} // namespace Quor::Tumbo
