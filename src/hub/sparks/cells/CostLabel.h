#pragma once

#include "ui/dialogs/UIColorPalette.h"

#include <QObject>

namespace Quor::Tumbo {

class TextLabel;

/// Shows a price and colours it by whether the player can pay it, as the inventory changes.
class CostLabel : public QObject {
public:
    CostLabel(const QString& itemId, int costAmount, TextLabel* costLabel, SparkCostTint costTint);
    ~CostLabel() override { DeregisterEvents(); }

    void DeregisterEvents();

private:
    void HandleItemValueChanged(const QString& itemId, int delta, int newCount);
    void Recolor(int count);

    QString _costItemId;
    int _costAmount;
    TextLabel* _costLabel;
    SparkCostTint _costTint;
};

} // namespace Quor::Tumbo
