/*
 * Lays slides side by side in a container and brings one into view by moving that container.
 * GoToIndex picks the slide and starts the tween, whose end calls TransitionDone to update the
 * page indicator and to hide or destroy the other slides. Initialize ends in TransitionDone too,
 * so the first slide is settled the same way. Slide positions and the container's position both
 * come from this item's width and must change together.
 */
#include "ui/slides/SwipeSlides.h"

#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/slides/SwipePageIndicator.h"

namespace Quor::Tumbo {

void SwipeSlides::Initialize(QList<Template> slidePrefabs) {
    // Cleared at once, so that Start does not build everything again after an earlier call.
    _wantsInitialization = false;
    if (!_authoredSlides.empty())
        slidePrefabs = QList<Template>(_authoredSlides.begin(), _authoredSlides.end());
    if (slidePrefabs.empty())
        return;

    _slidePrefabs = std::move(slidePrefabs);
    // Every slide has an entry from now on, null while the slide does not exist. The bounds checks
    // use this size as the slide count, even with caching off.
    _slideInstances.resize(_slidePrefabs.size());
    const int count = int(_slidePrefabs.size());
    for (int index = 0; index < (_cacheSlides ? count : 1); ++index)
        CreateSlide(index);

    _pageIndicatorInstance =
        Scene::Instantiate<SwipePageIndicator>(_pageIndicatorPrefab, _swipeContainer->parentItem());
    if (_pageIndicatorInstance) {
        _pageIndicatorInstance->SetPageCount(count);
        _pageIndicatorInstance->OnNextButton += {this, &SwipeSlides::TransitionRight};
        _pageIndicatorInstance->OnBackButton += {this, &SwipeSlides::TransitionLeft};
    }
    TransitionDone();
}

void SwipeSlides::GoToIndex(int index) {
    if (index < 0 || index >= _slideInstances.size())
        return Lum::Error("SwipeSlides.GoToIndex", "out of bounds: " + QString::number(index));
    // The test also sets the flag, which TransitionDone clears. It comes after the bounds check,
    // since a refused index starts no tween that would clear it.
    if (std::exchange(_transitioning, true))
        return;

    // Set before the tween is made, because ContainerPosition reads it: at a width of 800, index 2
    // gives -1600. The slide being left stays visible until the move ends.
    _currentIndex = index;
    if (QQuickItem* slide = _slideInstances[index])
        slide->setVisible(true);
    else
        CreateSlide(index);
    const auto& settings = UIDefaultTransitionSettings::Instance();
    _swipeTween = Tween::AnchoredMove(_swipeContainer, ContainerPosition(), settings.SwipeDurationSeconds())
                      .SetEase(settings.SwipeSlideEase())
                      .OnComplete({this, &SwipeSlides::TransitionDone});
}

void SwipeSlides::TransitionLeft() {
    if (_currentIndex > 0)
        GoToIndex(_currentIndex - 1);
}

void SwipeSlides::TransitionRight() {
    if (_currentIndex + 1 < _slideInstances.size())
        GoToIndex(_currentIndex + 1);
}

void SwipeSlides::Start() {
    if (_wantsInitialization && !_authoredSlides.empty())
        Initialize({});
}

// A layout gives the width only after the slides have been made, and the window can change it at any time.
void SwipeSlides::geometryChange(const QRectF& now, const QRectF& before) {
    SceneObject::geometryChange(now, before);
    if (now.width() == before.width() || _slideInstances.empty())
        return;
    // A running tween aims at a position worked out from the old width, so it has to end before
    // the slides and the container are placed anew.
    _swipeTween.Complete();
    for (int index = 0; index < _slideInstances.size(); ++index)
        PlaceSlide(index);
    SetAnchoredPosition(_swipeContainer, ContainerPosition());
}

void SwipeSlides::CreateSlide(int index) {
    QQuickItem* slide = Scene::Instantiate(_slidePrefabs[index], _swipeContainer);
    if (!slide)
        return;
    _slideInstances[index] = slide;
    PlaceSlide(index);
    OnSlideCreated(slide, index);
}

void SwipeSlides::PlaceSlide(int index) {
    // Only x is set, and y stays as the slide has it. At a width of 800, slide 2 stands at 1600,
    // which the container's -1600 brings back to 0.
    if (QQuickItem* slide = _slideInstances[index])
        SetLocalPosition(slide, {width() * index, LocalPosition(slide).y()});
}

void SwipeSlides::TransitionDone() {
    _transitioning = false;
    if (_pageIndicatorInstance)
        _pageIndicatorInstance->SetCurrentPage(_currentIndex);
    for (int index = 0; index < _slideInstances.size(); ++index) {
        QPointer<QQuickItem>& slide = _slideInstances[index];
        if (slide && (_cacheSlides || index == _currentIndex))
            slide->setVisible(index == _currentIndex);
        else
            Destroy(std::exchange(slide, nullptr));
    }
}

} // namespace Quor::Tumbo
