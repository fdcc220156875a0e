/*
 * Turns asset names read from JSON into alert and modal templates. `Describe` fills in the names,
 * `SetInstance` puts the filled loader in place, and each getter then looks its name up in the
 * basic UI bundle at the moment of the call.
 */
#include "ui/alerts/AlertModalLoader.h"

#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/AssetBundleNames.h"
#include "platform/core/Runtime.h"
#include "ui/alerts/AlertModalData.h"

namespace Quor::Tumbo {

const AlertModalLoader& AlertModalLoader::Instance() {
    return Runtime::Service<AlertModalLoader>();
}

void AlertModalLoader::SetInstance(std::shared_ptr<AlertModalLoader> loader) {
    // A null loader is ignored, so the one in use stays.
    if (loader)
        Runtime::Install(std::move(loader));
}

Template AlertModalLoader::TemplateFor(const AlertModalData& data) const {
    // The icon decides first: an alert with an icon but no description still gets the icon
    // template, not the one without text.
    if (!data.AlertIcon.isEmpty())
        return IconAlertModalTemplate();
    return data.DescriptionLocKey.isEmpty() ? NoTextAlertModalTemplate() : AlertModalTemplate();
}

Template AlertModalLoader::Find(const QString& assetName) {
    const AssetBundleManager* bundles = AssetBundleManager::Instance();
    // Without a bundle manager the result is an empty template.
    return bundles ? bundles->LoadAsset(EnumName(AssetBundleNames::basic_ui_prefabs), assetName) : Template();
}

void AlertModalLoader::Describe(JsonFields& f) {
    f("_AlertModalTemplate", _alertModalTemplate);
    f("_NoTextAlertModalTemplate", _noTextAlertModalTemplate);
    f("_IconAlertModalTemplate", _iconAlertModalTemplate);
    f("_ScrollingTextModalTemplate", _scrollingTextModalTemplate);
    f("_LongPressConfirmationModalTemplate", _longPressConfirmationModalTemplate);
    f("_CubeHelpModalTemplate", _cubeHelpModalTemplate);
    f("_ConnectToCubeModalTemplate", _connectToCubeModalTemplate);
}

} // namespace Quor::Tumbo
