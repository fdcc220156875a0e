#pragma once

#include "ui/tooltips/TooltipWidget.h"

namespace Quor::Tumbo {

/// Gives its parent a tooltip, which appears where the parent is touched. The touch goes on to whatever lies there.
///
///     TooltipGenericBaseDataComponent { headerLocKeys: ["card.locked"]; bodyLocKeys: ["card.repair", "card.feed"] }
class TooltipGenericBaseDataComponent : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList headerLocKeys MEMBER _headerLocKeys)
    Q_PROPERTY(QStringList bodyLocKeys MEMBER _bodyLocKeys)
    /// What reacts to touch in place of the parent.
    Q_PROPERTY(QQuickItem* hitArea MEMBER _hitArea)
    Q_PROPERTY(Quor::Tumbo::TooltipWidget::CaretPosition preferredDir MEMBER _preferredDir)
    Q_PROPERTY(bool toolTipEnabled MEMBER _toolTipEnabled)
    Q_PROPERTY(int showBodyIndex MEMBER _showBodyIndex)
    Q_PROPERTY(int showHeaderIndex MEMBER _showHeaderIndex)

public:
    void SetTooltipEnabled(bool isEnabled) { _toolTipEnabled = isEnabled; }
    void SetShowBodyIndex(int whichTip) { _showBodyIndex = whichTip; }
    void SetShowHeaderIndex(int whichTip) { _showHeaderIndex = whichTip; }

    /// The touch is in the screen's pixels.
    virtual void HandlePointerDown(QPointF touch);
    virtual QString GetHeaderString() const;
    virtual QString GetBodyString() const;
    /// Empty for an index that has no key.
    virtual QString GetHeaderLocKey() const { return _headerLocKeys.value(_showHeaderIndex); }
    virtual QString GetBodyLocKey() const { return _bodyLocKeys.value(_showBodyIndex); }

protected:
    /// The hub's own tooltips keep quiet until the tutorial has explained the reward box.
    static bool IsRewardBoxOnboardingRequired();

    void Start() override;

    QStringList _bodyLocKeys;

private:
    QStringList _headerLocKeys;
    QQuickItem* _hitArea = nullptr;
    TooltipWidget::CaretPosition _preferredDir = TooltipWidget::CaretPosition::Left;
    bool _toolTipEnabled = true;
    int _showBodyIndex = 0;
    int _showHeaderIndex = 0;
};

} // namespace Quor::Tumbo
