/*
 * Keeps the row's entries in _playlist, their copy in the profile, and the editing mode. An add
 * runs in steps: the button handler asks the tray to slide down, the tray calls
 * AddPayloadToPlaylist, and 0.15 seconds later RefreshPlaylistContents moves the entry to its
 * anchor. A tap on an entry plays it or, while editing, deletes it. An entry's position in
 * _playlist is its order in the row, while its own PlaylistIndex tells where it was last put; the
 * difference between the two decides what moves.
 */
#include "games/performances/TumboPerformsPlaylistRow.h"

#include "data/save/DataPersistenceManager.h"
#include "games/performances/TumboPerformsPlaylistItem.h"
#include "games/performances/TumboPerformsWalkthrough.h"
#include "platform/core/Lum.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "platform/text/LumUtil.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kCloseEditTimerId = "close_edit_timer";
/// An emptied playlist leaves editing once its last entry has gone out.
constexpr float kCloseEditDelay_sec = 0.5f;

} // namespace

TumboPerformsPlaylistRow::TumboPerformsPlaylistRow(QQuickItem* parent) : TumboPerformsPreviewTray(parent) {}

TumboPerformsPlaylistRow::~TumboPerformsPlaylistRow() = default;

// The stored playlist

void TumboPerformsPlaylistRow::SavePersistentPlaylist() const {
    DataPersistenceManager& save = DataPersistenceManager::Instance();
    std::vector<TumboPerformsPlaylistSerializedPayload>& stored = save.Profile().TumboPerformsPlaylist;
    // The profile's list is rebuilt from the row rather than patched, so an entry must already be
    // in or out of _playlist when this is called. Pointers whose entry is gone are skipped.
    stored.clear();
    for (const auto& entry : _playlist)
        if (entry)
            stored.push_back(entry->Payload()->SerializedPayload());
    save.Save();
}

void TumboPerformsPlaylistRow::LoadPersitentPlaylist() {
    const auto stored = DataPersistenceManager::Instance().Profile().TumboPerformsPlaylist;
    const std::size_t count = std::min<std::size_t>(stored.size(), kMaxPlaylistEntries);
    for (std::size_t i = 0; i < count; ++i) {
        // A stored talent without loaded toolbox data is passed over, so the toolbox data has to
        // be loaded before this runs. Entries are added with saving off, since they come from the
        // profile.
        const auto data = _loadedToolboxData.find(stored[i].Talent);
        if (data != _loadedToolboxData.end())
            AddPayloadToPlaylist(std::make_shared<TumboPerformsPlaylistPayload>(
                                     data->second, stored[i].Text.value_or(QString()), stored[i].Origin),
                                 false);
    }
}

// Adding, placing and deleting

void TumboPerformsPlaylistRow::HandleAddToPlaylistButtonPressed() {
    if (IsWalkthroughRunning() && !_walkthrough->HandleAddPressed())
        return;
    if (!_previewPayload || int(_playlist.size()) >= kMaxPlaylistEntries)
        return;
    // Stays set through the slide and is cleared by the delayed callback in AddPayloadToPlaylist;
    // until then the play and edit buttons are held back.
    _playlistItemIsBeingAdded = true;
    if (_addItemButtonInstance)
        _addItemButtonInstance->SetComponentEnabled(false);
    SetStatePreviewDisplay(StatePreviewDisplay::SlideDown);
}

