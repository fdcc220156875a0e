#pragma once

#include "hub/whatsnew/BaseWhatsNewModal.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// News in words alone, with one button that closes it.
class WhatsNewTextOnlyModal : public BaseWhatsNewModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* okayButton MEMBER _okayButton REQUIRED)

public:
    void InitializeWhatsNewModal(const WhatsNewEntry& data) override;

private:
    TumboButton* _okayButton = nullptr;
};

} // namespace Quor::Tumbo
