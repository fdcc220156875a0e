#pragma once

#include <QObject>
#include <QPointF>
#include <QVector3D>

#include <optional>

namespace Quor::Tumbo::Standin {

/// The hand that holds the pretend phone. The arrow keys tip it while they are held, and the tabletop's tilt pad sets
/// it while it is dragged; let go, it eases back to level. Left and right roll the phone, which steers; up and down tip
/// it away and towards the player.
class DesktopTilt : public QObject {
    Q_OBJECT

public:
    static constexpr float kMaxTiltDegrees = 60;
    /// How fast a held key tips the phone.
    static constexpr float kKeyTiltDegreesPerSecond = 90;
    /// The share of the tilt that is left after a second without a hand on it.
    static constexpr float kLevelingPerSecond = 0.02f;

    DesktopTilt();

    /// Roll and pitch in degrees: roll > 0 is the right side down, pitch > 0 the top edge down.
    QPointF Degrees() const { return _degrees; }
    /// Gravity in the phone's axes, in g: (0, 0, −1) when it lies level, x > 0 when tilted to the right.
    QVector3D Acceleration() const;

    /// Shares of the full tilt, −1 to 1 on each axis, while the pad is held; none when it is let go.
    void SetPadTilt(std::optional<QPointF> share);
    void Step(float seconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Keys {
        bool left = false;
        bool right = false;
        bool up = false;
        bool down = false;
    };

    /// False for a key that is not an arrow.
    bool NoteKey(int key, bool isHeld);

    Keys _keys;
    std::optional<QPointF> _pad;
    QPointF _degrees;
};

} // namespace Quor::Tumbo::Standin
