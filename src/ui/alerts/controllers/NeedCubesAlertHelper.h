#pragma once

#include "ui/alerts/AlertModalData.h"
#include "ui/dialogs/ModalPriorityData.h"

/// The alert that asks for more cubes. Its button leads to the help on setting them up.
namespace Quor::Tumbo::NeedCubesAlertHelper {

/// Opens it just above the given priority. The title is the challenge's, localized.
void OpenNeedCubesAlert(int currentCubes, int neededCubes, const QString& title, const ModalPriorityData& basePriority);

/// The help opens just above the given priority.
AlertModalButtonData CreateCubeHelpButtonData(const ModalPriorityData& basePriority);
AlertModalData CreateNeedMoreCubesAlertData(const AlertModalButtonData& button, int currentCubes, int neededCubes,
                                            const QString& title);

} // namespace Quor::Tumbo::NeedCubesAlertHelper
