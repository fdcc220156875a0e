/*
 * Sets up the two buttons of a block project's news and, when the player accepts, leaves the
 * project's id as a deep link before closing.
 */
#include "hub/whatsnew/BlockyardWhatsNewModal.h"

#include "data/unlocks/UnlockablesManager.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/text/Guid.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using Self = BlockyardWhatsNewModal;

// The lookup may give null, and so may the manager itself; either counts as not supported, which
// keeps the button hidden.
bool IsBlockyardSupported() {
    const UnlockablesManager* unlocks = UnlockablesManager::Instance();
    const UnlockableInfoPtr info = unlocks ? unlocks->GetUnlockableInfo(UnlockId::BlockyardGame, false) : nullptr;
    return info && UnlockablesManager::IsOSSupported(*info);
}

} // namespace

void BlockyardWhatsNewModal::InitializeWhatsNewModal(const WhatsNewEntry& data) {
    // Goes first because the base class also writes _lumEventExtraData, which is given a longer
    // value below.
    ImageBaseWhatsNewModal::InitializeWhatsNewModal(data);
    const auto blockyard = DataAs<BlockyardWhatsNewData>(data, "BlockyardWhatsNewModal");
    if (!blockyard) {
        _blockyardButton->setVisible(false);
        return;
    }
    const bool showsButton = blockyard->BlockyardData.ShowButton;
    // The flag is the entry's wish, not what is on screen: where the game is not supported the
    // button is hidden, yet the text still ends in ",1".
    _lumEventExtraData = blockyard->LumEventFeatureID + "," + (showsButton ? "1" : "0");
    const QString viewName = LumEventDialogName() + "," + _lumEventExtraData;
    _okayButton->Initialize({this, &Self::HandleOkayButtonPressed}, "ignore_button", viewName);
    _blockyardButton->setVisible(showsButton && IsBlockyardSupported());
    _blockyardButton->Initialize({this, &Self::HandleBlockyardButtonPressed}, "blockyard_link_button", viewName);
    _blockyardProject = blockyard->BlockyardData.ProjectGuid;
}

// A link left by another screen counts more than the news.
void BlockyardWhatsNewModal::HandleBlockyardButtonPressed() {
    if (!WhatsNewModalManager::HasDeepLink())
        WhatsNewModalManager::SetDeepLink(GuidText(_blockyardProject));
    // The link is already stored when the listeners of OnMainButtonPressed run, and the modal is
    // still open.
    RaiseMainButtonPressed();
    UIManager::CloseModal(this);
}

} // namespace Quor::Tumbo
