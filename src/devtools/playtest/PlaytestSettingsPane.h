#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

/// One button that resets the robot's and the app's playtest data.
class PlaytestSettingsPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* resetPlaytestSession MEMBER _resetPlaytestSession REQUIRED)

public:
    static void ResetSession();

protected:
    void Start() override;

private:
    QQuickItem* _resetPlaytestSession = nullptr;
};

} // namespace Quor::Tumbo
