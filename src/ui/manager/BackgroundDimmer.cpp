/*
 * Shares one veil among the modals that dim. The first one creates it or takes over one that is
 * fading out; when the last leaves, it fades out and is destroyed. PlaceDimmer moves it below the
 * topmost dimming modal and has to run again after their order changes.
 */
#include "ui/manager/BackgroundDimmer.h"

#include "platform/scene/Scene.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"

namespace Quor::Tumbo {

void BackgroundDimmer::DimBackground(QQuickItem* modal) {
    _dimmingModals.push_back(modal);
    if (_dimmingModals.size() > 1)
        return;
    if (!_veil)
        _veil = Scene::Instantiate(_prefab, _canvas, {{"opacity", 0}});
    if (!_veil)
        return;
    // From where it is, in case it was fading out.
    const auto& defaults = UIDefaultTransitionSettings::Instance();
    NewFade().Append(
        defaults.CreateFadeTween(_veil, 1, defaults.FadeInEasing(), defaults.FadeInTransitionDurationSeconds()));
}

void BackgroundDimmer::TryUnDimBackground(QQuickItem* modal) {
    if (std::erase(_dimmingModals, modal) > 0 && _dimmingModals.empty() && _veil) {
        NewFade()
            .Append(UIDefaultTransitionSettings::Instance().CreateFadeOutTween(_veil))
            .AppendCallback({this, [this] { Destroy(std::exchange(_veil, nullptr)); }});
    }
    PlaceDimmer();
}

void BackgroundDimmer::PlaceDimmer() {
    if (_veil && !_dimmingModals.empty())
        _veil->stackBefore(std::ranges::max(_dimmingModals, {}, SiblingIndex));
}

Tween BackgroundDimmer::NewFade() {
    // A fade out left running would end by destroying the veil that a new modal has just taken
    // over.
    _fade.Kill();
    return _fade = Tween::Sequence(this);
}

} // namespace Quor::Tumbo
