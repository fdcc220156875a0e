#pragma once

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

/// The developers' two buttons that skip one stage of the tutorial, or all of it.
class OnboardingDebugLayer : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* skipOneButton MEMBER _skipOneButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* skipAllButton MEMBER _skipAllButton REQUIRED)

protected:
    void Awake() override;

private:
    TumboButton* _skipOneButton = nullptr;
    TumboButton* _skipAllButton = nullptr;
};

} // namespace Quor::Tumbo
