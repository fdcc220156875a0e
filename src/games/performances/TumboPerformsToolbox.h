#pragma once

#include "games/performances/TumboPerformsScreenState.h"

#include <map>

namespace Quor::Tumbo {

class ScrollRect;

/// The performance screen's toolbox: the talent catalogue read from its document, a scrolling grid of a button for
/// each talent, the rows it scrolls to, and the random talent that its random button draws.
class TumboPerformsToolbox : public TumboPerformsScreenState {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit TumboPerformsToolbox(QQuickItem* parent = nullptr);
    ~TumboPerformsToolbox() override;

    /// The screen's, `TumboPerformsUI`, which its buttons call.
    virtual void HandleToolboxButtonPressed(TalentType id) = 0;
    /// The playlist's, `TumboPerformsPlaylistRow`, which is read once the buttons exist.
    virtual void LoadPersitentPlaylist() = 0;

    void ScrollToBoxToRow(int row, float time = 0, float normalizedOffset = 0);
    /// The toolbox's vertical position that shows the row at the top, of so many.
    static float ScrollPositionOfRow(int row, int rows);
    int GetTalentIndexInToolbox(TalentType talentType) const;
    int GetTalentRowInToolbox(TalentType talentType) const;
    int ToolboxColumns() const;

    ScrollRect* ToolboxScrollRect() const { return _toolboxScrollRect; }
    TumboPerformsTalentButton* TalentButton(TalentType talent) const;
    const std::map<TalentType, QPointer<TumboPerformsTalentButton>>& TalentButtons() const {
        return _toolboxButtonInstances;
    }
    bool HasToolbox() const { return !_toolboxButtonInstances.empty(); }

protected:
    void LoadToolboxData(Callback<void(const std::vector<TalentDataPtr>&)> allLoadComplete);
    void BuildAllToolboxButtons(const std::vector<TalentDataPtr>& talents);
    TalentType DrawRandomTalent();

    QQuickItem* _toolboxTray = nullptr;
    ScrollRect* _toolboxScrollRect = nullptr;
    QQuickItem* _toolboxLayout = nullptr;
    QUrl _talentButtonPrefab;
    QUrl _toolboxDataFile;

    std::map<TalentType, QPointer<TumboPerformsTalentButton>> _toolboxButtonInstances;
    std::map<TalentType, TalentDataPtr> _loadedToolboxData;
    std::vector<TalentDataPtr> _loadedToolboxDataArray;
    TalentType _lastRandomTalent = TalentType::None;
    int _loadedIconCount = 0;
};

} // namespace Quor::Tumbo
