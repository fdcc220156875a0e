#pragma once

#include "hub/whatsnew/ImageBaseWhatsNewModal.h"

#include <QUuid>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// Tells of a new block project, and may offer to open it.
class BlockyardWhatsNewModal : public ImageBaseWhatsNewModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* okayButton MEMBER _okayButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* blockyardButton MEMBER _blockyardButton REQUIRED)

public:
    void InitializeWhatsNewModal(const WhatsNewEntry& data) override;

private:
    void HandleBlockyardButtonPressed();

    TumboButton* _okayButton = nullptr;
    TumboButton* _blockyardButton = nullptr;
    QUuid _blockyardProject;
};

} // namespace Quor::Tumbo
