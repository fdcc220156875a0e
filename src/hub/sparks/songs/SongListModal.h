#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboImage;
class TumboSingsSongListCell;
class TumboText;

namespace ExternalInterface {
class SongsList;
}

/// The songs that the robot knows, then as many locked places as it has yet to learn.
class TumboSingsSongListModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    /// A `TumboSingsSongListCell`.
    Q_PROPERTY(QUrl songListCellPrefab MEMBER _songListCellPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* listContainerRect MEMBER _listContainerRect REQUIRED)
    /// Says what a tapped song is: one that the robot knows, or one that it is still to learn.
    Q_PROPERTY(Quor::Tumbo::TumboText* hintLabel MEMBER _hintLabel REQUIRED)

public:
    /// Asks the engine for the songs.
    void Initialize();

protected:
    void OnDialogDestroyed() override;

private:
    void HandleSongsListResponse(const ExternalInterface::SongsList& message);
    void AddCell(bool isLocked, const QString& title);
    void HandleCellTapped(const TumboSingsSongListCell& cell);

    QUrl _songListCellPrefab;
    QQuickItem* _listContainerRect = nullptr;
    TumboText* _hintLabel = nullptr;
};

/// One song of the list.
class TumboSingsSongListCell : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* songTitle MEMBER _songTitle REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* lockStatusIcon MEMBER _lockStatusIcon REQUIRED)
    Q_PROPERTY(bool isLocked READ IsLocked NOTIFY lockChanged)

public:
    /// An unlocked song without a title keeps the text that it had.
    void SetSongStatus(bool isLocked, const QString& songTitle);
    TumboText* SongTitle() const { return _songTitle; }
    bool IsLocked() const { return _isLocked; }

signals:
    void lockChanged();
    /// From the template, when the player taps the song.
    void tapped();

private:
    TumboText* _songTitle = nullptr;
    TumboImage* _lockStatusIcon = nullptr;
    bool _isLocked = true;
};

} // namespace Quor::Tumbo
