#pragma once

#include "ui/images/TumboImage.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {

/// An icon with a title and a description, any of which a template may leave out.
class IconTextLabel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* icon MEMBER _icon)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* textLabel MEMBER _textLabel)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* descLabel MEMBER _descLabel)

public:
    void SetIcon(const QUrl& sprite) {
        if (_icon)
            _icon->SetSprite(sprite);
    }

    void SetText(const QString& text) {
        if (_textLabel)
            _textLabel->SetText(text);
    }

    void SetDesc(const QString& text) {
        if (_descLabel)
            _descLabel->SetText(text);
    }

private:
    TumboImage* _icon = nullptr;
    QuorTextLegacy* _textLabel = nullptr;
    QuorTextLegacy* _descLabel = nullptr;
};

} // namespace Quor::Tumbo
