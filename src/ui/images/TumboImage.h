#pragma once

#include "ui/images/SpriteImage.h"
#include "ui/theme/ISkinnableComponent.h"

namespace Quor::Tumbo {

/// An image that takes its colour and sprite from its linked style when it starts.
class QuorImage : public SpriteImage, public ISkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString linkedComponentId READ LinkedComponentId WRITE SetLinkedComponentId)
    Q_PROPERTY(bool overrideSkinColor MEMBER OverrideSkinColor)
    Q_PROPERTY(bool overrideSkinImage MEMBER OverrideSkinImage)

public:
    using SpriteImage::SpriteImage;

    ComponentTypes MyType() const override { return ComponentTypes::Image; }

    bool OverrideSkinColor = false;
    bool OverrideSkinImage = false;

protected:
    void Start() override { UpdateSkinnableElements(); }
    void ApplyStyle(const ThemeComponentObj& style) override;
};

/// The app's image: what templates place and what code holds.
class TumboImage : public QuorImage {
    Q_OBJECT
    QML_ELEMENT

public:
    using QuorImage::QuorImage;
};

} // namespace Quor::Tumbo
