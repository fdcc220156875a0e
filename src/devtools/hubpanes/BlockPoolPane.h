#pragma once

#include "robot/pool/BlockPoolData.h"
#include "ui/plain/DebugPane.h"

#include <QQmlComponent>

#include <map>

namespace Quor::Tumbo {

class BlockPoolTracker;
class Color;

/// Every cube and charger that the engine hears, with its signal and connection; a tap puts one into the pool of
/// objects that the robot connects to, or takes it out.
class BlockPoolPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER _buttonTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* enabledCheckbox MEMBER _enabledCheckbox REQUIRED)
    /// The parents of the buttons, in their two scrolling lists.
    Q_PROPERTY(QQuickItem* availableScrollView MEMBER _availableScrollView REQUIRED)
    Q_PROPERTY(QQuickItem* enabledScrollView MEMBER _enabledScrollView REQUIRED)
    Q_PROPERTY(QQuickItem* filterInput MEMBER _filterInput REQUIRED)
    Q_PROPERTY(QQuickItem* resetButton MEMBER _resetButton REQUIRED)

public:
    static constexpr int _DefaultRSSIFilter = 58;

    /// The button of each factory id; they stay while the pane is open.
    const std::map<std::uint32_t, QPointer<QQuickItem>>& FactoryIDToButton() const { return _factoryIDToButton; }

protected:
    void Start() override;
    void OnPaneDestroyed() override;

private:
    void AddButton(const BlockPoolData& entry);
    void AddOrUpdate(const BlockPoolDataPtr& entry, bool created);
    void UpdateButton(const BlockPoolData& entry);
    void ParentButton(const BlockPoolData& entry);
    void SortButtons();
    void EnableButton(std::uint32_t factoryID, bool enabled, const Color& color);
    bool IsShown(const BlockPoolData& entry) const;

    void HandleBlockDataUpdated(const BlockPoolDataPtr& entry, bool created);
    void HandleBlockDataUnavailable(const BlockPoolDataPtr& entry);
    void HandleBlockDataConnectionChanged(const BlockPoolDataPtr& entry);
    void HandleFilterChanged(const QString& text);
    void HandleButtonClick(std::uint32_t factoryID);
    QQuickItem* ListOf(const BlockPoolData& entry) const;

    QQmlComponent* _buttonTemplate = nullptr;
    QQuickItem* _enabledCheckbox = nullptr;
    QQuickItem* _availableScrollView = nullptr;
    QQuickItem* _enabledScrollView = nullptr;
    QQuickItem* _filterInput = nullptr;
    QQuickItem* _resetButton = nullptr;
    int _filterRSSI = _DefaultRSSIFilter;
    QPointer<BlockPoolTracker> _blockPoolTracker;
    std::map<std::uint32_t, QPointer<QQuickItem>> _factoryIDToButton;
};

} // namespace Quor::Tumbo
