/*
 * Keeps one row for each network name and matches the rows to every list that arrives, first the
 * one that the flow already holds, then those from the scan. A press on a row goes to `Select`,
 * which keeps at most one choice and unlocks the continue button. Continuing hands the chosen name
 * to the flow and ends the stage.
 */
#include "connect/wifi/AndroidSelectNetwork.h"

#include "connect/wifi/AndroidConnectionFlow.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/ScrollRect.h"

namespace Quor::Tumbo {
namespace {
constexpr const char* kViewName = "android_select_network";
}

void AndroidNetworkCell::Init(const QString& text, Callback<void()> action) {
    Deselect();
    _button->Initialize(std::move(action), "select", "android.network");
    _label->SetPlainText(text);
}

void AndroidSelectNetwork::Awake() {
    // Hidden from the outset, so that the fade in `Start` begins at nothing.
    _continueButton->setOpacity(0);
}

void AndroidSelectNetwork::Start() {
    _continueButton->Initialize({this, &AndroidSelectNetwork::HandleContinueButton}, "continue_button", kViewName);
    _continueButton->SetInteractable(false);
    Tween::Fade(_continueButton, 1, _continueButtonFadeInTime);
    _cancelButton->Initialize({&Flow(), &AndroidConnectionFlow::UseOldFlow}, "close_button", kViewName);

    UpdateNetworks(Flow().TumboSSIDs);
    ScanForRobots({this, &AndroidSelectNetwork::UpdateNetworks});
}

// With rows A and B and B selected, the list {A, C} adds C, clears the selection because B is
// gone, and then destroys B's row. A's row is left untouched.
void AndroidSelectNetwork::UpdateNetworks(const QStringList& networks) {
    for (const QString& ssid : networks) {
        if (!_cellButtons.contains(ssid))
            AddCell(ssid);
    }
    if (!networks.contains(_selectedSsid))
        Select({});
    for (auto row = _cellButtons.begin(); row != _cellButtons.end();) {
        if (networks.contains(row->first)) {
            ++row;
        } else {
            Tumbo::Destroy(row->second);
            // Erasing invalidates the iterator, so the loop goes on from the one that `erase`
            // returns.
            row = _cellButtons.erase(row);
        }
    }
}

void AndroidSelectNetwork::AddCell(const QString& ssid) {
    if (auto* cell = Scene::Instantiate<AndroidNetworkCell>(_networkCellPrefab, _scrollView->Content())) {
        cell->Init(ssid, {this, [this, ssid] { Select(ssid); }});
        _cellButtons[ssid] = cell;
    }
}

void AndroidSelectNetwork::Select(const QString& ssid) {
    _selectedSsid = ssid;
    for (const auto& [name, cell] : _cellButtons)
        name == ssid ? cell->Select() : cell->Deselect();
    _continueButton->SetInteractable(!ssid.isEmpty());
}

void AndroidSelectNetwork::HandleContinueButton() {
    Flow().SelectedSSID = _selectedSsid;
    OnStageComplete();
}

} // namespace Quor::Tumbo
