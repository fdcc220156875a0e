#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("app/startup/LoadingScreen.h")

namespace Quor::Tumbo {

class LoadingScreen;

/// In place of the boot, when another copy of the app has the data folder: tells the child that Tumbo is open
/// already, and then ends this copy, which has touched nothing there.
class AlreadyOpenNotice : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::LoadingScreen* loadingScreen MEMBER _loadingScreen REQUIRED)

public:
    /// Of the app's clock, long enough to read it.
    static constexpr double kSecondsShown = 6;

protected:
    void Start() override;

private:
    Routine ShowThenLeave();

    LoadingScreen* _loadingScreen = nullptr;
};

} // namespace Quor::Tumbo
