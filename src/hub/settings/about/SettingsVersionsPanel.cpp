/*
 * Fills the version labels from two sources and opens the support, erase and restore pop-ups.
 * Awake puts placeholders in the labels; Start then registers for engine messages, asks for the
 * device data and shows the robot's values straight from the connected robot. Device data arrives
 * later in HandleDeviceDataMessage, which shows a shortened text and keeps the whole ids for
 * copyRow. The answer about backups sets a flag that decides whether the support pop-up offers a
 * restore, and that offer leads on to OpenRestore.
 */
#include "hub/settings/about/SettingsVersionsPanel.h"

#include "data/settings/DefaultSettingsValuesConfig.h"
#include "engine/localization/Localization.h"
#include "engine/native/TumboBinding.h"
#include "hub/settings/SettingsModal.h"
#include "hub/settings/about/SettingsSupportInfoModal.h"
#include "messages/reports/EngineReports.h"
#include "messages/reports/StorageReports.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {
constexpr const char* kViewName = "settings_version_panel";
}

QString SettingsVersionsPanel::ShortenData(const QString& data) {
    // left() returns the whole string when it is no longer than the configured count.
    return data.left(DefaultSettingsValuesConfig::Instance().CharactersOfAppInfoToShow());
}

QString SettingsVersionsPanel::ShownData(const QString& data) {
    const QString shortened = ShortenData(data);
    // Comparing the lengths tells whether anything was cut. With a limit of 8, "1234567890"
    // becomes "12345678" and an ellipsis, while a text of exactly 8 characters stays as it is.
    return shortened.size() < data.size() ? shortened + QChar(0x2026) : shortened;
}

QString SettingsVersionsPanel::BodyHWVersionToString(int bodyHWVersion) {
    constexpr std::array kLabels{"1.0p", "1.0p", "1.0p", "1.0", "1.0", "1.5a", "1.5c"};
    // The number is an index into the seven labels, so 0 to 6 are known: 3 gives "1.0 (3)".
    // Outside that range the label is "0" but the number is still shown, so 9 gives "0 (9)".
    const bool isKnown = bodyHWVersion >= 0 && bodyHWVersion < std::ssize(kLabels);
    return Format("{0} ({1})", isKnown ? kLabels[bodyHWVersion] : "0", bodyHWVersion);
}

QString SettingsVersionsPanel::BodyColorToString(BodyColor color) {
    constexpr std::pair<BodyColor, const char*> kKeys[] = {
        {BodyColor::BODY_STYLE_0, "settings.versionPanel.label.tumboColor.cream"},
        {BodyColor::BODY_STYLE_2, "settings.versionPanel.label.tumboColor.mint"},
        {BodyColor::BODY_STYLE_3, "settings.versionPanel.label.tumboColor.sky"},
        {BodyColor::BODY_STYLE_4, "settings.versionPanel.label.tumboColor.coral"},
        {BodyColor::BODY_STYLE_5, "settings.versionPanel.label.tumboColor.lilac"},
    };
    for (const auto& [known, key] : kKeys) {
        if (known == color)
            return Localization::Get(key);
    }
    // Reached by a color that has no entry in the table; a new body style needs a line there and a
    // localized name.
    return Localization::Get("settings.versionPanel.label.tumboColor.unknown");
}

void SettingsVersionsPanel::Awake() {
    _supportButton->Initialize({this, &SettingsVersionsPanel::OpenSupport}, "support_button", kViewName);
    // The erase button is not a required property, so a template may do without it.
    if (_eraseTumboButton)
        _eraseTumboButton->Initialize({this, &SettingsVersionsPanel::OpenErase}, "open_erase_tumbo_view_button",
                                      kViewName);

    // A dash stands for whatever has not been reported.
    for (TumboText* label : {_appVersionLabel, _deviceIDLabel, _appRunLabel, _tumboVersionLabel, _serialNumberLabel,
                             _tumboColorLabel, _bodyHWVersionLabel})
        label->SetFormattingArgs({"-"});
}

void SettingsVersionsPanel::Start() {
    EngineLink* link = EngineLink::Find();
    if (!link)
        return;
    // Both handlers are registered before the requests below are sent, so that no answer can come
    // too early.
    link->AddCallback<ExternalInterface::DeviceDataMessage>({this, &SettingsVersionsPanel::HandleDeviceDataMessage});
    link->AddCallback<ExternalInterface::RestoreRobotOptions>(
        {this, &SettingsVersionsPanel::HandleRestoreRobotOptions});
    link->SendRequestDeviceData();

    if (const RobotPtr robot = CurrentRobot()) {
        ShowRobot(*robot);
        robot->RequestRobotRestoreData();
    } else {
        // Without a robot there is nothing to restore. With one, the flag keeps its initial true
        // until the backup options arrive.
        _restoreButtonIsActive = false;
    }
}

