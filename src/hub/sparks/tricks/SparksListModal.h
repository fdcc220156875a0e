#pragma once

#include "data/unlocks/UnlockableInfo.h"
#include "games/challenges/ChallengeManager.h"
#include "ui/dialogs/BaseModal.h"

#include <QUrl>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/layout/TumboHorizontalLayoutGroup.h")

namespace Quor::Tumbo {

class SparkCell;
class TumboButton;
class TumboHorizontalLayoutGroup;

/// The older list of games and tricks in one row: a cell for each minigame, the singing cell, the unlocked tricks,
/// then the locked ones behind a separator. In the play tutorial only the trick that it teaches can be tapped.
class SparksListModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* backButton MEMBER _backButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboHorizontalLayoutGroup* sparksListContainer MEMBER _sparksListContainer REQUIRED)
    /// A `SparkCellAsset`, a `GameCell`, and the two detail modals.
    Q_PROPERTY(QUrl sparksCellPrefab MEMBER _sparksCellPrefab REQUIRED)
    Q_PROPERTY(QUrl gameCellPrefab MEMBER _gameCellPrefab REQUIRED)
    Q_PROPERTY(QUrl sparksDetailModalPrefab MEMBER _sparksDetailModalPrefab REQUIRED)
    Q_PROPERTY(QUrl tumboSingsSparksDetailModalPrefab MEMBER _tumboSingsSparksDetailModalPrefab REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> onboardingDimmers MEMBER _onboardingDimmers REQUIRED)
    /// The container's first child.
    Q_PROPERTY(QQuickItem* separatorTransform MEMBER _separatorTransform REQUIRED)

public:
    void InitializeSparksListModal(const ChallengeManager::Packets& challenges);
    const std::vector<SparkCell*>& Cells() const { return _sparksCellList; }

protected:
    void CleanUp() override;

private:
    template <class T>
    T* CreateSparkCell(UnlockableInfoPtr unlockInfo, const QUrl& modalPrefab);
    void CreateGameCells(const ChallengeManager::Packets& challenges);
    void BuildList();
    void BuildOnboardingList();

    TumboButton* _backButton = nullptr;
    TumboHorizontalLayoutGroup* _sparksListContainer = nullptr;
    QUrl _sparksCellPrefab, _gameCellPrefab, _sparksDetailModalPrefab, _tumboSingsSparksDetailModalPrefab;
    QList<QQuickItem*> _onboardingDimmers;
    QQuickItem* _separatorTransform = nullptr;
    std::vector<SparkCell*> _sparksCellList;
};

} // namespace Quor::Tumbo
