/*
 * Fills a page of identifiers and offers a few app-wide debug switches. Start first shows what the
 * app knows by itself, then asks the engine for device data, and the reply overwrites the matching
 * labels when it comes. The overlay pointer is kept in a run-wide service instead of in the pane,
 * so a pane opened later can still find and remove an overlay that an earlier one made.
 */
#include "devtools/robotpanes/DebugDisplayPane.h"

#include "data/save/DataPersistenceManager.h"
#include "devtools/panes/PaneSupport.h"
#include "devtools/robotpanes/RobotStateTextField.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/localization/Localization.h"
#include "messages/reports/EngineReports.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/phone/Phone.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "platform/text/EnumNames.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {
namespace {

using ExternalInterface::DeviceDataMessage;

/// The bundle's flag that asks for the meta-data with the application info.
constexpr int kGetMetaData = 128;

struct Statics {
    // A QPointer turns null by itself when the item is destroyed elsewhere, so the toggle never
    // acts on a dangling overlay.
    QPointer<QQuickItem> robotStateTextFieldInstance;
};

Statics& Shared() {
    return Runtime::Service<Statics>();
}

} // namespace

QQuickItem* DebugDisplayPane::RobotStateTextFieldInstance() {
    return Shared().robotStateTextFieldInstance;
}

void DebugDisplayPane::Start() {
    PlainButton(_toggleDebugStringButton).OnClick({this, &DebugDisplayPane::HandleToggleDebugString});
    PlainToggle animString(_toggleDebugStringType);
    animString.OnChanged({this, [](bool value) { RobotStateTextField::UseAnimString(value); }});
    PlainToggle locDebug(_toggleShowLocDebug);
    locDebug.OnChanged({this, [](bool value) { Localization::SetShowDebugLocText(value); }});
    PlainButton(_buttonSetRandSeed).OnClick({this, &DebugDisplayPane::HandleSetRandSeed});

    // The handlers are already attached, so the current states are set without notifying;
    // otherwise opening the pane would write the settings back.
    locDebug.SetIsOnWithoutNotify(Localization::ShowDebugLocText());
    animString.SetIsOnWithoutNotify(RobotStateTextField::IsAnimString());

    const QSize resolution = PhoneScreen::Get().Size();
    const QString variants =
        AssetBundleManager::Instance() ? AssetBundleManager::Instance()->ActiveVariantsToString() : QString();
    // A screen of 1080 by 2340 gives "1080 x 2340", with the active variants on the second line;
    // that line is empty without an asset bundle manager.
    PlainLabel(_activeVariantText)
        .SetText(QString("%1 x %2\n%3").arg(resolution.width()).arg(resolution.height()).arg(variants));

    // Runs before the request below, so the build version from the meta-data is on show until the
    // engine's value replaces it.
    FillKnownDeviceDataInformation();

    if (auto* link = RobotEngineManager::Instance()) {
        link->AddCallback<DeviceDataMessage>({this, &DebugDisplayPane::HandleDeviceDataMessage});
        link->SendRequestDeviceData();
    }

    const PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    PlainLabel(_playerID).SetText(profile.PlayerId.value_or(QString()));
    PlainLabel(_robotID).SetText(profile.RobotPhysicalId.value_or(QString()));
}

void DebugDisplayPane::FillKnownDeviceDataInformation() {
    PlainLabel(_buildVersion).SetText(GetVersionName());
}

void DebugDisplayPane::HandleToggleDebugString() {
    QQuickItem* canvas = DebugOverlayCanvas();
    if (!canvas)
        return;
    QPointer<QQuickItem>& overlay = Shared().robotStateTextFieldInstance;
    if (overlay) {
        Destroy(overlay);
        // Cleared at once, so the next click creates a new overlay even if the old item is still
        // waiting to be deleted.
        overlay = nullptr;
    } else {
        overlay = Scene::Instantiate(Template(_robotStateTextFieldTemplate), canvas);
    }
}

void DebugDisplayPane::HandleSetRandSeed() {
    // Text that is no number leaves the generator alone. The cast wraps a negative seed: -1
    // becomes 4294967295.
    if (const auto seed = DebugPanes::ParseInt(PlainTextField(_inputRandSeed).Text()))
        Random::Seed(std::uint32_t(*seed));
}

void DebugDisplayPane::HandleDeviceDataMessage(const DeviceDataMessage& message) {
    const std::map<DeviceDataType, QQuickItem*> labels{{DeviceDataType::DeviceID, _deviceID},
                                                       {DeviceDataType::AppRunID, _appRunID},
                                                       {DeviceDataType::LastAppRunID, _lastAppRunID},
                                                       {DeviceDataType::BuildVersion, _buildVersion}};
    // The reply may hold types that have no label here; those are only logged.
    for (const auto& pair : message.dataList()) {
        if (const auto label = labels.find(pair.dataType()); label != labels.end())
            PlainLabel(label->second).SetText(QString::fromStdString(pair.dataValue()));
        else
            Lum::Debug("DebugDisplayPane.HandleDeviceDataMessage.UnhandledDataType", EnumName(pair.dataType()));
    }
}

QString DebugDisplayPane::GetVersionName() {
    try {
        const JavaObject activity = Phone::Instance().CurrentActivity();
        if (!activity)
            return "unknown";
        const auto packageManager = activity.Call<JavaObject>("getPackageManager");
        const auto packageName = activity.Call<QString>("getPackageName");
        const auto info = packageManager.Call<JavaObject>("getApplicationInfo", packageName, kGetMetaData);
        const auto metaData = info.Get<JavaObject>("metaData");
        // Android gives no meta-data bundle for an app that declares none, so this is an ordinary
        // case and not an exception.
        if (!metaData)
            return "unknown";
        const auto name = metaData.Call<QString>("getString", QString("lumVersionName"));
        return name.isEmpty() ? "unknown" : name;
    } catch (const JavaException&) {
        // A Java exception from any of the calls above ends here, so callers get a text to show in
        // every such case.
        return "unknown";
    }
}

} // namespace Quor::Tumbo
