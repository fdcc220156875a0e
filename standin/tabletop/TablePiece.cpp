/*
 * Turns the world's poses, lights and cube faces into the values that the tabletop's bindings
 * read. Each Show method compares its input with what is stored and emits a signal only on a
 * change, once the new values are in place.
 */
#include "standin/tabletop/TablePiece.h"

#include <QColor>
#include <QtMath>

#include <algorithm>

namespace Quor::Tumbo::Standin {

void TablePiece::Show(const TablePose& pose, float halfSide, std::span<const LightColor> lights) {
    // With halfSide 2, a pose at (1, 1) gives x 0.75 and y 0.25; y is flipped because the picture
    // counts from the top.
    const qreal x = 0.5 + pose.x / (2 * halfSide);
    const qreal y = 0.5 - pose.y / (2 * halfSide);
    const qreal turn = -qRadiansToDegrees(pose.angle);
    if (x != _x || y != _y || turn != _turn) {
        _x = x;
        _y = y;
        _turn = turn;
        emit moved();
    }
    if (!std::ranges::equal(lights, _lights)) {
        _lights.assign(lights.begin(), lights.end());
        _colors.clear();
        // The lowest byte is dropped before the test, so 0xFF0000FF shows as red and 0x000000FF
        // counts as off.
        for (const LightColor rgba : _lights)
            _colors << (rgba >> 8 ? QColor::fromRgb(rgba >> 8) : QColor(Qt::transparent));
        emit lightsChanged();
    }
}

void TablePiece::ShowState(bool isPresent, bool isMoving, bool isRaised) {
    if (isPresent == _isPresent && isMoving == _isMoving && isRaised == _isRaised)
        return;
    _isPresent = isPresent;
    _isMoving = isMoving;
    _isRaised = isRaised;
    emit stateChanged();
}

void TablePiece::ShowFace(int32_t upAxis, float tip, int32_t tipsOnto) {
    if (upAxis == _upAxis && tip == _tip && tipsOnto == _tipsOnto)
        return;
    _upAxis = upAxis;
    _tip = tip;
    _tipsOnto = tipsOnto;
    emit faceChanged();
}

QString TablePiece::FaceOf(int32_t upAxis) {
    return upAxis == kUpright ? "upright" : upAxis == kUpsideDown ? "upsideDown" : "side";
}

qreal TablePiece::LightsTurnOf(int32_t upAxis) {
    // A negative quarter counts as 0 and leaves the lights unturned; a quarter of 1 gives -90.
    return -90 * std::max(0, LightsQuarter(upAxis)); // the world turns anticlockwise, the picture clockwise
}

} // namespace Quor::Tumbo::Standin
