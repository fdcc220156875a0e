/*
 * Runs the opening of one pop-up as a chain of callbacks: the bundle, then the template, then the
 * modal, which is filled with the entry and handed over. A stage that fails ends the chain through
 * Report. CancelLoading reports at once and sets a flag, which the later stages check when their
 * results still come in.
 */
#include "hub/whatsnew/WhatsNewModalLoader.h"

#include "hub/whatsnew/BaseWhatsNewModal.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/core/Lum.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

using Self = WhatsNewModalLoader;

const ModalPriorityData WhatsNewModalLoader::kPriority{ModalPriorityLayer::Low, 0, LowPriorityModalAction::Queue,
                                                       HighPriorityModalAction::Stack};

WhatsNewModalLoader::WhatsNewModalLoader(AssetBundleAssetLink prefabData, WhatsNewEntry whatsNewData,
                                         LoadedHandler handler)
    : PrefabData(std::move(prefabData)), WhatsNewData(std::move(whatsNewData)),
      _whatsNewModalLoadedHandler(std::move(handler)) {}

void WhatsNewModalLoader::LoadWhatsNewModal() {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    // This path calls the handler before LoadWhatsNewModal returns, so the owner must have stored
    // the loader before starting it.
    if (!PrefabData || _isCanceled || !bundles) {
        WhatsNewModalManager::Log("No template to load, or the loading was cancelled");
        return Report(nullptr);
    }
    bundles->LoadAssetBundleAsync(PrefabData.AssetBundle(), {this, &Self::HandleBundleLoaded});
}

void WhatsNewModalLoader::CancelLoading() {
    _isCanceled = true;
    Report(nullptr);
}

void WhatsNewModalLoader::HandleBundleLoaded(bool success) {
    if (!success) {
        Lum::Error("WhatsNewModalLoader.LoadWhatsNewModal", "Failed to load asset bundle " + PrefabData.AssetBundle());
        return Report(nullptr);
    }
    // A cancelled loader stops silently here, because CancelLoading has already reported.
    if (!_isCanceled)
        PrefabData.LoadAssetData<Template>({this, &Self::HandleTemplateLoaded});
}

void WhatsNewModalLoader::HandleTemplateLoaded(const Template& prefab) {
    if (!prefab || _isCanceled) {
        WhatsNewModalManager::Log("The template " + PrefabData.ToString() +
                                  " is missing, or the loading was cancelled");
        return Report(nullptr);
    }
    ModalOptions options;
    // A request can end without a modal being created. These callbacks report that too; otherwise
    // the loader would stay in the manager's list and CanShowWhatsNewModal would keep refusing.
    options.creationCancelledCallback = {this, [this] { Report(nullptr); }};
    options.ignoredCallback = {this, [this] { Report(nullptr); }};
    UIManager::OpenModal<BaseModal>(prefab, kPriority, {this, &Self::HandleModalCreated}, std::move(options));
}

void WhatsNewModalLoader::HandleModalCreated(BaseModal* modal) {
    auto* whatsNew = qobject_cast<BaseWhatsNewModal*>(modal);
    if (!whatsNew || _isCanceled) {
        WhatsNewModalManager::Log("The opened modal is not a news pop-up, or the loading was cancelled");
        UIManager::CloseModal(modal);
        return Report(nullptr);
    }
    // Filled before the report, so the handler receives a pop-up that already has its entry.
    whatsNew->InitializeWhatsNewModal(WhatsNewData);
    Report(whatsNew);
}

// Taking the handler out leaves an empty one behind, so a late stage that reports after a cancel
// does not reach the manager a second time.
void WhatsNewModalLoader::Report(BaseWhatsNewModal* modal) {
    // The handler may end this loader, so nothing of it is touched afterwards.
    const LoadedHandler handler = std::exchange(_whatsNewModalLoadedHandler, {});
    handler(this, modal);
}

} // namespace Quor::Tumbo
