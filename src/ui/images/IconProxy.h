/*
 * Passes a sprite and an alpha on to the icon, and sets the background's visibility at start.
 */
#pragma once

#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

/// An icon with an optional background.
class IconProxy : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* iconImage MEMBER IconImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* backgroundImage MEMBER _backgroundImage)
    Q_PROPERTY(bool showBackground MEMBER _showBackground)

public:
    void SetIcon(const QUrl& sprite) { IconImage->SetSprite(sprite); }
    void SetAlpha(float alpha) { IconImage->SetAlpha(alpha); }

    // Must be set before either setter runs, which REQUIRED demands of a template.
    TumboImage* IconImage = nullptr;

protected:
    void Start() override {
        if (_backgroundImage)
            _backgroundImage->setVisible(_showBackground);
    }

private:
    TumboImage* _backgroundImage = nullptr;
    // Read only in Start, so a later change leaves the background as it is.
    bool _showBackground = true;
};

} // namespace Quor::Tumbo
