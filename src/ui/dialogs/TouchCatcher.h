#pragma once

#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButtonLegacy.h")

namespace Quor::Tumbo {

class TumboButtonLegacy;

/// An invisible button over the whole screen: behind a modal's content for taps outside, or above everything for a
/// screen that waits for any tap.
class TouchCatcher : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButtonLegacy* fullScreenButton MEMBER _fullScreenButton REQUIRED)

public:
    void Initialize(const QString& lumEventButtonName, const QString& lumEventViewController);

    QString LumEventButtonName() const;
    void SetLumEventButtonName(const QString& name);
    QString LumEventViewController() const;
    void SetLumEventViewController(const QString& name);

    /// Shows it above its siblings.
    void Enable();
    /// Hides it and forgets every handler.
    void Disable();

    Event<> OnTouch;

private:
    TumboButtonLegacy* _fullScreenButton = nullptr;
};

} // namespace Quor::Tumbo
