#pragma once

#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

/// Colours an image, its parent unless another is given, from one colour at the top to another at the bottom.
class TumboImageGradient : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* tumboImage MEMBER _tumboImage)
    /// What the image's own material is copied from; a vertical gradient unless another is given.
    Q_PROPERTY(Quor::Tumbo::Material* sourceMat MEMBER _sourceMat)
    Q_PROPERTY(QColor topColor READ TopColor WRITE SetTopColor)
    Q_PROPERTY(QColor bottomColor READ BottomColor WRITE SetBottomColor)
    Q_PROPERTY(bool exponential READ IsExponential WRITE SetExponential)
    Q_PROPERTY(float center READ Center WRITE SetCenter)

public:
    Color TopColor() const { return _destMat.GetColor("_Color"); }
    void SetTopColor(Color color) { _destMat.SetColor("_Color", color); }
    Color BottomColor() const { return _destMat.GetColor("_Color2"); }
    void SetBottomColor(Color color) { _destMat.SetColor("_Color2", color); }
    bool IsExponential() const { return _destMat.GetFloat("_Exponential") != 0; }
    void SetExponential(bool isExponential) { _destMat.SetFloat("_Exponential", isExponential ? 1 : 0); }
    float Center() const { return _destMat.GetFloat("_Center"); }
    void SetCenter(float center) { _destMat.SetFloat("_Center", center); }

protected:
    void Awake() override;

private:
    TumboImage* _tumboImage = nullptr;
    Material* _sourceMat = nullptr;
    Material _destMat;
};

} // namespace Quor::Tumbo
