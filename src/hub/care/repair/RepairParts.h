#pragma once

#include "messages/shared/NeedsEnums.h"
#include "platform/core/Event.h"

#include <QQmlListProperty>
#include <QQuickItem>

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// What the repair modal shows of one part of the robot.
class RepairPartElements : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::TumboButton> buttons READ ButtonList)
    Q_PROPERTY(QQmlListProperty<QQuickItem> damagedElements READ DamagedList)
    Q_PROPERTY(QQmlListProperty<QQuickItem> repairedElements READ RepairedList)
    Q_PROPERTY(QQuickItem* tuneUpTitle MEMBER TuneUpTitle REQUIRED)

public:
    /// Each of them chooses this part.
    QList<TumboButton*> Buttons;
    QList<QQuickItem*> DamagedElements, RepairedElements;
    QQuickItem* TuneUpTitle = nullptr;

private:
    QQmlListProperty<TumboButton> ButtonList() { return {this, &Buttons}; }
    QQmlListProperty<QQuickItem> DamagedList() { return {this, &DamagedElements}; }
    QQmlListProperty<QQuickItem> RepairedList() { return {this, &RepairedElements}; }
};

/// The result of a scan: which parts are damaged, each with the buttons that choose it for a tune-up.
class RepairParts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::RepairPartElements* headElements MEMBER _headElements REQUIRED)
    Q_PROPERTY(Quor::Tumbo::RepairPartElements* liftElements MEMBER _liftElements REQUIRED)
    Q_PROPERTY(Quor::Tumbo::RepairPartElements* treadsElements MEMBER _treadsElements REQUIRED)
    Q_PROPERTY(QQuickItem* repairButtonsInstruction MEMBER _repairButtonsInstruction REQUIRED)
    Q_PROPERTY(QQuickItem* noRepairsNeededNotice MEMBER _noRepairsNeededNotice REQUIRED)

public:
    /// By the engine's latest report, whatever is shown.
    static int CountBrokenParts();

    void Initialize(const QString& dialogName);
    /// Shows the engine's latest report, sets the music to match, and gives the number of damaged parts.
    int RefreshAllPartElements();
    /// As of the last refresh.
    bool RepairNeeded() const { return _repairNeeded; }
    void HideButtons();
    void ShowTuneUpTitle(RepairablePartId chosen);

    Event<RepairablePartId> OnPartChosen;

private:
    RepairPartElements& Elements(RepairablePartId part) const;

    RepairPartElements* _headElements = nullptr;
    RepairPartElements* _liftElements = nullptr;
    RepairPartElements* _treadsElements = nullptr;
    QQuickItem* _repairButtonsInstruction = nullptr;
    QQuickItem* _noRepairsNeededNotice = nullptr;
    bool _repairNeeded = false;
};

} // namespace Quor::Tumbo
