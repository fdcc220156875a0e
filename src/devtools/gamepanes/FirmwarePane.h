#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class FirmwareUpdateComplete;
class FirmwareUpdateProgress;
} // namespace ExternalInterface

/// Flashes the current firmware, or an older one that ships with the resources, and shows how the update goes.
class FirmwarePane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* outputText MEMBER _outputText REQUIRED)
    Q_PROPERTY(QQuickItem* upgradeButton MEMBER _upgradeButton REQUIRED)
    Q_PROPERTY(QQuickItem* prepareButton MEMBER _prepareButton REQUIRED)
    Q_PROPERTY(QQuickItem* firmwareDropdown MEMBER _firmwareDropdown REQUIRED)

public:
    static constexpr const char* _kFWSelectMessage = "Select Firmware to Load";

    /// Where the older firmware lies, one folder "firmware_<version>" each.
    static QString GetFirmwareDir();
    /// Parallel to the drop-down's options; 0 for the prompt.
    const std::vector<std::uint32_t>& FirmwareVersions() const { return _firmwareVersions; }

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleDropdownChanged(int index);
    void HandleProgress(const ExternalInterface::FirmwareUpdateProgress& message);
    void HandleComplete(const ExternalInterface::FirmwareUpdateComplete& message);

    QQuickItem* _outputText = nullptr;
    QQuickItem* _upgradeButton = nullptr;
    QQuickItem* _prepareButton = nullptr;
    QQuickItem* _firmwareDropdown = nullptr;
    std::vector<std::uint32_t> _firmwareVersions;
};

} // namespace Quor::Tumbo
