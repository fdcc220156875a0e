/*
 * Fills the numbers of one eye from named values, from built-in defaults or from a plain list, and
 * passes them on to a material. The named setters and Update write to the same array, so the later
 * call wins, and SetMaterialValues sends whatever the array holds at that moment.
 */
#include "robot/commands/ProceduralEyeParameters.h"

#include "platform/graphics/Material.h"

namespace Quor::Tumbo {

ProceduralEyeParameters::ProceduralEyeParameters(QVector2D eyeCenter, QVector2D eyeScale, float eyeAngle,
                                                 QVector2D lowerInnerRadius, QVector2D upperInnerRadius,
                                                 QVector2D upperOuterRadius, QVector2D lowerOuterRadius,
                                                 float upperLidY, float upperLidAngle, float upperLidBend,
                                                 float lowerLidY, float lowerLidAngle, float lowerLidBend) {
    // Going through the setters puts each value at its enum index, whatever the order of the
    // arguments.
    SetEyeCenter(eyeCenter);
    SetEyeScale(eyeScale);
    SetEyeAngle(eyeAngle);
    SetLowerInnerRadius(lowerInnerRadius);
    SetUpperInnerRadius(upperInnerRadius);
    SetUpperOuterRadius(upperOuterRadius);
    SetLowerOuterRadius(lowerOuterRadius);
    SetUpperLidY(upperLidY);
    SetUpperLidAngle(upperLidAngle);
    SetUpperLidBend(upperLidBend);
    SetLowerLidY(lowerLidY);
    SetLowerLidAngle(lowerLidAngle);
    SetLowerLidBend(lowerLidBend);
}

ProceduralEyeParameters ProceduralEyeParameters::MakeDefaultLeftEye() {
    // The six lid values are left out and so become 0.
    return {{10, 4}, {1.01f, 0.87f}, 0, {0.68f, 0.61f}, {0.68f, 0.61f}, {0.61f, 0.61f}, {0.61f, 0.61f}};
}

ProceduralEyeParameters ProceduralEyeParameters::MakeDefaultRightEye() {
    return {{-13, 3}, {1.19f, 1}, 0, {0.62f, 0.61f}, {0.61f, 0.61f}, {0.61f, 0.61f}, {0.61f, 0.61f}};
}

void ProceduralEyeParameters::Update(std::span<const float> values) {
    // The shorter length counts: a list of 5 sets the first 5 values and leaves the others as they
    // were, and what exceeds the array is ignored.
    std::copy_n(values.begin(), std::min(values.size(), _values.size()), _values.begin());
}

void ProceduralEyeParameters::SetMaterialValues(Material& material, bool left) const {
    const auto name = [left](const char* part) { return QString(left ? "_Left" : "_Right").append(part); };
    // Two points share one vector: the default left eye's center (10, 4) and scale (1.01, 0.87) go
    // out as (10, 4, 1.01, 0.87).
    const auto joined = [](QVector2D a, QVector2D b) { return QVector4D(a.x(), a.y(), b.x(), b.y()); };
    material.SetVector(name("EyeCenterScale"), joined(EyeCenter(), EyeScale()));
    material.SetFloat(name("EyeAngle"), EyeAngle());
    material.SetVector(name("InnerRadius"), joined(LowerInnerRadius(), UpperInnerRadius()));
    material.SetVector(name("OuterRadius"), joined(UpperOuterRadius(), LowerOuterRadius()));
    material.SetFloat(name("UpperLidY"), UpperLidY());
    material.SetFloat(name("UpperLidAngle"), UpperLidAngle());
    material.SetFloat(name("UpperLidBend"), UpperLidBend());
    material.SetFloat(name("LowerLidY"), LowerLidY());
    material.SetFloat(name("LowerLidAngle"), LowerLidAngle());
    material.SetFloat(name("LowerLidBend"), LowerLidBend());
}

// x must name the first half of a point, since y goes into the slot right after it.
void ProceduralEyeParameters::SetPair(Parameter x, QVector2D value) {
    At(x) = value.x();
    _values[std::size_t(x) + 1] = value.y();
}

} // namespace Quor::Tumbo
