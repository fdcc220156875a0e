/*
 * Shows the console entries as one panel per category, with a line per entry. A new entry or an
 * edited filter marks the shared console data as needing an update, and the per-frame check then
 * rebuilds. A rebuild reuses the panels and lines that exist, makes missing ones within a height
 * budget, and clears the mark only once no line was put off for lack of room.
 */
#include "devtools/console/DebugConsolePane.h"

#include "devtools/console/ConsoleVarLine.h"
#include "engine/link/EngineLink.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {
namespace {

// Held by the runtime's services and not by the pane, so a newly opened pane starts with the last
// search.
struct Filter {
    QString text;
};

DebugConsoleData& Data() {
    return DebugConsoleData::Instance();
}

} // namespace

QString& DebugConsolePane::SearchFilterText() {
    return Runtime::Service<Filter>().text;
}

void DebugConsolePane::Start() {
    _categoryPanels.clear();
    Data().StatusTextChanged += {this, &DebugConsolePane::SetStatusText};
    Data().SetNeedsUIUpdate(true);
    if (EngineLink* link = EngineLink::Find())
        link->InitDebugConsole();
    // The text is restored before the handler is attached, so restoring it does not count as an
    // edit.
    const PlainTextField filter(_searchFilterField);
    filter.SetText(SearchFilterText());
    filter.OnChanged({this, &DebugConsolePane::HandleFilterUpdate});
}

void DebugConsolePane::HandleFilterUpdate(const QString& text) {
    SearchFilterText() = text;
    Data().SetNeedsUIUpdate(true);
}

void DebugConsolePane::Update() {
    if (Data().NeedsUIUpdate())
        Rebuild();
}

void DebugConsolePane::Rebuild() {
    const QString filter = PlainTextField(_searchFilterField).Text().toLower();
    // At least 1, so that a pane without a height still makes a line per frame and the rebuild
    // moves on.
    _roomForNewLines = std::max(height(), 1.0);
    _isEveryLineMade = true;
    for (const QString& category : Data().GetSortedCategories()) {
        QPointer<ConsoleCategoryPanel>& panel = _categoryPanels[category];
        // The panel is null on the category's first pass, or when it was destroyed since.
        if (!panel)
            panel = Scene::Instantiate<ConsoleCategoryPanel>(_categoryPanelTemplate, _uIContainer);
        if (!panel)
            continue;
        // Moving the panels in sorted order, one after another, leaves them in that order.
        MoveToFront(panel);
        const bool matches = filter.isEmpty() || category.toLower().contains(filter);
        panel->CategoryName = category;
        PlainLabel(panel->TitleText).SetText(category);
        // A match on the category name lifts the filter from its lines: "cam" shows all of
        // "Camera", but in "Misc" only the entries whose own name contains "cam".
        const bool anyLine = RefreshCategory(panel->UIContainer, category, matches ? QString() : filter);
        panel->setVisible(matches || anyLine);
    }
    if (_isEveryLineMade) // else the next frame goes on
        Data().OnUIUpdated();
}

bool DebugConsolePane::RefreshCategory(QQuickItem* parent, const QString& categoryName, const QString& filterText) {
    bool result = filterText.isEmpty();
    for (const DebugConsoleData::Entry& entry : Data().GetSortedEntries(categoryName)) {
        const bool shown = filterText.isEmpty() || entry->VarName.toLower().contains(filterText);
        // Set even when the line has to wait for room, so the panel is already visible.
        result = result || (shown && !filterText.isEmpty());
        auto* line = qobject_cast<ConsoleVarLine*>(entry->UIAdded.data());
        if (!line && shown) {
            // With a height of 100 and lines of 40, three are made (40, 80, 120) and the fourth
            // waits for the next frame.
            if (_roomForNewLines <= 0) {
                _isEveryLineMade = false;
                // Going on instead of stopping lets lines that already exist further down get
                // their place and visibility.
                continue;
            }
            line = Scene::Instantiate<ConsoleVarLine>(GetTemplateForType(*entry), parent);
            // A line that could not be made does not hold the rebuild open, or it would run again
            // every frame.
            if (!line)
                continue;
            line->Init(entry, line);
            _roomForNewLines -= std::max(line->height(), 1.0);
        }
        if (!line)
            continue;      // made once the filter shows it
        MoveToFront(line); // a line made later still takes its sorted place
        line->setVisible(shown);
    }
    return result;
}

Template DebugConsolePane::GetTemplateForType(const DebugConsoleVarData& entry) const {
    switch (entry.GetLineKind()) {
    case DebugConsoleVarData::LineKind::Button:
        return _templateVarUIButton;
    case DebugConsoleVarData::LineKind::Checkbox:
        return _templateVarUICheckbox;
    case DebugConsoleVarData::LineKind::Slider:
        return _templateVarUISlider;
    case DebugConsoleVarData::LineKind::Text:
        break;
    }
    // Text lines and kinds without a case of their own end here.
    return _templateVarUIText;
}

void DebugConsolePane::SetStatusText(const QString& text) {
    PlainLabel(_paneStatusText).SetText(text);
}

} // namespace Quor::Tumbo
