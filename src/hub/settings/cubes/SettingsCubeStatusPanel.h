/*
 * Declares the panel as a QML type: its controls, the parent of its tiles and the addresses of
 * what it opens come from QML as required properties. Awake uses the controls without a null
 * check, so QML must have set them by then. Beside these, the panel keeps track of the modals that
 * it has opened and of its timed lights.
 */
#pragma once

#include "hub/settings/TabPanel.h"
#include "messages/shared/ObjectEnums.h"

// The moc output needs the full types behind the property pointers, while this header gets by with
// forward declarations.
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/inputs/Toggle.h")

namespace Quor::Tumbo {

class BaseModal;
class SettingsLightCubeWidget;
class Toggle;
class TumboButton;

namespace ExternalInterface {
class NVStorageOpResult;
}

/// The cubes' panel: a tile for each, the choice between keeping them and taking whichever are near, and the ways to
/// identify them, reconnect them and get help.
class SettingsCubeStatusPanel : public TabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* identifyCubesButton MEMBER _identifyCubesButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* autoConnect MEMBER _autoConnect REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* cubeHelpButton MEMBER _cubeHelpButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::Toggle* keepSameCubeToggle MEMBER _keepSameCubeToggle REQUIRED)
    Q_PROPERTY(QQuickItem* lightCubeButtonLayoutGroup MEMBER _lightCubeButtonLayoutGroup REQUIRED)
    Q_PROPERTY(QUrl settingsLightCubeWidgetPrefab MEMBER _settingsLightCubeWidgetPrefab REQUIRED)
    Q_PROPERTY(QUrl settingsIdentifyCubesModalPrefab MEMBER _settingsIdentifyCubesModalPrefab REQUIRED)
    Q_PROPERTY(QUrl autoConnectCubesModalPrefab MEMBER _autoConnectCubesModalPrefab REQUIRED)

public:
    // Adds a tile at each call and does not look for an existing one of that type.
    SettingsLightCubeWidget* CreateSettingsLightCubeButton(ObjectType objectType);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleToggleValueChanged(bool keepsSameCubes);
    void HandleIdentifyCubes();
    void HandleAutoConnect();
    void HandleAutoConnectCubes();
    void HandleManualBlockDataReceived(const ExternalInterface::NVStorageOpResult& result);
    void HandleOpenCubeHelpViewTapped();
    Routine ShowConnectionLights();

    TumboButton* _identifyCubesButton = nullptr;
    TumboButton* _autoConnect = nullptr;
    TumboButton* _cubeHelpButton = nullptr;
    Toggle* _keepSameCubeToggle = nullptr;
    QQuickItem* _lightCubeButtonLayoutGroup = nullptr;
    QUrl _settingsLightCubeWidgetPrefab;
    QUrl _settingsIdentifyCubesModalPrefab;
    QUrl _autoConnectCubesModalPrefab;

    // These turn null by themselves when a modal is deleted, so no close handler has to reset
    // them.
    QPointer<BaseModal> _identifyCubesModal;
    QPointer<BaseModal> _autoConnectCubesModal;
    QPointer<BaseModal> _settingsCubeHelpDialogInstance;
    // Held so that a new reconnect can stop the wait of the one before.
    RoutineHandle _connectionLights;
};

} // namespace Quor::Tumbo
