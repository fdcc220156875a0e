#pragma once

#include "messages/shared/NeedsEnums.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/meters/NeedsMeter.h")

namespace Quor::Tumbo {

class BaseDialog;
class NeedsMeter;
class TumboButton;
class TumboImage;

/// The robot's three needs as meters. Once its dialog has opened it fills them in turn, and from then on follows the
/// engine. The meters and the dimmer are siblings: a meter is darkened by being put behind the dimmer.
class NeedsMetersWidget : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::NeedsMeter* repairMeter MEMBER _repairMeter REQUIRED)
    Q_PROPERTY(Quor::Tumbo::NeedsMeter* energyMeter MEMBER _energyMeter REQUIRED)
    Q_PROPERTY(Quor::Tumbo::NeedsMeter* playMeter MEMBER _playMeter REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* repairButton MEMBER _repairButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* feedButton MEMBER _feedButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* dimmedImage MEMBER _dimmedImage REQUIRED)
    Q_PROPERTY(QQuickItem* feedMeterDimmedImage MEMBER _feedMeterDimmedImage REQUIRED)
    Q_PROPERTY(float initialFillStaggerTime MEMBER _initialFillStaggerTime)
    /// Whether the care buttons beside the meters are there: a care modal that shows these meters hides them.
    Q_PROPERTY(bool careButtonsShown READ CareButtonsShown NOTIFY careButtonsShownChanged)

public:
    enum class NeedsMeterId { PLAY, TUNE_UP, FEED, NONE };

    /// Makes the strip from its template in `place` and initializes it; null when the template cannot be made.
    static NeedsMetersWidget* Create(const QUrl& prefab, QQuickItem* place, BaseDialog* baseDialog,
                                     NeedId focusOnMeter);
    /// Shows the levels that the player last saw, with all but `focusOnMeter` dimmed; `Count` dims none.
    void Initialize(BaseDialog* baseDialog, NeedId focusOnMeter);
    /// Starts the opening fill, in place of one that is under way.
    void HandleDialogFinishedOpenAnimation();
    void OnboardingSkipped() { HandleDialogFinishedOpenAnimation(); }
    /// Every meter that is not paused catches up with the engine.
    void ForceUpdateNeedsValues() { HandleLatestNeedsLevelChanged(); }

    /// A paused meter ignores the engine, and catches up when it is released.
    bool MeterPaused(NeedId need) const { return _isPaused.at(std::size_t(need)); }
    void SetMeterPaused(NeedId need, bool isPaused);
    bool RepairMeterPaused() const { return MeterPaused(NeedId::Repair); }
    void SetRepairMeterPaused(bool isPaused) { SetMeterPaused(NeedId::Repair, isPaused); }

    NeedsMeter* Meter(NeedId need) const;
    /// Their owner sets them up.
    TumboButton* RepairButton() const { return _repairButton; }
    TumboButton* FeedButton() const { return _feedButton; }

    bool CareButtonsShown() const { return _careButtonsShown; }
    void SetCareButtonsShown(bool shown);

    /// Veils the energy meter and disables its button, while feeding is not allowed.
    void SetFeedDimmer(bool enabled);
    /// Dims the other two; `NONE` dims none.
    void HighlightSpecificMeter(NeedsMeterId meter);
    void HighlightFeedAndRepair() { DimNeedMeters({NeedId::Play}); }
    void DimAllMeters() { DimNeedMeters({NeedId::Repair, NeedId::Energy, NeedId::Play}); }
    void DimNeedMeters(const std::vector<NeedId>& dimmed);
    void TweenOutOnboardingDimmer();

signals:
    void careButtonsShownChanged();

private:
    Routine StaggeredFill();
    void FollowNeeds();
    /// True when the level has moved.
    bool CatchUp(NeedId need, float oldLevel);
    void HandleLatestNeedsLevelChanged();
    void HandleLatestNeedsBracketChanged(NeedsActionId action, NeedId need);
    void DimAllBut(NeedId need);

    NeedsMeter* _repairMeter = nullptr;
    NeedsMeter* _energyMeter = nullptr;
    NeedsMeter* _playMeter = nullptr;
    TumboButton* _repairButton = nullptr;
    TumboButton* _feedButton = nullptr;
    TumboImage* _dimmedImage = nullptr;
    QQuickItem* _feedMeterDimmedImage = nullptr;
    float _initialFillStaggerTime = 1;

    std::array<bool, 3> _isPaused{};
    RoutineHandle _staggeredFill;
    bool _isFollowingNeeds = false;
    bool _careButtonsShown = true;
};

} // namespace Quor::Tumbo