void TumboPerformsPlaylistRow::AddPayloadToPlaylist(const PayloadPtr& payload, bool saveChange) {
    if (!payload || int(_playlist.size()) >= kMaxPlaylistEntries)
        return;
    if (_playlist.empty())
        LogPlaylist("created_playlist");
    const int count = int(_playlist.size()) + 1;
    LogPlaylist("add_to_playlist",
                EnumName(payload->Talent()) + "," + EnumName(payload->Origin()) + "," + QString::number(count));

    auto* entry = Scene::Instantiate<TumboPerformsPlaylistItem>(_playlistItemPrefab, _playlistParentAnchor);
    if (!entry)
        return;
    entry->Initialize(payload);
    // The handler looks the entry up by pointer at the moment of the tap, because deletions shift
    // the indices: after the first of three goes, the last is found at 1, not 2. An entry already
    // taken out of the list is not found, and its tap does nothing.
    const QPointer<TumboPerformsPlaylistItem> weak = entry;
    entry->PreviewButton()->Initialize({this,
                                        [this, weak] {
                                            const auto found = std::ranges::find(_playlist, weak);
                                            if (weak && found != _playlist.end())
                                                HandlePlaylistItemPressed(int(found - _playlist.begin()));
                                        }},
                                       "playlist_button_" + QString::number(count), kViewName);
    _playlist.push_back(entry);
    if (saveChange)
        SavePersistentPlaylist();
    PlaceEntry(entry);

    CalculateAddPlusButtonVisibility(false);
    // Gives the entry a moment at the preview icon before it drops. After a load each entry
    // schedules this, but the first callback finds them all in _playlist and places them, and the
    // later ones move nothing.
    Tween::Sequence(this).AppendInterval(0.15f).AppendCallback({this, [this] {
                                                                    _playlistItemIsBeingAdded = false;
                                                                    CalculatePlayEditButtonInteractiveState();
                                                                    RefreshPlaylistContents();
                                                                }});
    CalculatePlayEditButtonInteractiveState();
    _timer.Stop(kWiggleTimerId);
}

void TumboPerformsPlaylistRow::PlaceEntry(TumboPerformsPlaylistItem* entry) {
    // It drops out of the preview's icon, as large as that.
    const QPointF icon = MapLocalPoint({}, _talentPreviewIcon, _playlistParentAnchor);
    SetLocalPosition(entry, icon - QPointF(0, _talentPreviewIcon->height() / 2));
    // An entry 150 wide gets scale 2 and so matches the icon's 300; a width of zero, which cannot
    // be divided by, gets 1.
    const qreal scale = entry->width() > 0 ? kPreviewIconWidth / entry->width() : 1;
    SetLocalScale(entry, {scale, scale});
}

void TumboPerformsPlaylistRow::RefreshPlaylistContents() {
    for (std::size_t i = 0; i < _playlist.size(); ++i) {
        TumboPerformsPlaylistItem* entry = _playlist[i];
        if (!entry || int(i) >= _playListAnchors.size())
            continue;
        const QPointF target = MapLocalPoint({}, _playListAnchors[int(i)], _playlistParentAnchor);
        // -1 marks an entry that has never been placed, which drops in from the preview with a
        // small overshoot. One whose index has changed wobbles and slides over, and one already in
        // its place is left alone.
        if (entry->PlaylistIndex() == -1) {
            Tween::LocalMove(entry, target, 0.3f)
                .SetEase(Ease::OutBack)
                .OnComplete({this, [this] { CalculateAddPlusButtonVisibility(true); }});
        } else if (entry->PlaylistIndex() != int(i)) {
            const float delay = float(i) * 0.06f;
            Tween::Sequence(entry)
                .Append(Tween::Rotate(entry, -5, 0.09f))
                .Append(Tween::Rotate(entry, 0, 0.09f))
                .SetDelay(delay);
            Tween::LocalMove(entry, target, 0.18f).SetEase(Ease::InOutQuad).SetDelay(delay);
        }
        // Recorded when the move starts, not when it ends, so another refresh in the meantime does
        // not start it again.
        entry->SetPlaylistIndex(int(i));
    }
}

void TumboPerformsPlaylistRow::HandlePlaylistItemPressed(int index) {
    if (IsWalkthroughRunning() || _statePlay == StatePlay::PlaylistAll || index < 0 || index >= int(_playlist.size()) ||
        !_playlist[std::size_t(index)] || _playlist[std::size_t(index)]->PlaylistIndex() == -1)
        return;
    if (_stateEdit == StateEdit::Off)
        PlayPlaylistIndex(index);
    else
        DeletePlaylistIndex(index, true, true);
}

void TumboPerformsPlaylistRow::PlayPlaylistIndex(int index) {
    TumboPerformsPlaylistItem* entry = _playlist.at(std::size_t(index));
    const PayloadPtr payload = entry->Payload();
    // A tap while a single talent plays stops it. If that is the tapped talent, nothing more
    // happens; a different one goes on to start.
    if (_statePlay == StatePlay::PlayOne) {
        SetStatePlay(StatePlay::None);
        if (_previewPayload && _previewPayload->Talent() == payload->Talent())
            return;
    }
    SetCurrentHighlight(nullptr, entry);
    // Say needs its sentence, which SetPreviewTalent would replace with an empty text.
    if (payload->Data()->Category == TalentCategory::Say)
        SetPreviewSayText(payload->Text(), PayloadOrigin::Playlist);
    else
        SetPreviewTalent(payload->Talent(), PayloadOrigin::Playlist);
}

