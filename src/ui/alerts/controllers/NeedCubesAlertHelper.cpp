/*
 * Builds and opens the alert for too few light cubes. `OpenNeedCubesAlert` raises the priority
 * once for the alert and hands the raised value to the button, which raises it again for the help
 * modal, so the help opens above the alert that led to it.
 */
#include "ui/alerts/controllers/NeedCubesAlertHelper.h"

#include "data/inventory/ItemDataConfig.h"
#include "ui/alerts/AlertModalLoader.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo::NeedCubesAlertHelper {

void OpenNeedCubesAlert(int currentCubes, int neededCubes, const QString& title,
                        const ModalPriorityData& basePriority) {
    const auto priority = ModalPriorityData::CreateSlightlyHigherData(basePriority);
    UIManager::OpenAlert(
        CreateNeedMoreCubesAlertData(CreateCubeHelpButtonData(priority), currentCubes, neededCubes, title), priority);
}

AlertModalButtonData CreateCubeHelpButtonData(const ModalPriorityData& basePriority) {
    // The priority is captured by value because the tap comes after this function has returned.
    // The template is looked up only at the tap.
    const auto openHelp = [priority = ModalPriorityData::CreateSlightlyHigherData(basePriority)] {
        UIManager::OpenModal(AlertModalLoader::Instance().CubeHelpModalTemplate(), priority);
    };
    return {.LumEventButtonName = "open_cube_help_modal_button",
            .LabelLocKey = "challengeDetails.needsMoreCubesModal.button",
            .ClickCallback = {UIManager::Instance(), openHelp}};
}

AlertModalData CreateNeedMoreCubesAlertData(const AlertModalButtonData& button, int currentCubes, int neededCubes,
                                            const QString& title) {
    // With 1 cube and 3 needed, 2 are missing. The caller has to make sure that there are fewer
    // cubes than needed, as the text would otherwise show zero or a negative number.
    const int missing = neededCubes - currentCubes;
    // Without cube data the item's name is left empty and the rest of the alert is still filled
    // in.
    const ItemData* cube = ItemDataConfig::GetCubeData();
    return {.LumEventAlertName = "game_needs_more_cubes_alert",
            .TitleLocKey = "challengeDetails.needsMoreCubesModal.title",
            .DescriptionLocKey = "challengeDetails.needsMoreCubesModal.description",
            .PrimaryButtonData = button,
            .ShowCloseButton = true,
            .DescLocArgs = {missing, cube ? cube->GetAmountName(missing) : QString(), title}};
}

} // namespace Quor::Tumbo::NeedCubesAlertHelper
