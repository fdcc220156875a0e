#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace Quor::Tumbo {

/// Steps the frame loop from Qt's event loop: at the target frame rate on the system's clock, or in fixed steps as fast
/// as they run. It leaves the event loop when the app asks to quit.
class FramePacer : public QObject {
public:
    explicit FramePacer(bool isFixedStep);

private:
    void Step();

    bool _isFixedStep;
    QTimer _timer;
    QElapsedTimer _clock;
    double _lastStepSeconds = 0;
    double _nextStepSeconds = 0;
};

} // namespace Quor::Tumbo
