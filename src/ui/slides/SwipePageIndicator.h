#pragma once

#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"

#include <QQmlComponent>

namespace Quor::Tumbo {

/// Back and next buttons, with pips or a text that tell the current page. `PageIndicator` is its usual look.
class SwipePageIndicator : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool usePagePips MEMBER _usePagePips)
    /// One pip: a `TumboImage`.
    Q_PROPERTY(QQmlComponent* pageIndicatorPrefab MEMBER _pageIndicatorPrefab)
    Q_PROPERTY(QQuickItem* pageIndicatorContainer MEMBER _pageIndicatorContainer)
    Q_PROPERTY(QUrl activePipSprite MEMBER _activePipSprite)
    Q_PROPERTY(QUrl inactivePipSprite MEMBER _inactivePipSprite)
    Q_PROPERTY(bool usePageText MEMBER _usePageText)
    /// Its text takes the current page and the page count.
    Q_PROPERTY(Quor::Tumbo::TumboText* pageIndicatorText MEMBER _pageIndicatorText)
    Q_PROPERTY(Quor::Tumbo::TumboButton* nextButton MEMBER _nextButton)
    Q_PROPERTY(Quor::Tumbo::TumboButton* backButton MEMBER _backButton)
    Q_PROPERTY(Quor::Tumbo::TumboImage* nextArrowImage MEMBER _nextArrowImage)
    Q_PROPERTY(Quor::Tumbo::TumboImage* backArrowImage MEMBER _backArrowImage)
    Q_PROPERTY(QUrl activeArrowSprite MEMBER _activeArrowSprite)
    Q_PROPERTY(QUrl inactiveArrowSprite MEMBER _inactiveArrowSprite)

public:
    /// No pip is marked until the current page is set.
    void SetPageCount(int pageCount);
    /// Counted from 0.
    void SetCurrentPage(int currentPage);

    Event<> OnNextButton, OnBackButton;

protected:
    void Awake() override;

private:
    void CreatePips();
    void ShowPageText(int page);
    void EnableArrow(TumboButton& button, TumboImage& arrow, bool isEnabled) const;

    bool _usePagePips = false;
    QQmlComponent* _pageIndicatorPrefab = nullptr;
    QQuickItem* _pageIndicatorContainer = nullptr;
    QUrl _activePipSprite;
    QUrl _inactivePipSprite;
    bool _usePageText = false;
    TumboText* _pageIndicatorText = nullptr;
    TumboButton* _nextButton = nullptr;
    TumboButton* _backButton = nullptr;
    TumboImage* _nextArrowImage = nullptr;
    TumboImage* _backArrowImage = nullptr;
    QUrl _activeArrowSprite;
    QUrl _inactiveArrowSprite;

    QList<TumboImage*> _pageIndicators;
    int _pageCount = 0;
};

} // namespace Quor::Tumbo
