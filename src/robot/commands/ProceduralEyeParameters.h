/*
 * Keeps the numbers of one eye in a single array and lays named getters and setters over it. Lone
 * values pass through At, points through Pair and SetPair, which take the index of x and use the
 * next slot for y. Nothing is cached beside the array, so a change made through Array or Update
 * shows at once in the getters. The setters store what they are given, without clamping.
 */
#pragma once

#include "messages/shared/AnimationEnums.h"

#include <QVector2D>

#include <array>
#include <span>

namespace Quor::Tumbo {

// Used only by reference here, so the declaration is enough and the header need not include the
// graphics code.
class Material;

/// The numbers from which the robot draws one eye, by name. It converts to the list that `DisplayProceduralFace` takes.
class ProceduralEyeParameters {
public:
    using Values = std::array<float, std::size_t(ProceduralEyeParameter::NumParameters)>;

    // Every value starts at 0, the eye's scale included.
    ProceduralEyeParameters() = default;
    // Not explicit, so a bare array can be passed where an eye is expected.
    ProceduralEyeParameters(const Values& values) : _values(values) {}
    // The radii run lower inner, upper inner, upper outer, lower outer. A call may stop after
    // them, which leaves both lids at 0.
    ProceduralEyeParameters(QVector2D eyeCenter, QVector2D eyeScale, float eyeAngle, QVector2D lowerInnerRadius,
                            QVector2D upperInnerRadius, QVector2D upperOuterRadius, QVector2D lowerOuterRadius,
                            float upperLidY = 0, float upperLidAngle = 0, float upperLidBend = 0, float lowerLidY = 0,
                            float lowerLidAngle = 0, float lowerLidBend = 0);

    /// The two eyes of the neutral face.
    static ProceduralEyeParameters MakeDefaultLeftEye();
    static ProceduralEyeParameters MakeDefaultRightEye();

    /// Indexed by `ProceduralEyeParameter`.
    const Values& Array() const { return _values; }
    Values& Array() { return _values; }
    // The span points into this object and copies nothing, so it must not outlive the eye it came
    // from.
    operator std::span<const float>() const { return _values; }
    /// Overwrites as many values as are given.
    void Update(std::span<const float> values);

    /// Sets the material's parameters "_LeftEyeAngle", "_LeftInnerRadius" and so on, or those that begin "_Right".
    void SetMaterialValues(Material& material, bool left) const;

    // Reads the slot of EyeCenterX and the one behind it, so the enum must keep the two halves of
    // each point side by side.
    QVector2D EyeCenter() const { return Pair(Parameter::EyeCenterX); }
    void SetEyeCenter(QVector2D value) { SetPair(Parameter::EyeCenterX, value); }
    QVector2D EyeScale() const { return Pair(Parameter::EyeScaleX); }
    void SetEyeScale(QVector2D value) { SetPair(Parameter::EyeScaleX, value); }
    // Each of the four corners has its own radius in x and in y, which makes eight slots in all.
    QVector2D LowerInnerRadius() const { return Pair(Parameter::LowerInnerRadiusX); }
    void SetLowerInnerRadius(QVector2D value) { SetPair(Parameter::LowerInnerRadiusX, value); }
    QVector2D UpperInnerRadius() const { return Pair(Parameter::UpperInnerRadiusX); }
    void SetUpperInnerRadius(QVector2D value) { SetPair(Parameter::UpperInnerRadiusX, value); }
    QVector2D UpperOuterRadius() const { return Pair(Parameter::UpperOuterRadiusX); }
    void SetUpperOuterRadius(QVector2D value) { SetPair(Parameter::UpperOuterRadiusX, value); }
    QVector2D LowerOuterRadius() const { return Pair(Parameter::LowerOuterRadiusX); }
    void SetLowerOuterRadius(QVector2D value) { SetPair(Parameter::LowerOuterRadiusX, value); }
    // A lone value goes through At; Pair would take the next parameter for its y.
    float EyeAngle() const { return At(Parameter::EyeAngle); }
    void SetEyeAngle(float value) { At(Parameter::EyeAngle) = value; }
    float UpperLidY() const { return At(Parameter::UpperLidY); }
    void SetUpperLidY(float value) { At(Parameter::UpperLidY) = value; }
    float UpperLidAngle() const { return At(Parameter::UpperLidAngle); }
    void SetUpperLidAngle(float value) { At(Parameter::UpperLidAngle) = value; }
    float UpperLidBend() const { return At(Parameter::UpperLidBend); }
    void SetUpperLidBend(float value) { At(Parameter::UpperLidBend) = value; }
    float LowerLidY() const { return At(Parameter::LowerLidY); }
    void SetLowerLidY(float value) { At(Parameter::LowerLidY) = value; }
    float LowerLidAngle() const { return At(Parameter::LowerLidAngle); }
    void SetLowerLidAngle(float value) { At(Parameter::LowerLidAngle) = value; }
    float LowerLidBend() const { return At(Parameter::LowerLidBend); }
    void SetLowerLidBend(float value) { At(Parameter::LowerLidBend) = value; }

private:
    using Parameter = ProceduralEyeParameter;

    // The index is not checked. NumParameters is the array's size, so it lies one past the last
    // valid index.
    float At(Parameter parameter) const { return _values[std::size_t(parameter)]; }
    // Returns a reference, which is what lets the setters assign to the result.
    float& At(Parameter parameter) { return _values[std::size_t(parameter)]; }
    /// Each y follows its x.
    QVector2D Pair(Parameter x) const { return {At(x), _values[std::size_t(x) + 1]}; }
    void SetPair(Parameter x, QVector2D value);

    // The braces zero the array; without them a default-made eye would hold indeterminate numbers.
    Values _values{};
};

} // namespace Quor::Tumbo
