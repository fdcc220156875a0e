/*
 * Sends firmware updates to the engine and prints the progress and result messages that come back.
 * The buttons, the drop-down and the two message callbacks are wired in one step; the drop-down is
 * filled in another, from the version folders among the resources. The position in the drop-down
 * is the only tie between an option and its version number, so both lists must grow together.
 */
#include "devtools/gamepanes/FirmwarePane.h"

#include "devtools/panes/PaneSupport.h"
#include "engine/assets/PlatformUtil.h"
#include "messages/reports/StorageReports.h"
#include "messages/shared/EngineEnums.h"
#include "platform/text/EnumNames.h"
#include "robot/RobotEngineManager.h"

#include <QDir>
#include <QRegularExpression>

namespace Quor::Tumbo {

using namespace ExternalInterface;

QString FirmwarePane::GetFirmwareDir() {
    return PlatformUtil::GetResourcesFolder() + "/config/engine";
}

void FirmwarePane::Awake() {
    PlainButton(_upgradeButton)
        .Initialize({this,
                     [] {
                         // The link is looked up at the click, and without one the click does
                         // nothing.
                         if (auto* link = RobotEngineManager::Instance())
                             link->UpdateFirmware(FirmwareType::Current, 0);
                     }},
                    "debug_upgrade_firmware_button", "debug_firmware_view");
    PlainButton(_prepareButton)
        .Initialize({this,
                     [] {
                         if (auto* link = RobotEngineManager::Instance())
                             link->TurnOffReactionaryBehavior();
                     }},
                    "debug_disable_reactionary_behavior_button", "debug_disable_reactionary_behavior_view");
    PlainDropdown(_firmwareDropdown).OnValueChanged({this, &FirmwarePane::HandleDropdownChanged});
    // Without a link at this point, the pane never subscribes and its output text stays as it is.
    if (auto* link = RobotEngineManager::Instance()) {
        link->AddCallback<FirmwareUpdateProgress>({this, &FirmwarePane::HandleProgress});
        link->AddCallback<FirmwareUpdateComplete>({this, &FirmwarePane::HandleComplete});
    }
}

void FirmwarePane::Start() {
    QStringList options{_kFWSelectMessage};
    // The 0 stands beside the prompt. Folders "firmware_1500" and "firmware_old" give the options
    // prompt and "1500", and the versions 0 and 1500.
    _firmwareVersions = {0};
    static const QRegularExpression kPrefix(".*firmware_");
    const QStringList folders =
        QDir(GetFirmwareDir()).entryList({"firmware_*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& folder : folders) {
        // The greedy pattern strips the whole path up to the last "firmware_", which leaves only
        // what follows it in the folder name.
        const QString suffix = QString(GetFirmwareDir() + "/" + folder).remove(kPrefix);
        bool isNumber = false;
        // The conversion fails for an empty suffix, for one with other characters such as "12a",
        // and for a number too large for 32 bits.
        const std::uint32_t version = suffix.toUInt(&isNumber);
        // A folder that names no version is no firmware; the others are still offered.
        if (!isNumber)
            continue;
        options.push_back(suffix);
        _firmwareVersions.push_back(version);
    }
    PlainDropdown dropdown(_firmwareDropdown);
    dropdown.SetOptions(options);
    // Selects the prompt, which the change handler ignores, so filling the list does not start an
    // update.
    dropdown.SetValue(0);
}

void FirmwarePane::HandleDropdownChanged(int index) {
    PlainDropdown dropdown(_firmwareDropdown);
    auto* link = RobotEngineManager::Instance();
    // The prompt is recognised by its caption and not by index 0. An update also needs both a link
    // and a robot.
    if (dropdown.Caption() == _kFWSelectMessage || !link || !DebugPanes::Robot())
        return;
    // The signed index is checked for being negative before the cast, which would turn -1 into a
    // huge position.
    if (index >= 0 && std::size_t(index) < _firmwareVersions.size())
        link->UpdateFirmware(FirmwareType::Old, int(_firmwareVersions[std::size_t(index)]));
}

void FirmwarePane::HandleProgress(const FirmwareUpdateProgress& message) {
    PlainLabel(_outputText)
        .SetText("InProgress: Stage: " + EnumName(message.stage()) + ":" + EnumName(message.subStage()) + " " +
                 QString::number(message.percentComplete()) + "%\nFwSig = " + QString::fromStdString(message.fwSig()));
}

void FirmwarePane::HandleComplete(const FirmwareUpdateComplete& message) {
    PlainLabel(_outputText)
        .SetText("Complete: Result: " + EnumName(message.result()) +
                 "\nFwSig = " + QString::fromStdString(message.fwSig()));
}

} // namespace Quor::Tumbo
