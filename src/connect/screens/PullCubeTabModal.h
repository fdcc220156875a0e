#pragma once

#include "engine/assets/AssetBundleAssetLink.h"
#include "robot/model/RobotTypes.h"
#include "ui/dialogs/BaseModal.h"

#include <QQmlListProperty>

namespace Quor::Tumbo {

class LightCubeSprite;
enum class ObjectType : std::int32_t;

/// Asks a new player to switch the cubes on, and ticks them off one at a time. It closes by itself when all are there;
/// after a while the player may go on without them. Its lists have one entry for each cube, in the cubes' order.
class PullCubeTabModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* showCubeHelpButton MEMBER _showCubeHelpButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::AssetBundleAssetLink cubeHelpModalPrefab MEMBER _cubeHelpModalPrefab)
    /// Names of `ObjectType`.
    Q_PROPERTY(QStringList objectConnectedTypeList MEMBER _objectConnectedTypeList REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> objectConnectedSpriteContainers READ SpriteContainers)
    Q_PROPERTY(QQmlListProperty<QQuickItem> doneMarks READ DoneMarks)

protected:
    void Awake() override;
    void CleanUp() override;

private:
    struct NewObject {
        ObjectType type;
        int id;
        float time;
    };

    QQmlListProperty<QQuickItem> SpriteContainers() { return {this, &_objectConnectedSpriteContainers}; }
    QQmlListProperty<QQuickItem> DoneMarks() { return {this, &_doneMarks}; }

    void Update() override;
    void CreateCubeIcons();
    void CheckForNewObject(const LightCubeMap& cubes);
    void ProcessNewObject(const NewObject& found, const LightCubeMap& cubes);
    void OpenCubeHelp();

    TumboButton* _continueButton = nullptr;
    TumboButton* _showCubeHelpButton = nullptr;
    AssetBundleAssetLink _cubeHelpModalPrefab;
    QStringList _objectConnectedTypeList;
    QList<QQuickItem*> _objectConnectedSpriteContainers;
    QList<QQuickItem*> _doneMarks;

    QList<LightCubeSprite*> _objectConnectedSprites;
    QList<ObjectType> _objectConnectedList;
    /// Found, but not yet confirmed.
    std::optional<NewObject> _newlyConnectedObject;
    QPointer<BaseModal> _settingsCubeHelpDialogInstance;
    float _startTime = 0;
    bool _allObjectsConnected = false;
};

} // namespace Quor::Tumbo