void SettingsVersionsPanel::OnDestroy() {
    UIManager::CloseModalImmediately(_supportInfoModalInstance);
    _erase.CloseImmediately();
    _restore.CloseImmediately();
}

void SettingsVersionsPanel::ShowRobot(const IRobot& robot) {
    _tumboVersionLabel->SetFormattingArgs({ShownData(QString::number(robot.FirmwareVersion()))});
    // Unlike the firmware and hardware versions, the serial number does not go through ShownData
    // and is never shortened.
    _serialNumberLabel->SetFormattingArgs({ToText(robot.SerialNumber(), "X8")});
    _tumboColorLabel->SetFormattingArgs({BodyColorToString(robot.BodyColor())});
    _bodyHWVersionLabel->SetFormattingArgs({ShownData(BodyHWVersionToString(robot.BodyHWVersion()))});
}

void SettingsVersionsPanel::HandleDeviceDataMessage(const ExternalInterface::DeviceDataMessage& message) {
    const std::map<DeviceDataType, TumboText*> labels{{DeviceDataType::DeviceID, _deviceIDLabel},
                                                      {DeviceDataType::AppRunID, _appRunLabel},
                                                      {DeviceDataType::BuildVersion, _appVersionLabel}};
    // These keys are the row names that copyRow accepts. The build version is shown but has no
    // row, so it cannot be copied.
    const std::map<DeviceDataType, QString> rows{{DeviceDataType::DeviceID, "deviceId"},
                                                 {DeviceDataType::AppRunID, "appRun"}};
    for (const DeviceDataPair& pair : message.dataList()) {
        const QString value = QString::fromStdString(pair.dataValue());
        // The whole value is stored before the label gets its shortened form, because the label's
        // text would be useless as an id.
        if (const auto row = rows.find(pair.dataType()); row != rows.end())
            _wholeIds[row->second] = value;
        if (const auto label = labels.find(pair.dataType()); label != labels.end())
            label->second->SetFormattingArgs({ShownData(value)});
        else if (pair.dataType() != DeviceDataType::LastAppRunID)
            Lum::Debug("SettingsVersionsPanel.HandleDeviceDataMessage.UnhandledDataType", EnumName(pair.dataType()));
    }
}

void SettingsVersionsPanel::copyRow(const QString& row) {
    const auto id = _wholeIds.find(row);
    if (id == _wholeIds.end())
        return; // nothing was reported, and a dash is no id
    TumboBinding::SendToClipboard(id->second);
    // The signal goes out even when the same row is copied again.
    _copiedRow = row;
    emit copiedRowChanged();
}

void SettingsVersionsPanel::HandleRestoreRobotOptions(const ExternalInterface::RestoreRobotOptions& options) {
    // Only the flag changes here; it takes effect when OpenSupport next fills its pop-up.
    _restoreButtonIsActive = !options.robotsWithBackupData().empty();
}

void SettingsVersionsPanel::OpenSupport() {
    if (_supportInfoModalInstance)
        return;
    const auto fill = [this](SettingsSupportInfoModal* modal) {
        _supportInfoModalInstance = modal;
        modal->OnOpenRestoreTumboViewButtonTapped += {this, &SettingsVersionsPanel::OpenRestore};
        modal->HideRestoreButton(_restoreButtonIsActive);
    };
    UIManager::OpenModal<SettingsSupportInfoModal>(_supportInfoModalPrefab,
                                                   SettingsModal::SettingsSubModalPriorityData(), {this, fill});
}

void SettingsVersionsPanel::OpenErase() {
    _erase.Open(SettingsModal::SettingsSubModalPriorityData(), _secondsToConfirmEraseTumbo);
}

void SettingsVersionsPanel::OpenRestore() {
    // Checked here as well as in Open, since otherwise the support pop-up would be closed although
    // no new restore dialog follows.
    if (_restore.IsOpen())
        return;
    UIManager::CloseModal(_supportInfoModalInstance);
    // Raised slightly above the priority that the support pop-up was opened with.
    _restore.Open(ModalPriorityData::CreateSlightlyHigherData(SettingsModal::SettingsSubModalPriorityData()),
                  _secondsToConfirmRestoreTumbo);
}

} // namespace Quor::Tumbo
