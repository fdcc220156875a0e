/*
 * Fills the promotional pop-up from its entry and sends a press on its button to one of two
 * places. A link that is a URL goes to the phone to open. Any other text is left with the manager
 * as a deep link, and the main button's press is raised.
 */
#include "hub/whatsnew/PromotionalWhatsNewModal.h"

#include "engine/localization/Localization.h"
#include "hub/whatsnew/WhatsNewModalColoredButton.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/phone/Phone.h"
#include "platform/util/StringUtil.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void PromotionalWhatsNewModal::InitializeWhatsNewModal(const WhatsNewEntry& data) {
    ImageBaseWhatsNewModal::InitializeWhatsNewModal(data);
    _data = DataAs<PromotionalWhatsNewData>(data, "PromotionalWhatsNewModal");
    // Without data of the right type the button gets no handler here, so
    // HandleColoredButtonPressed can rely on _data.
    if (!_data)
        return;
    _modalTitleText->SetKey(_data->ModalTitleKey);
    _coloredButton->Initialize(_data->ButtonColorData, Localization::Get(_data->ButtonTextKey),
                               {this, &PromotionalWhatsNewModal::HandleColoredButtonPressed}, "promotional_button",
                               LumEventDialogName() + "," + _data->FeatureID);
}

void PromotionalWhatsNewModal::HandleColoredButtonPressed() {
    HandleOkayButtonPressed();
    if (StringUtil::IsURL(_data->DeepLink)) {
        Phone::Instance().OpenUrl(StringUtil::WithWebScheme(_data->DeepLink));
        return;
    }
    // The link is stored before the press is raised, so that it is in place for whatever responds.
    WhatsNewModalManager::SetDeepLink(_data->DeepLink);
    RaiseMainButtonPressed();
}

} // namespace Quor::Tumbo
