#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"

#include <QQmlListProperty>

namespace Quor::Tumbo {

class SwipePageIndicator;

/// A row of slides, each as wide as this item, which its page indicator's buttons move along one at a time. `SlideShow`
/// is its usual look.
class SwipeSlides : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQmlComponent> slidePrefabs READ AuthoredSlideList)
    /// Holds the slides and is moved. Its parent is the mask, which also gets the page indicator.
    Q_PROPERTY(QQuickItem* swipeContainer MEMBER _swipeContainer REQUIRED)
    /// A `SwipePageIndicator`.
    Q_PROPERTY(QQmlComponent* pageIndicatorPrefab MEMBER _pageIndicatorPrefab REQUIRED)
    /// Off: only the current slide exists.
    Q_PROPERTY(bool cacheSlides MEMBER _cacheSlides)

public:
    /// Call it once, unless the template has slides of its own: those win, and need no call.
    void Initialize(QList<Template> slidePrefabs);

    /// These three do nothing while the slides move.
    void GoToIndex(int index);
    void TransitionLeft();
    void TransitionRight();

    int CurrentIndex() const { return _currentIndex; }
    /// Null for a slide that does not exist now.
    QQuickItem* GetSlideInstanceAt(int index) const { return _slideInstances.value(index); }

    /// With the slide and its index.
    Event<QQuickItem*, int> OnSlideCreated;

protected:
    void Start() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QQmlListProperty<QQmlComponent> AuthoredSlideList() { return {this, &_authoredSlides}; }
    void CreateSlide(int index);
    void PlaceSlide(int index);
    QPointF ContainerPosition() const { return {-width() * _currentIndex, 0}; }
    void TransitionDone();

    QList<QQmlComponent*> _authoredSlides;
    QQuickItem* _swipeContainer = nullptr;
    QQmlComponent* _pageIndicatorPrefab = nullptr;
    bool _cacheSlides = true;

    QList<Template> _slidePrefabs;
    QList<QPointer<QQuickItem>> _slideInstances;
    SwipePageIndicator* _pageIndicatorInstance = nullptr;
    int _currentIndex = 0;
    bool _transitioning = false;
    bool _wantsInitialization = true;
    Tween _swipeTween;
};

} // namespace Quor::Tumbo
