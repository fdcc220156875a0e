#pragma once

#include "ui/tooltips/TooltipGenericBaseDataComponent.h"

namespace Quor::Tumbo {

/// The tooltip of a need's meter. It has one body for each bracket, from full to critical.
class TooltipNeedsMeterData : public TooltipGenericBaseDataComponent {
    Q_OBJECT
    QML_ELEMENT
    /// "Repair", "Energy" or "Play".
    Q_PROPERTY(QString needId MEMBER _needId REQUIRED)

public:
    void HandlePointerDown(QPointF touch) override;
    QString GetBodyLocKey() const override;

private:
    QString _needId;
};

} // namespace Quor::Tumbo
