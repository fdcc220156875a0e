#pragma once

#include "hub/whatsnew/ImageBaseWhatsNewModal.h"

Q_MOC_INCLUDE("hub/whatsnew/WhatsNewModalColoredButton.h")

namespace Quor::Tumbo {

class WhatsNewModalColoredButton;

/// Points at something to try: its button opens a web page, or leads into the hub once the robot is connected.
class PromotionalWhatsNewModal : public ImageBaseWhatsNewModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* modalTitleText MEMBER _modalTitleText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::WhatsNewModalColoredButton* coloredButton MEMBER _coloredButton REQUIRED)

public:
    void InitializeWhatsNewModal(const WhatsNewEntry& data) override;

private:
    void HandleColoredButtonPressed();

    TumboText* _modalTitleText = nullptr;
    WhatsNewModalColoredButton* _coloredButton = nullptr;
    std::shared_ptr<const PromotionalWhatsNewData> _data;
};

} // namespace Quor::Tumbo
