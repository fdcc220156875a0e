/*
 * Turns calls from the tune-up's owner into visible buttons, pips, arrow pictures and a bar width,
 * and turns button presses into the events OnArrowPressed and OnCalibratePressed. Initialize has
 * to run first, since it wires the buttons and measures the bar that SetRevealProgress scales.
 * Arrows and pips live in two vectors that SetCount brings to the wanted size. The Show methods
 * index into the arrows, so RefreshSymbols has to make the places before them.
 */
#include "hub/care/repair/TuneUpBoard.h"

#include "hub/care/repair/RoundProgressPip.h"
#include "hub/care/repair/UpDownArrow.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {

void SetButton(TumboButton& button, TuneUpBoard::Buttons state) {
    button.setVisible(state != TuneUpBoard::Buttons::Hidden);
    button.SetInteractable(state == TuneUpBoard::Buttons::Ready);
}

template <class Item>
void SetCount(std::vector<Item*>& items, int count, const QUrl& prefab, QQuickItem* anchor) {
    // The size is signed, so a surplus gives a number below zero and skips this loop. With 3 items
    // and a count of 5 it runs for 2 and 1; an item that can't be made is skipped, which leaves
    // the vector shorter than count.
    for (auto missing = count - std::ssize(items); missing > 0; --missing) {
        if (Item* item = Scene::Instantiate<Item>(prefab, anchor))
            items.push_back(item);
    }
    while (std::ssize(items) > count) {
        // Destroyed before the erase, which drops the pointer to it. Trimming starts at the front,
        // so the items added last stay.
        Destroy(items.front());
        items.erase(items.begin());
    }
}

} // namespace

void TuneUpBoard::Initialize(const QString& dialogName, int rounds) {
    _upButton->Initialize({this, [this] { OnArrowPressed(ArrowInput::Up); }}, "repair_up_button", dialogName);
    _downButton->Initialize({this, [this] { OnArrowPressed(ArrowInput::Down); }}, "repair_down_button", dialogName);
    // Analytics know the button by this spelling.
    _calibrateButton->Initialize({this, &TuneUpBoard::HandleCalibrateButtonPressed}, "repair_callibrate_button",
                                 dialogName);
    SetArrowButtons(Buttons::Hidden);
    SetCalibrateButton(Buttons::Hidden);
    HideWrongIndicators();

    SetCount(_roundProgressPips, rounds > 1 ? rounds : 0, _roundPipPrefab, _roundPipAnchor);
    ResetPips();
    SetRobotResponding(false);
    // Read while the bar still has its authored size; after SetRevealProgress the width would be a
    // scaled one.
    _revealProgressMaxWidth = _revealProgressBar->width();
}

void TuneUpBoard::SetArrowButtons(Buttons buttons) {
    SetButton(*_upButton, buttons);
    SetButton(*_downButton, buttons);
}

void TuneUpBoard::SetCalibrateButton(Buttons buttons) {
    SetButton(*_calibrateButton, buttons);
    // Waiting and Hidden leave the sparkles as they are; a press is what ends them.
    if (buttons == Buttons::Ready)
        SetSparklesLoop(true);
}

void TuneUpBoard::HandleCalibrateButtonPressed() {
    OnCalibratePressed();
    SetSparklesLoop(false);
}

void TuneUpBoard::SetSparklesLoop(bool loops) {
    // The exchange stores the new value and hands back the old one, so the signal goes out only on
    // a real change.
    if (std::exchange(_sparklesLoop, loops) != loops)
        emit sparklesLoopChanged();
}

void TuneUpBoard::HideWrongIndicators() {
    _upButtonWrongIndicator->setVisible(false);
    _downButtonWrongIndicator->setVisible(false);
}

void TuneUpBoard::ResetRevealDisplay() {
    SetRevealProgress(0);
    _revealProgressBar->setVisible(true);
    SetArrowButtons(Buttons::Waiting);
    HideWrongIndicators();
}

void TuneUpBoard::SetRevealProgress(float fraction) {
    // Not clamped: 0.25 of a bar 400 wide gives 100, and a fraction above 1 goes past the full
    // width.
    _revealProgressBar->setWidth(fraction * _revealProgressMaxWidth);
}

void TuneUpBoard::RefreshSymbols(int count) {
    SetCount(_upDownArrows, count, _updownArrowPrefab, _updownArrowAnchor);
    // Arrows kept from the last pattern still show their old pictures.
    HideArrows();
}

void TuneUpBoard::HideArrows() {
    for (UpDownArrow* arrow : _upDownArrows)
        arrow->HideAll();
}

void TuneUpBoard::ShowRevealed(int index, ArrowInput arrow) {
    _upDownArrows.at(index)->Reveal(arrow);
}

void TuneUpBoard::ShowMatched(int index, ArrowInput arrow) {
    _upDownArrows.at(index)->Matched(arrow);
    emit arrowActed(arrow == ArrowInput::Up);
}

void TuneUpBoard::ShowMismatched(int index, ArrowInput arrow) {
    HideArrows();
    _upDownArrows.at(index)->Mismatched(arrow);
    (arrow == ArrowInput::Up ? _upButtonWrongIndicator : _downButtonWrongIndicator)->setVisible(true);
}

void TuneUpBoard::ShowCalibrated(int index, ArrowInput arrow) {
    _upDownArrows.at(index)->Calibrated(arrow);
    emit arrowActed(arrow == ArrowInput::Up);
}

void TuneUpBoard::ResetPips() {
    for (RoundProgressPip* pip : _roundProgressPips)
        pip->SetComplete(false);
}

bool TuneUpBoard::CompletePip(int round) {
    // Only the upper end is checked, so round must not be negative. With three pips, round 2
    // completes the last one and round 3 gives false.
    if (round >= std::ssize(_roundProgressPips))
        return false;
    _roundProgressPips[round]->SetComplete(true);
    return true;
}

void TuneUpBoard::DestroyPips() {
    SetCount(_roundProgressPips, 0, _roundPipPrefab, _roundPipAnchor);
}

} // namespace Quor::Tumbo
