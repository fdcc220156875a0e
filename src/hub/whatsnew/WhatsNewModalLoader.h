#pragma once

#include "hub/whatsnew/WhatsNewData.h"
#include "ui/manager/DialogRequests.h"

namespace Quor::Tumbo {

class BaseModal;
class BaseWhatsNewModal;

/// Opens the pop-up of one news entry: its template's bundle, the template, then the modal. It reports exactly once,
/// with the filled pop-up or with none, however the opening ends.
class WhatsNewModalLoader : public QObject {
public:
    using LoadedHandler = Callback<void(WhatsNewModalLoader*, BaseWhatsNewModal*)>;

    /// Behind any modal that matters more, over any that matters less.
    static const ModalPriorityData kPriority;

    WhatsNewModalLoader(AssetBundleAssetLink prefabData, WhatsNewEntry whatsNewData, LoadedHandler handler);

    void LoadWhatsNewModal();
    /// Reports no pop-up now; a pop-up that opens later all the same is closed at once.
    void CancelLoading();

    const AssetBundleAssetLink PrefabData;
    const WhatsNewEntry WhatsNewData;

private:
    void HandleBundleLoaded(bool success);
    void HandleTemplateLoaded(const Template& prefab);
    void HandleModalCreated(BaseModal* modal);
    void Report(BaseWhatsNewModal* modal);

    LoadedHandler _whatsNewModalLoadedHandler;
    bool _isCanceled = false;
};

} // namespace Quor::Tumbo
