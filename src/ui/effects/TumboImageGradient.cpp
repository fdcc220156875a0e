/*
 * On waking, gives the image a material of its own, in which the source's parameters are merged
 * with those set here.
 */
#include "ui/effects/TumboImageGradient.h"

namespace Quor::Tumbo {

void TumboImageGradient::Awake() {
    if (_sourceMat) {
        QVariantMap parameters = _sourceMat->Parameters();
        // Inserting overwrites equal keys, so values set here win over the source's.
        parameters.insert(_destMat.Parameters());
        _destMat.SetParameters(parameters);
    }
    _destMat.SetShader(_sourceMat ? _sourceMat->Shader() : "VerticalGradient");
    if (!_tumboImage)
        _tumboImage = qobject_cast<TumboImage*>(parentItem());
    if (_tumboImage)
        _tumboImage->SetMaterial(&_destMat);
}

} // namespace Quor::Tumbo
