#pragma once

#include "hub/care/CareModal.h"

namespace Quor::Tumbo {

/// Shows the play need, and what fills it.
class NeedsPlayModal : public CareModal {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitializePlayModal() { CreateMeters(NeedId::Play); }

protected:
    void ConstructOpenAnimation(const Tween& sequence) override { ConstructDefaultFadeOpenAnimation(sequence); }
    void ConstructCloseAnimation(const Tween& sequence) override { ConstructDefaultFadeCloseAnimation(sequence); }
};

} // namespace Quor::Tumbo
