#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// A looping example of what to do, with a text below it and an optional header above.
class AnimationSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* headerTextLabel MEMBER _headerTextLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* infoTextLabel MEMBER _infoTextLabel REQUIRED)
    Q_PROPERTY(QQuickItem* animationContainer MEMBER _animationContainer REQUIRED)

public:
    /// A null header key shows no header.
    void Initialize(const Template& animationPrefab, const QString& infoLocKey, const QString& headerLocKey);

private:
    TumboText* _headerTextLabel = nullptr;
    TumboText* _infoTextLabel = nullptr;
    QQuickItem* _animationContainer = nullptr;
};

} // namespace Quor::Tumbo
