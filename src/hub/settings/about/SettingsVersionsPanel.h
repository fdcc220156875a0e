#pragma once

#include "hub/settings/TabPanel.h"
#include "hub/settings/about/RobotDataRewrite.h"
#include "messages/shared/RobotEnums.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class BaseModal;
class TumboButton;
class TumboText;

namespace ExternalInterface {
class DeviceDataMessage;
class RestoreRobotOptions;
} // namespace ExternalInterface

/// Says which app, phone and robot these are, and leads to support and to erasing or restoring the robot. Each label's
/// key takes one argument.
class SettingsVersionsPanel : public TabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* appVersionLabel MEMBER _appVersionLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* deviceIDLabel MEMBER _deviceIDLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* appRunLabel MEMBER _appRunLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* tumboVersionLabel MEMBER _tumboVersionLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* serialNumberLabel MEMBER _serialNumberLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* tumboColorLabel MEMBER _tumboColorLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* bodyHWVersionLabel MEMBER _bodyHWVersionLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* supportButton MEMBER _supportButton REQUIRED)
    Q_PROPERTY(QUrl supportInfoModalPrefab MEMBER _supportInfoModalPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* eraseTumboButton MEMBER _eraseTumboButton)
    Q_PROPERTY(float secondsToConfirmEraseTumbo MEMBER _secondsToConfirmEraseTumbo)
    Q_PROPERTY(float secondsToConfirmRestoreTumbo MEMBER _secondsToConfirmRestoreTumbo)
    /// The row whose whole value was copied last, for the word that says so: "deviceId", "appRun" or empty.
    Q_PROPERTY(QString copiedRow READ CopiedRow NOTIFY copiedRowChanged)

public:
    static QString ShortenData(const QString& data);
    /// The same, with an ellipsis when something was cut off.
    static QString ShownData(const QString& data);
    /// "1.5a (5)".
    static QString BodyHWVersionToString(int bodyHWVersion);
    static QString BodyColorToString(BodyColor color);

    QString CopiedRow() const { return _copiedRow; }
    /// Puts the whole id of that row on the clipboard, for a parent to give to support.
    Q_INVOKABLE void copyRow(const QString& row);

signals:
    void copiedRowChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowRobot(const IRobot& robot);
    void HandleDeviceDataMessage(const ExternalInterface::DeviceDataMessage& message);
    void HandleRestoreRobotOptions(const ExternalInterface::RestoreRobotOptions& options);
    void OpenSupport();
    void OpenErase();
    void OpenRestore();

    std::map<QString, QString> _wholeIds;
    QString _copiedRow;
    TumboText* _appVersionLabel = nullptr;
    TumboText* _deviceIDLabel = nullptr;
    TumboText* _appRunLabel = nullptr;
    TumboText* _tumboVersionLabel = nullptr;
    TumboText* _serialNumberLabel = nullptr;
    TumboText* _tumboColorLabel = nullptr;
    TumboText* _bodyHWVersionLabel = nullptr;
    TumboButton* _supportButton = nullptr;
    QUrl _supportInfoModalPrefab;
    TumboButton* _eraseTumboButton = nullptr;
    float _secondsToConfirmEraseTumbo = 5;
    float _secondsToConfirmRestoreTumbo = 5;

    QPointer<BaseModal> _supportInfoModalInstance;
    bool _restoreButtonIsActive = true;
    RobotDataRewrite _erase{RobotDataRewrite::Kind::Erase};
    RobotDataRewrite _restore{RobotDataRewrite::Kind::Restore};
};

} // namespace Quor::Tumbo
