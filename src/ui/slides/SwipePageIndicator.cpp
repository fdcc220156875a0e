/*
 * Keeps the pips, the page text and the two arrow buttons in step with a page that the owner sets.
 * A press only raises an event, and the page changes when the owner answers with SetCurrentPage.
 * The page count must come first: it bounds the index, and it starts at 0, which refuses every
 * page.
 */
#include "ui/slides/SwipePageIndicator.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

void SwipePageIndicator::SetPageCount(int pageCount) {
    _pageCount = pageCount;
    if (_usePagePips && _pageIndicatorContainer)
        CreatePips();
    ShowPageText(0);
}

void SwipePageIndicator::SetCurrentPage(int currentPage) {
    constexpr const char* kSource = "SwipePageIndicator.SetCurrentPage";
    if (currentPage < 0 || currentPage >= _pageCount)
        return Lum::Error(kSource, "index out of range");
    if (!_nextButton || !_backButton || !_nextArrowImage || !_backArrowImage)
        return Lum::Error(kSource, "Back or Next button was not properly set up in prefab!");

    // With three pages, page 0 turns back off and next on, and page 2 does the reverse. A single
    // page turns both off.
    EnableArrow(*_backButton, *_backArrowImage, currentPage > 0);
    EnableArrow(*_nextButton, *_nextArrowImage, currentPage + 1 < _pageCount);
    for (int page = 0; page < _pageIndicators.size(); ++page)
        _pageIndicators[page]->SetSprite(page == currentPage ? _activePipSprite : _inactivePipSprite);
    ShowPageText(currentPage);
}

void SwipePageIndicator::Awake() {
    constexpr const char* kViewName = "swipe_page_indicator";
    if (_nextButton)
        _nextButton->Initialize({this, [this] { OnNextButton(); }}, "next_button", kViewName);
    if (_backButton)
        _backButton->Initialize({this, [this] { OnBackButton(); }}, "back_button", kViewName);
}

void SwipePageIndicator::CreatePips() {
    // The list is emptied here, so the loop below counts the new pips from zero.
    for (TumboImage* pip : std::exchange(_pageIndicators, {}))
        Destroy(pip);
    while (_pageIndicators.size() < _pageCount) {
        auto* pip = Scene::Instantiate<TumboImage>(_pageIndicatorPrefab, _pageIndicatorContainer);
        // Without this return the list would stop growing and the loop would never end.
        if (!pip)
            return;
        pip->SetSprite(_inactivePipSprite);
        _pageIndicators.push_back(pip);
    }
}

void SwipePageIndicator::ShowPageText(int page) {
    // Pages count from 0 but are shown from 1: page 0 of 5 gives 1 and 5.
    if (_usePageText && _pageIndicatorText)
        _pageIndicatorText->SetFormattingArgs({page + 1, _pageCount});
}

void SwipePageIndicator::EnableArrow(TumboButton& button, TumboImage& arrow, bool isEnabled) const {
    button.SetInteractable(isEnabled);
    arrow.SetSprite(isEnabled ? _activeArrowSprite : _inactiveArrowSprite);
}

} // namespace Quor::Tumbo
