/*
 * Fills a modal with one cell for each song and explains a tapped song in a hint label. Initialize
 * asks the engine for the songs, and HandleSongsListResponse turns the reply into cells. Each cell
 * keeps its own locked state and title, which HandleCellTapped reads back to choose the hint.
 */
#include "hub/sparks/songs/SongListModal.h"

#include "engine/link/EngineLink.h"
#include "hub/sparks/songs/SongLocMap.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ProgressReports.h"
#include "platform/core/Lum.h"
#include "ui/images/TumboImage.h"
#include "ui/manager/UIManager.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

void TumboSingsSongListModal::Initialize() {
    EngineLink* link = EngineLink::Find();
    // The handler is registered before the request goes out, so the reply finds it in place.
    link->AddCallback<SongsList>({this, &TumboSingsSongListModal::HandleSongsListResponse});
    link->Send(GetSongsList{});
}

void TumboSingsSongListModal::OnDialogDestroyed() {
    EngineLink::Instance().RemoveCallbacks(this);
}

void TumboSingsSongListModal::HandleSongsListResponse(const SongsList& message) {
    // Locked songs are only counted in the loop and get their cells after it. A reply of unlocked,
    // locked, unlocked thus gives two titled cells and then one locked cell.
    int lockedCount = 0;
    for (const SongUnlockStatus& status : message.songUnlockStatuses()) {
        if (!status.unlocked()) {
            ++lockedCount;
            continue;
        }
        // Only unlocked songs get this far, so a locked song's id is never parsed. An id that
        // names no UnlockId is logged and gets no cell.
        const std::optional<UnlockId> song = ParseEnum<UnlockId>(QString::fromStdString(status.songUnlockId()));
        if (!song) {
            Lum::Error("TumboSingsSongListModal.HandleSongsListResponse.SongUnlockStatusInvalid",
                       "Tried to parse a SongUnlockStatus that wasn't a valid UnlockId!");
            continue;
        }
        AddCell(false, SongLocMap::GetTitleForSong(*song));
    }
    for (int i = 0; i < lockedCount; ++i)
        AddCell(true, {});
}

void TumboSingsSongListModal::AddCell(bool isLocked, const QString& title) {
    auto* cell = UIManager::CreateUIElement<TumboSingsSongListCell>(_songListCellPrefab, _listContainerRect);
    if (!cell)
        return;
    cell->SetSongStatus(isLocked, title);
    connect(cell, &TumboSingsSongListCell::tapped, this, [this, cell] { HandleCellTapped(*cell); });
}

// The robot picks the song that it sings, so a tap tells what the song is rather than playing it.
void TumboSingsSongListModal::HandleCellTapped(const TumboSingsSongListCell& cell) {
    if (cell.IsLocked()) {
        _hintLabel->SetKey("unlockable.TumboSings.SongList.Locked");
        return;
    }
    _hintLabel->SetFormattingArgs({cell.SongTitle()->DisplayText()});
    _hintLabel->SetKey("unlockable.TumboSings.SongList.Known");
}

void TumboSingsSongListCell::SetSongStatus(bool isLocked, const QString& songTitle) {
    const QString state = isLocked ? "Locked" : "Unlocked";
    _songTitle->SetLinkedComponentId("TumboSings_SongTitle_" + state);
    _lockStatusIcon->SetLinkedComponentId("TumboSings_SongIcon_" + state);
    if (!isLocked && songTitle.isEmpty())
        Lum::Warn("TumboSingsSongListCell", "Tried to unlock a SongListCell without a song title!");
    else if (!isLocked)
        _songTitle->SetPlainText(songTitle);
    // The exchange stores the new state and compares the old one with it. A cell starts out
    // locked, so locking a new one emits nothing.
    if (std::exchange(_isLocked, isLocked) != isLocked)
        emit lockChanged();
    // Both elements were given component ids for the new state above, and are refreshed once those
    // are in place.
    _songTitle->UpdateSkinnableElements();
    _lockStatusIcon->UpdateSkinnableElements();
}

} // namespace Quor::Tumbo
