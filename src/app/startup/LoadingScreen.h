#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/meters/ProgressBar.h")
Q_MOC_INCLUDE("ui/text/QuorTextLegacy.h")

namespace Quor::Tumbo {

class ProgressBar;
class QuorTextLegacy;

/// What the player sees while the app starts: the logo, and then the bar with its labels. It goes with the boot scene.
class LoadingScreen : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* logo MEMBER _logo REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ProgressBar* loadingBar MEMBER _loadingBar REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* loadingLabel MEMBER _loadingLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* versionLabel MEMBER _versionLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* deviceIdLabel MEMBER _deviceIdLabel REQUIRED)

public:
    void FadeOutLogo(Callback<void()> faded);
    void ShowProgress(float progress);

    void SetLoadingBarText(const QString& newText);
    /// The text alone, where the logo and the bar would be of no use.
    void ShowNotice(const QString& text);
    void SetLoadingBarTextColor(Color color);
    void HideLoadingBarLabel();

    void SetVersionText(const QString& text);
    void SetDeviceIdText(const QString& text);

protected:
    void OnApplicationPause(bool isPaused) override;

private:
    QQuickItem* _logo = nullptr;
    ProgressBar* _loadingBar = nullptr;
    QuorTextLegacy* _loadingLabel = nullptr;
    QuorTextLegacy* _versionLabel = nullptr;
    QuorTextLegacy* _deviceIdLabel = nullptr;
};

} // namespace Quor::Tumbo
