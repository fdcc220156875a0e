/*
 * Loads the texts of a folder, translates the lines that are localization keys and gives each
 * slide the page with its index.
 */
#include "hub/settings/about/AcknowledgementModal.h"

#include "engine/assets/BuiltInResources.h"
#include "engine/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "ui/slides/SwipeSlides.h"
#include "ui/text/QuorInfiniteScrollView.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

/// A page's own words are keys, in the reader's language; a licence stays in the words that it was given in.
QString Translated(const QString& page) {
    QStringList lines = page.split(u'\n');
    for (QString& line : lines) {
        if (Localization::IsLocalizationKey(line))
            line = Localization::Get(line.mid(1));
    }
    return lines.join(u'\n');
}

} // namespace

void AcknowledgementModal::Initialize(const QString& titleText, const QString& filePath) {
    _titleText->SetText(titleText);
    for (const TextAsset& page : BuiltInResources::LoadAll(filePath))
        _acknowledgementTexts += Translated(page.Text());
    // The pages and this handler must be in place before Initialize, which may create slides at
    // once.
    _swipeSlides->OnSlideCreated += {this, &AcknowledgementModal::HandleSlideCreated};
    _swipeSlides->Initialize(QList<Template>(_acknowledgementTexts.size(), _acknowledgementSlidePrefab));
}

void AcknowledgementModal::HandleSlideCreated(QQuickItem* slide, int index) {
    // An index outside the list gives an empty text instead of failing.
    if (auto* view = FindInChildren<QuorInfiniteScrollView>(slide))
        view->SetString(_acknowledgementTexts.value(index));
}

} // namespace Quor::Tumbo
