#pragma once

namespace Quor::Tumbo {

class NeedsMetersWidget;
class TumboButton;
class TumboCarouselButtonManager;
class TumboImage;

/// The hub screen as the tutorial drives it. Any of its parts may be null.
class INeedsHubView {
public:
    virtual ~INeedsHubView() = default;

    /// Locks or unlocks the cards by the engine's latest needs.
    virtual void PopLatestBracketAndUpdateButtons() = 0;
    /// Comes to life as if it had just opened, and tells the engine that the tutorial is over.
    virtual void OnboardingSkipped() = 0;
    /// Covers itself with a word on what comes, while the robot and the hub make way for the first meeting.
    virtual void MakeWayForMeeting() = 0;

    virtual TumboImage* OnboardingBlockoutImage() const = 0;
    virtual TumboImage* NavBackgroundImage() const = 0;
    virtual NeedsMetersWidget* MetersWidget() const = 0;
    virtual TumboButton* DiscoverButton() const = 0;
    virtual TumboButton* RepairButton() const = 0;
    virtual TumboButton* FeedButton() const = 0;
    virtual TumboButton* PlayButton() const = 0;
    virtual TumboButton* GamesButton() const = 0;
    virtual TumboButton* TricksButton() const = 0;
    virtual TumboCarouselButtonManager* CarouselScroll() const = 0;
};

} // namespace Quor::Tumbo
