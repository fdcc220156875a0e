#pragma once

#include "data/unlocks/UnlockableInfo.h"
#include "hub/world/HubDialogs.h"

#include <QUrl>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/inputs/ScrollRect.h")
Q_MOC_INCLUDE("ui/layout/TumboHorizontalLayoutGroup.h")

namespace Quor::Tumbo {

class NeedSevereAlertController;
class ScrollRect;
class SparkCell;
class SparkCellAsset;
class TumboButton;
class TumboHorizontalLayoutGroup;
class TumboImage;
enum class OnboardingPhases;

/// The robot's tricks as cards: the singing card, the unlocked tricks, then those still to come, in the order in which
/// the robot learns them. In the tutorial the trick that it teaches comes second, between two dimmers.
class TricksView : public HubPageView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(QUrl sparksCellPrefab MEMBER _sparksCellPrefab REQUIRED)
    Q_PROPERTY(QUrl sparksDetailModalPrefab MEMBER _sparksDetailModalPrefab REQUIRED)
    Q_PROPERTY(QUrl tumboSingsSparksDetailModalPrefab MEMBER _tumboSingsSparksDetailModalPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::ScrollRect* scrollRect MEMBER _scrollRect REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboHorizontalLayoutGroup* sparksListContainer MEMBER _sparksListContainer REQUIRED)
    /// The left one and the right one.
    Q_PROPERTY(QList<QQuickItem*> onboardingDimmers MEMBER _onboardingDimmers REQUIRED)
    /// The container's first child.
    Q_PROPERTY(QQuickItem* separatorTransform MEMBER _separatorTransform REQUIRED)

public:
    static constexpr float kOnboardingSparksDimmerAlpha = 180.f / 255;

    TricksView();
    ~TricksView() override;

    void InitializePage(const ChallengeManager::Packets&) override { InitializeTricksView(); }
    void InitializeTricksView();

    // For the tutorial's stage.
    QQuickItem* OnboardingTrickCardTransform() const { return _onboardingTrickCardTransform; }
    TumboButton* OnboardingTrickCard() const { return _onboardingTrickCard; }
    QQuickItem* OnboardingDimmerLeft() const { return _onboardingDimmers.value(0); }
    QQuickItem* OnboardingDimmerRight() const { return _onboardingDimmers.value(1); }
    ScrollRect* OnboardingScrollRect() const { return _scrollRect; }
    void SetOnboardingSparksDimmerVisibility(bool visible);

    const std::vector<SparkCell*>& Cells() const { return _sparksCellList; }

protected:
    void CleanUp() override;

private:
    template <class T>
    T* CreateSparkCell(UnlockableInfoPtr unlockInfo, const QUrl& modalPrefab);
    void BuildList();
    Routine BuildCells(UnlockableInfoPtr singing, UnlockableInfos unlocked, UnlockableInfos locked);
    /// As many cards as a screen of the page shows, and one more that it shows in part.
    int CardsOnFirstScreen() const;
    void BuildOnboardingList();
    void PlaceSeparator(std::size_t unlockedCount);
    void PlaceOnboardingDimmers();
    void CheckForDeeplink();
    void HandleOnboardingPhaseComplete(OnboardingPhases phase);

    TumboButton* _backButton = nullptr;
    QUrl _sparksCellPrefab;
    QUrl _sparksDetailModalPrefab;
    QUrl _tumboSingsSparksDetailModalPrefab;
    ScrollRect* _scrollRect = nullptr;
    TumboHorizontalLayoutGroup* _sparksListContainer = nullptr;
    QList<QQuickItem*> _onboardingDimmers;
    QQuickItem* _separatorTransform = nullptr;

    QQuickItem* _onboardingTrickCardTransform = nullptr;
    TumboButton* _onboardingTrickCard = nullptr;
    QQuickItem* _onboardingTrickCardSparksDimmer = nullptr;
    TumboImage* _onboardingTrickCardSparksDimmerImage = nullptr;
    std::unique_ptr<NeedSevereAlertController> _needSevereAlertController;
    std::vector<SparkCell*> _sparksCellList;
};

} // namespace Quor::Tumbo
