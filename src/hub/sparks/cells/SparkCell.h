#pragma once

#include "data/unlocks/UnlockableInfo.h"
#include "hub/sparks/cells/CostLabel.h"
#include "platform/scene/SceneObject.h"

#include <QUrl>

namespace Quor::Tumbo {

class SparkCellAsset;
class SparksDetailModal;

/// One trick in a list, with its price. Tapping it opens the trick's details; a trick that is still locked only says
/// that it is coming.
class SparkCell : public SceneObject {
    Q_OBJECT

public:
    static constexpr float kComingSoonAlpha = 0.35f;

    ~SparkCell() override;

    void Initialize(SparkCellAsset* asset, const QUrl& detailModalPrefab, UnlockableInfoPtr unlockInfo,
                    const QString& dialogName);
    /// Does what a tap does.
    void ForceOpenGameModal();
    void ShowComingSoonBadge();

    const UnlockableInfoPtr& UnlockInfo() const { return _unlockInfo; }
    SparkCellAsset* Asset() const { return _asset; }

protected:
    virtual bool IsIdUnlocked(UnlockId id) const;
    virtual QString UnlockedLumId(const QString& lumName) const { return "spark_cell_" + lumName; }
    virtual QString LockedLumId(const QString& lumName) const { return "spark_cell_coming_soon_" + lumName; }
    virtual void HandleTappedUnlocked();

    const QUrl& DetailModalPrefab() const { return _detailModalPrefab; }

private:
    void SetupIcon(const QString& dialogName);
    void HandleTappedLocked();

    SparkCellAsset* _asset = nullptr;
    QUrl _detailModalPrefab;
    UnlockableInfoPtr _unlockInfo;
    std::unique_ptr<CostLabel> _costLabelHelper;
};

/// The singing card: always open. Its detail modal is the singing one, where the user also chooses a song.
class TumboSingsSparkCell : public SparkCell {
    Q_OBJECT

protected:
    bool IsIdUnlocked(UnlockId) const override { return true; }
};

/// A card of the tricks page in the tutorial, where only the trick that it teaches can be tapped, and leads on.
class OnboardingSparksCell : public SparkCell {
    Q_OBJECT

public:
    /// The dimmer over the price, or null.
    QQuickItem* SparkDimmer() const;

protected:
    bool IsIdUnlocked(UnlockId id) const override { return id == UnlockId::RollCube; }
    QString UnlockedLumId(const QString&) const override { return "spark_cell_onboarding"; }
    QString LockedLumId(const QString&) const override { return "spark_cell_coming_soon_onboarding"; }
    void HandleTappedUnlocked() override;
};

} // namespace Quor::Tumbo
