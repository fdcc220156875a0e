#pragma once

#include "games/performances/TumboPerformsPreviewTray.h"

namespace Quor::Tumbo {

/// The performance screen's playlist: up to six entries in a row, kept in the profile after every change, added from
/// the preview tray, played one by one when tapped, and deleted while the row is edited under its dimmer.
class TumboPerformsPlaylistRow : public TumboPerformsPreviewTray {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit TumboPerformsPlaylistRow(QQuickItem* parent = nullptr);
    ~TumboPerformsPlaylistRow() override;

    void HandleAddToPlaylistButtonPressed();
    void HandlePlaylistItemPressed(int index);
    void HandleEditButtonPressed();
    void HandleEditDimmerPressed();
    void SetStateEdit(StateEdit state);

    void AddPayloadToPlaylist(const PayloadPtr& payload, bool saveChange) override;
    void DeletePlaylistIndex(int index, bool logDASevents, bool saveChange);
    void PlayPlaylistIndex(int index);
    void RefreshPlaylistContents();
    void SavePersistentPlaylist() const;
    void LoadPersitentPlaylist() override;

protected:
    void PlaceEntry(TumboPerformsPlaylistItem* entry);
    QString PlaylistTalentNames() const;
    void LogPlaylist(const QString& value, const QString& extra = {}) const;

    QQuickItem* _editDimmer = nullptr;
    TumboButton* _dimmerButton = nullptr;
    QUrl _playlistItemPrefab;
    QQuickItem* _playlistParentAnchor = nullptr;
};

} // namespace Quor::Tumbo
