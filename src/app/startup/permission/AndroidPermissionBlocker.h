#pragma once

#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/buttons/TumboButtonLegacy.h")
Q_MOC_INCLUDE("ui/text/QuorTextLegacy.h")

namespace Quor::Tumbo {

class QuorButtonLegacy;
class QuorTextLegacy;
class StartupManager;

/// The screen that asks for the storage permission: through the system's dialog, or by leading to the settings. It
/// destroys itself when the permission is granted.
class AndroidPermissionBlocker : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* latinInstructionLabel MEMBER _latinInstructionLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* latinButtonLabel MEMBER _latinButtonLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* japaneseInstructionLabel MEMBER _japaneseInstructionLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* japaneseButtonLabel MEMBER _japaneseButtonLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorButtonLegacy* button MEMBER _button REQUIRED)

public:
    /// The permission that this phone needs, decided once in a run.
    static QString kPermission();
    static int GetSdkVersion();
    /// Newer phones have no dialog for storage, only the all-files-access switch in their settings.
    static bool UsesAllFilesAccess();
    static bool HasPermission();
    /// Whether the system would explain the request. It then is the settings that the screen leads to.
    static bool CanAskForPermission();
    /// A failure counts as no.
    static bool HasManageExternalStoragePermission();

    /// Right after it has been made: chooses the labels and what to offer.
    void SetStartupManager(StartupManager* startup);
    void InitUI(bool promptSettings);
    /// The Java side's answer to a request: "true" or "false" in any case. Throws on another text.
    Q_INVOKABLE void OnPermissionResults(const QString& resultString);

private:
    void Update() override;

    void Offer(const QString& instructionKey, const QString& buttonKey, Callback<void()> action);
    void OpenAllFilesAccessSettings();
    void OpenAppSettings();
    void RequestPermission();

    QuorTextLegacy* _latinInstructionLabel = nullptr;
    QuorTextLegacy* _latinButtonLabel = nullptr;
    QuorTextLegacy* _japaneseInstructionLabel = nullptr;
    QuorTextLegacy* _japaneseButtonLabel = nullptr;
    QuorTextLegacy* _instructionLabel = nullptr;
    QuorTextLegacy* _buttonLabel = nullptr;
    QuorButtonLegacy* _button = nullptr;
    QPointer<StartupManager> _startupManager;
};

} // namespace Quor::Tumbo
