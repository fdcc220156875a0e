/*
 * Keeps the current grey state apart from the wish to start grey.
 */
#pragma once

#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

/// Switches an image between its colours and grey.
class QuorGrayscaleIcon : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* imageToGrayscale MEMBER _imageToGrayscale REQUIRED)
    Q_PROPERTY(bool startGrayscale MEMBER _startGrayscale)

public:
    bool IsGrayscale() const { return _isGrayscale; }
    void SetIsGrayscale(bool isGrayscale);

protected:
    void OnEnable() override;
    // Returns the material if the image is still grey, and otherwise does nothing.
    void OnDestroy() override { SetIsGrayscale(false); }

private:
    TumboImage* _imageToGrayscale = nullptr;
    // Applied on each enabling, so an image switched back to colour turns grey again.
    bool _startGrayscale = false;
    bool _isGrayscale = false;
};

} // namespace Quor::Tumbo