void TumboPerformsPlaylistRow::DeletePlaylistIndex(int index, bool logDASevents, bool saveChange) {
    if (index < 0 || index >= int(_playlist.size()))
        return;
    TumboPerformsPlaylistItem* entry = _playlist[std::size_t(index)];
    if (logDASevents && entry)
        LogPlaylist("remove_from_playlist", EnumName(entry->Payload()->Talent()) + "," +
                                                EnumName(entry->Payload()->Origin()) + "," +
                                                QString::number(_playlist.size() - 1));
    if (entry) {
        if (_currentHighlightPlaylist == entry)
            _currentHighlightPlaylist = nullptr;
        entry->SetStateDisplay(TumboPerformsPlaylistItem::StateDisplay::Out);
    }
    // Leaves the list at once, while the entry itself is still shrinking, so the save and the
    // refresh that follow see only what remains and the others close the gap.
    _playlist.erase(_playlist.begin() + index);
    if (saveChange)
        SavePersistentPlaylist();
    RefreshPlaylistContents();
    if (!_playlist.empty())
        return;
    if (logDASevents)
        LogPlaylist("cleared_playlist");
    _previewPayload.reset();
    _timer.Start(kCloseEditDelay_sec,
                 {this,
                  [this] {
                      SetStateEdit(StateEdit::Off);
                      SetStatePreviewDisplay(StatePreviewDisplay::Disabled);
                  }},
                 kCloseEditTimerId);
}

// Each name brings its own comma, so two talents A and B give ",A,B" and an empty playlist gives
// an empty string.
QString TumboPerformsPlaylistRow::PlaylistTalentNames() const {
    QString names;
    for (const auto& entry : _playlist)
        if (entry)
            names += "," + EnumName(entry->Payload()->Talent());
    return names;
}

void TumboPerformsPlaylistRow::LogPlaylist(const QString& value, const QString& extra) const {
    Lum::Event("tumboperforms.playlist", value, extra.isEmpty() ? LumData() : LumUtil::FormatExtraData(extra));
}

// Editing

void TumboPerformsPlaylistRow::HandleEditButtonPressed() {
    if (_stateEdit == StateEdit::Editing)
        SetStateEdit(StateEdit::Off);
    else if (!_playlist.empty())
        SetStateEdit(StateEdit::Editing);
}

void TumboPerformsPlaylistRow::HandleEditDimmerPressed() {
    if (_stateEdit == StateEdit::Editing)
        SetStateEdit(StateEdit::Off);
}

void TumboPerformsPlaylistRow::SetStateEdit(StateEdit state) {
    if (state == _stateEdit)
        return;
    _stateEdit = state;
    emit stateEditChanged();
    CalculatePlayEditButtonInteractiveState();
    // The closing fade ends by hiding the dimmer, so it must not run on once editing has started
    // again.
    Tween::KillAll(_editDimmer);
    const bool editing = state == StateEdit::Editing;
    for (const auto& entry : _playlist)
        if (entry)
            entry->SetStateDeleteIcon(editing ? TumboPerformsPlaylistItem::StateDeleteIcon::Visible
                                              : TumboPerformsPlaylistItem::StateDeleteIcon::Hidden);
    if (editing) {
        _editDimmer->setVisible(true);
        Tween::Fade(_editDimmer, _dimmerInitAlpha, 0.25f);
        CalculateAddPlusButtonVisibility(false);
        return;
    }
    // Editing can be ended by a press before the close timer fires; its callback would otherwise
    // still disable the preview later.
    _timer.Stop(kCloseEditTimerId);
    Tween::Fade(_editDimmer, 0, 0.25f).OnComplete({this, [this] { _editDimmer->setVisible(false); }});
    CalculateAddPlusButtonVisibility(true);
}

} // namespace Quor::Tumbo
