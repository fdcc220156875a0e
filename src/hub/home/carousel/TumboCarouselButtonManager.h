#pragma once

#include "platform/tween/Tween.h"
#include "ui/inputs/TumboScrollRect.h"

#include <QUrl>

namespace Quor::Tumbo {

class ActivityCard;
class ButtonPressedDimmer;
class TumboButton;
struct NeedsHubCarouselCardData;

/// The hub screen's row of large cards. The one nearest the middle has the focus and its full size, and after a drag
/// the row glides to a card. The focus is remembered for the whole run.
class TumboCarouselButtonManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboScrollRect* scrollRect MEMBER ScrollRect REQUIRED)
    /// The cards' parent. It is padded so that the scroll position i / (n - 1) centres card i.
    Q_PROPERTY(QQuickItem* carouselScrollingContent MEMBER _carouselScrollingContent REQUIRED)
    Q_PROPERTY(QUrl carouselCardData MEMBER _carouselCardData REQUIRED)
    Q_PROPERTY(float buttonUnfocusedTweenScale MEMBER _buttonUnfocusedTweenScale)
    Q_PROPERTY(int cardCount READ CardCount NOTIFY focusMoved)
    Q_PROPERTY(int centreIndex READ CentreIndex NOTIFY focusMoved)

public:
    /// The card that was last in the middle or last tapped; -1 before the run's first carousel.
    static int ActiveButtonIndex();

    /// Builds the cards, then calls back. A second call does nothing.
    void Initialize(Callback<void()> completeHandler);

    int CardCount() const { return int(_carouselButtons.size()); }
    /// -1 without cards.
    int CentreIndex() const { return _centreIndex; }
    /// Each is null when there is no such card.
    TumboButton* GamesButton() const { return _gamesButton; }
    TumboButton* TricksButton() const { return _tricksButton; }
    TumboButton* FreePlayButton() const { return _freePlayButton; }
    const std::vector<ActivityCard*>& ActivityCardList() const { return _activityCardList; }
    /// In the order of the cards.
    std::vector<ButtonPressedDimmer*> ButtonDimmers() const;

    /// Whether the card in the middle grows.
    bool IsScaleAllowed() const { return _isScaleAllowed; }
    void SetIsScaleAllowed(bool isAllowed);

    /// These three clamp the index.
    void TweenToButtonIndex(int index, float normalizedOffset = 0);
    /// What a tap on the card's dot does.
    Q_INVOKABLE void goToCard(int index) { TweenToButtonIndex(index); }
    void SnapToIndexAndSetFocus(int index);

    TumboScrollRect* ScrollRect = nullptr;
    bool IsSnapAllowed = true;

signals:
    void focusMoved();

protected:
    void OnDestroy() override;

private:
    void BuildCards();
    void AddCard(const NeedsHubCarouselCardData& data);
    /// Makes it the remembered card, and gives the scroll position that centres it.
    float Focus(int index);
    /// Positive when it is right of the middle.
    qreal OffsetFromCentre(int index) const;
    void FindCentreCard();
    void TweenCardScale(int index);

    void HandleBeginDrag();
    void HandleEndDrag();
    void SnapWithVelocity();
    void Snap(int direction);
    void SnapToNeighbour(int direction);

    QQuickItem* _carouselScrollingContent = nullptr;
    QUrl _carouselCardData;
    float _buttonUnfocusedTweenScale = 0.8f;

    std::vector<QQuickItem*> _carouselButtons;
    std::vector<ActivityCard*> _activityCardList;
    TumboButton* _gamesButton = nullptr;
    TumboButton* _tricksButton = nullptr;
    TumboButton* _freePlayButton = nullptr;
    int _centreIndex = -1;
    float _dragOrigin = 0;
    int _dragOriginIndex = -1;
    Tween _glide;
    bool _isScaleAllowed = true;
    bool _isInitialized = false;
    bool _holdsBundle = false;
};

} // namespace Quor::Tumbo
