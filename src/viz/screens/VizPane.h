#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo::Viz {

/// The pane of the engine's world. It holds the view while it exists, and switches the engine's memory map.
class VizPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* memoryMapToggleText MEMBER _MemoryMapToggleText REQUIRED)
    Q_PROPERTY(QQuickItem* memoryMapToggleButton MEMBER _MemoryMapToggleButton REQUIRED)

public:
    using DebugPane::DebugPane;

    void ToggleMemoryMap();

protected:
    void Start() override;
    void OnPaneDestroyed() override;

private:
    void ShowToggleText();

    QQuickItem* _MemoryMapToggleText = nullptr;
    QQuickItem* _MemoryMapToggleButton = nullptr;
};

} // namespace Quor::Tumbo::Viz
