/*
 * Fills a news pop-up from its entry, animates the gradient in its head and reports when the
 * player closes it. InitializeWhatsNewModal has to run first: it stores the entry, sets the
 * opening date and prepares the gradient that Update then adjusts in every frame. A close from
 * outside the content and the okay button both end in HandleWhatsNewModalClosed, which raises the
 * event. OnDialogDestroyed undoes the subscription and the material that initialization set up.
 */
#include "hub/whatsnew/BaseWhatsNewModal.h"

#include "data/save/DataPersistenceManager.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/core/Lum.h"
#include "platform/graphics/Material.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

using Self = BaseWhatsNewModal;

constexpr float kInitialGradientAlpha = 0.5f;

} // namespace

BaseWhatsNewModal::BaseWhatsNewModal() = default;

BaseWhatsNewModal::~BaseWhatsNewModal() = default;

void BaseWhatsNewModal::InitializeWhatsNewModal(const WhatsNewEntry& data) {
    _whatsNewData = data;
    // Kept from the moment of filling, so a pop-up opened before midnight and closed after it
    // still reports the earlier day.
    DateOpened = DataPersistenceManager::Today();
    SetTitle(*data);
    SetDescription(*data);
    InitializeGradientBackgroud(*data);
    ModalClosedWithCloseButtonOrOutside += {this, &Self::HandleModalClosedWithCloseButtonOrOutside};
    _lumEventExtraData = LumEventDialogName() + "," + data->FeatureID;
}

void BaseWhatsNewModal::SetTitle(const BaseWhatsNewData& data) {
    _titleLabel->SetKey(data.TitleKey);
}

void BaseWhatsNewModal::SetDescription(const BaseWhatsNewData& data) {
    _descriptionLabel->SetKey(data.DescriptionKey);
}

void BaseWhatsNewModal::InitializeGradientBackgroud(const BaseWhatsNewData& data) {
    _hasGradiant = _leftGradientCapImage && _rightGradientCapImage && _gradientImage;
    if (!_hasGradiant)
        return;
    // The colours are written into a clone, so other images that use the same material keep
    // theirs. The modal owns the clone and the image is handed a plain pointer to it.
    _gradientMaterial =
        _gradientImage->GetMaterial() ? _gradientImage->GetMaterial()->Clone() : std::make_unique<Material>();
    _gradientImage->SetMaterial(_gradientMaterial.get());
    SetGradientColors(data.LeftGradientColor(), data.RightGradientColor(), kInitialGradientAlpha);
}

void BaseWhatsNewModal::SetGradientColors(Color left, Color right, float alpha) {
    if (!_hasGradiant)
        return;
    _leftGradientCapImage->SetColor(left.WithAlpha(alpha));
    _rightGradientCapImage->SetColor(right.WithAlpha(alpha));
    _gradientImage->SetColor(Color::White().WithAlpha(alpha));
    _gradientMaterial->SetColor(_LeftColorProperty, left.WithAlpha(alpha));
    _gradientMaterial->SetColor(_RightColorProperty, right.WithAlpha(alpha));
}

void BaseWhatsNewModal::Update() {
    if (_hasGradiant)
        HandleGradientColor();
}

// The caps fade with the pop-up, more steeply, so that their colour does not wash over what lies beneath.
void BaseWhatsNewModal::HandleGradientColor() {
    // While the pop-up animates, the alpha is the square of the group's opacity: 0.5 gives 0.25,
    // and 1 gives 1. Afterwards the first frame that finds the left cap below 1 sets everything to
    // 1, and later frames return early. The left cap's alpha thus tells whether the last step is
    // still due.
    float alpha = 0;
    if (IsAnimating()) {
        const auto groupAlpha = static_cast<float>(AlphaController()->opacity());
        alpha = groupAlpha * groupAlpha;
    } else if (_leftGradientCapImage->GetColor().a < 1) {
        alpha = 1;
    } else {
        return;
    }
    // The caps themselves serve as the store of the two colours. Only the alpha is replaced, so
    // reading them back in each frame loses nothing.
    SetGradientColors(_leftGradientCapImage->GetColor(), _rightGradientCapImage->GetColor(), alpha);
}

void BaseWhatsNewModal::OnDialogDestroyed() {
    ModalClosedWithCloseButtonOrOutside -= {this, &Self::HandleModalClosedWithCloseButtonOrOutside};
    // Takes the plain pointer away from the image before the modal's destructor frees the
    // material.
    if (_gradientImage && _gradientMaterial)
        _gradientImage->SetMaterial(nullptr);
}

void BaseWhatsNewModal::HandleModalClosedWithCloseButtonOrOutside() {
    HandleWhatsNewModalClosed();
}

void BaseWhatsNewModal::HandleWhatsNewModalClosed() {
    OnWhatsNewModalClosed(this, DateOpened);
}

void BaseWhatsNewModal::RaiseMainButtonPressed() {
    OnMainButtonPressed();
}

void BaseWhatsNewModal::TriggerClosingActions(const BaseWhatsNewData& data) {
    // Without a manager the closing actions are skipped, because each of them needs one to work
    // on. Otherwise they run in the order in which the entry lists them.
    WhatsNewModalManager* manager = WhatsNewModalManager::Instance();
    if (!manager)
        return;
    for (const auto& action : data.ClosingActions)
        action->Perform(*manager);
}

void BaseWhatsNewModal::HandleOkayButtonPressed() {
    HandleWhatsNewModalClosed();
    UIManager::CloseModal(this);
}

void BaseWhatsNewModal::LogInvalidData(const char* source, const char* expected) {
    // A source of "BlockyardWhatsNewModal" is logged as
    // "BlockyardWhatsNewModal.InitializeWhatsNewModal", followed by the class name that DataAs
    // expected.
    Lum::Error(QString(source) + ".InitializeWhatsNewModal", QString("Invalid data type was expecting ") + expected);
}

} // namespace Quor::Tumbo
