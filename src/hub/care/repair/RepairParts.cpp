/*
 * Shows the engine's view of the three repairable parts and turns a button press into
 * OnPartChosen. Initialize wires the buttons once, and each RefreshAllPartElements then switches
 * the elements of every part between damaged and repaired. CountBrokenParts reads the same source
 * without touching the display, so the two results can differ until the next refresh.
 */
#include "hub/care/repair/RepairParts.h"

#include "data/needs/NeedsStateManager.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {

constexpr std::array kParts{RepairablePartId::Head, RepairablePartId::Lift, RepairablePartId::Treads};
// Indexed by the value of the part, as the array in Elements is, so all of them must keep the same
// order.
constexpr std::array kButtonNames{"repair_head_button", "repair_lift_button", "repair_treads_button"};

void ShowAll(const auto& items, bool areShown) {
    for (QQuickItem* item : items)
        item->setVisible(areShown);
}

} // namespace

int RepairParts::CountBrokenParts() {
    const NeedsStateManager* needs = NeedsStateManager::Instance();
    // Without a manager no part counts as broken and the result is 0.
    const auto isBroken = [needs](RepairablePartId part) { return needs && needs->PeekLatestEnginePartIsBroken(part); };
    return int(std::ranges::count_if(kParts, isBroken));
}

RepairPartElements& RepairParts::Elements(RepairablePartId part) const {
    // A part value past the last element makes at throw instead of reading beyond the array.
    return *std::array{_headElements, _liftElements, _treadsElements}.at(std::size_t(part));
}

void RepairParts::Initialize(const QString& dialogName) {
    for (const RepairablePartId part : kParts) {
        const RepairPartElements& elements = Elements(part);
        const auto choose = [this, part] {
            // The buttons go before the event is raised, so that a second part cannot be pressed
            // while the first choice waits for its frame.
            HideButtons();
            OnPartChosen(part);
        };
        // The index makes the names unique: the second head button becomes repair_head_button1.
        for (int i = 0; i < elements.Buttons.size(); ++i)
            elements.Buttons[i]->Initialize({this, choose}, kButtonNames[std::size_t(part)] + QString::number(i),
                                            dialogName);
        ShowAll(elements.DamagedElements, false);
        ShowAll(elements.RepairedElements, false);
    }
}

int RepairParts::RefreshAllPartElements() {
    int brokenCount = 0;
    for (const RepairablePartId part : kParts) {
        const bool isBroken = NeedsStateManager::Instance()->PopLatestEnginePartIsBroken(part);
        const RepairPartElements& elements = Elements(part);
        ShowAll(elements.Buttons, isBroken);
        ShowAll(elements.DamagedElements, isBroken);
        ShowAll(elements.RepairedElements, !isBroken);
        brokenCount += isBroken;
    }
    _repairNeeded = brokenCount > 0;
    _repairButtonsInstruction->setVisible(_repairNeeded);
    _noRepairsNeededNotice->setVisible(!_repairNeeded);
    // The music round never falls below 1: no broken part gives 1, as one does, and three give 3.
    GameAudioClient::SetMusicRoundState(std::max(brokenCount, 1));
    return brokenCount;
}

void RepairParts::HideButtons() {
    for (const RepairablePartId part : kParts)
        ShowAll(Elements(part).Buttons, false);
}

void RepairParts::ShowTuneUpTitle(RepairablePartId chosen) {
    for (const RepairablePartId part : kParts)
        Elements(part).TuneUpTitle->setVisible(part == chosen);
}

} // namespace Quor::Tumbo
