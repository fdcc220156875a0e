/*
 * Opens and closes the settings modal for the tests, and gives them short ways to its panels, its
 * buttons and the saved data. OpenSettings remembers the modal that PanelOf and CloseSettings work
 * on, so it has to be called before them.
 */
#pragma once

#include "data/save/DataPersistenceManager.h"
#include "hub/settings/SettingsModal.h"
#include "support/hub/HubTest.h"
#include "support/hub/SettingsScreen.h"

namespace Quor::Tumbo::Testing {

/// The settings on their own, without a screen beneath them.
class SettingsTest : public HubTest {
protected:
    static Template Prefab(const QString& name) { return Bundled("basic_ui_prefabs", name); }
    static DeviceProfile& Device() { return DataPersistenceManager::Instance().Data().DeviceSettings; }
    static PlayerProfile& Profile() { return DataPersistenceManager::Instance().Profile(); }

    SettingsModal* OpenSettings() {
        return _settings =
                   OpenModal<SettingsModal>(Prefab("SettingsModal"), [](auto* modal) { modal->Initialize(nullptr); });
    }

    void CloseSettings() {
        _settings->CloseDialogImmediately();
        // Lets two frames pass, so that what the closing sets off is done before the test looks.
        Step(2);
    }

    template <class Panel>
    Panel* PanelOf() {
        return FindInChildren<Panel>(_settings);
    }

    void TapSetting(const QString& automationId) {
        // A setting may lie outside the visible part of the row, where a tap would not reach it.
        Screen::ScrollToSetting(automationId);
        TapAndSettle(automationId);
    }

    void TapAndSettle(const QString& automationId) {
        Tap(automationId);
        Settle();
    }

private:
    // Does not own the modal, and turns null by itself when the modal is destroyed.
    QPointer<SettingsModal> _settings;
};

} // namespace Quor::Tumbo::Testing
