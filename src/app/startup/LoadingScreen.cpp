/*
 * Passes what the boot has to tell the player on to the QML items that its properties hold: a logo
 * that fades, a bar and three labels. It keeps no progress or text of its own.
 */
#include "app/startup/LoadingScreen.h"

#include "platform/tween/Tween.h"
#include "ui/meters/ProgressBar.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {
namespace {

constexpr float kLogoSeconds = 0.8f;
constexpr float kLogoFadeSeconds = 0.6f;

} // namespace

// `faded` runs about 1.4 seconds after the call: 0.8 of delay, then 0.6 of fading.
void LoadingScreen::FadeOutLogo(Callback<void()> faded) {
    Tween::Fade(_logo, 0, kLogoFadeSeconds).SetEase(Ease::OutSine).SetDelay(kLogoSeconds).OnComplete(std::move(faded));
}

void LoadingScreen::ShowProgress(float progress) {
    _loadingBar->SetTargetAndAnimate(progress);
}

void LoadingScreen::SetLoadingBarText(const QString& newText) {
    _loadingLabel->setVisible(true);
    _loadingLabel->SetText(newText);
}

void LoadingScreen::ShowNotice(const QString& text) {
    _logo->setVisible(false);
    _loadingBar->setVisible(false);
    SetLoadingBarText(text);
}

void LoadingScreen::SetLoadingBarTextColor(Color color) {
    _loadingLabel->SetColor(color);
}

void LoadingScreen::HideLoadingBarLabel() {
    _loadingLabel->setVisible(false);
}

void LoadingScreen::SetVersionText(const QString& text) {
    _versionLabel->SetText(text);
}

void LoadingScreen::SetDeviceIdText(const QString& text) {
    _deviceIdLabel->SetText(text);
}

// The flag is ignored, so the label goes on resuming as well as on pausing, until
// SetLoadingBarText shows it again.
void LoadingScreen::OnApplicationPause(bool /*isPaused*/) {
    HideLoadingBarLabel();
}

} // namespace Quor::Tumbo
