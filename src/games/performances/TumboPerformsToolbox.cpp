/*
 * Loads the talent catalogue, builds a grid of buttons from it and scrolls that grid to a given
 * row. LoadToolboxData reads the document, starts one icon load per visible talent and hands over
 * the whole list after the last icon. BuildAllToolboxButtons takes such a list and then moves on
 * to the onboarding or to the stored playlist. Index and row lookups use the same list in
 * catalogue order, so they give useful answers only after the catalogue has been read.
 */
#include "games/performances/TumboPerformsToolbox.h"

#include "engine/assets/Assets.h"
#include "games/performances/TumboPerformsTalentButton.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/ScrollRect.h"

#include <QQmlFile>

namespace Quor::Tumbo {
namespace {

using Onboarding = TumboPerformsScreenState::StateOnboarding;

constexpr const char* kLogSource = "tumbo_performs";
// The random draw casts any number between these two to a TalentType, so the enum's order matters:
// whatever stands between them can be drawn.
constexpr TalentType kFirstRandomTalent = TalentType::excited;
constexpr TalentType kLastRandomTalent = TalentType::rattle_snake;
/// A button's height for its width.
constexpr float kCellAspect = 1.2f;

} // namespace

TumboPerformsToolbox::TumboPerformsToolbox(QQuickItem* parent) : TumboPerformsScreenState(parent) {}

TumboPerformsToolbox::~TumboPerformsToolbox() = default;

// The catalogue

void TumboPerformsToolbox::LoadToolboxData(Callback<void(const std::vector<TalentDataPtr>&)> allLoadComplete) {
    Lum::Info(kLogSource, "TumboPerformsUI.LoadToolboxData Loading Toolbox Data Starting.");
    const auto document = AssetType<TextAsset>::Read(QQmlFile::urlToLocalFileOrQrc(_toolboxDataFile));
    const QByteArray text = document ? document->bytes : QByteArray();
    Lum::Info(kLogSource, "TumboPerformsUI.LoadToolboxData Json Used : \n" + QString::fromUtf8(text));
    _loadedToolboxData.clear();
    // Say is in this map but not in _loadedToolboxDataArray, so it can be looked up without taking
    // a place in the grid.
    _loadedToolboxData.emplace(TalentType::say, TumboPerformsTalentDefinitions::SayTalentData());
    _loadedIconCount = 0;

    std::vector<TalentDataPtr> visible;
    try {
        visible = TumboPerformsTalentDefinitions::ReadCatalogue(text);
    } catch (const std::exception& error) {
        Lum::Error("TumboPerformsUI.LoadToolboxData.JsonFileCorrupt",
                   QString("Could not load toolbox json file: ") + error.what());
        // The map then holds say alone, the list keeps its former content, and allLoadComplete is
        // not called.
        return;
    }
    for (const TalentDataPtr& data : visible)
        _loadedToolboxData.emplace(data->Id, data);
    Lum::Info(kLogSource, "TumboPerformsUI.LoadToolboxData Loaded Json Complete, starting load of AssetBundle Images");
    // Set before the icon loads start, because the final callback passes this member on.
    _loadedToolboxDataArray = visible;
    for (const TalentDataPtr& data : visible) {
        data->LoadIcon(this, {this, [this, allLoadComplete, count = visible.size()] {
                                  // Icons may arrive in any order, so only the count matters. With
                                  // three talents the first two calls return here and the third
                                  // reports completion.
                                  if (std::size_t(++_loadedIconCount) != count)
                                      return;
                                  Lum::Info(kLogSource,
                                            "TumboPerformsUI.LoadToolboxData Loading AssetBundle Images complete.");
                                  allLoadComplete(_loadedToolboxDataArray);
                              }});
    }
}

// The buttons and their rows

int TumboPerformsToolbox::ToolboxColumns() const {
    // A missing or zero property reads as 0; raising it to 1 keeps the divisions by the column
    // count valid.
    return std::max(1, _toolboxLayout->property("columns").toInt());
}

void TumboPerformsToolbox::BuildAllToolboxButtons(const std::vector<TalentDataPtr>& talents) {
    const int columns = ToolboxColumns();
    const qreal spacing = _toolboxLayout->property("columnSpacing").toReal();
    // Takes the gaps between columns off before dividing. A width of 1000 with 5 columns and a
    // spacing of 20 leaves 920, so each cell is 184 wide and 220.8 high.
    const qreal cellWidth = (_toolboxLayout->width() - spacing * (columns - 1)) / columns;
    for (const TalentDataPtr& data : talents) {
        auto* button = Scene::Instantiate<TumboPerformsTalentButton>(_talentButtonPrefab, _toolboxLayout);
        if (!button)
            continue;
        button->setImplicitWidth(cellWidth);
        button->setImplicitHeight(cellWidth * kCellAspect);
        button->Initialize(*data);
        // Captured by value below, because the press handler runs long after the loop variable has
        // gone.
        const TalentType id = data->Id;
        button->Button()->Initialize({this, [this, id] { HandleToolboxButtonPressed(id); }},
                                     "toolbox_button_" + EnumName(id), kViewName);
        _toolboxButtonInstances[id] = button;
    }
    // Position 0 is the bottom and 1 the top, so the grid starts at its end and rolls up to the
    // first row after a short delay.
    _toolboxScrollRect->SetVerticalNormalizedPosition(0);
    Tween::Property(_toolboxScrollRect, "verticalNormalizedPosition", 1, 0.75f).SetEase(Ease::OutQuad).SetDelay(0.2f);
    // Comes after the loop because both paths expect the buttons to exist. In a walkthrough that
    // is past Loading, neither path is taken.
    if (GetStateOnboarding() == Onboarding::Loading)
        SetStateOnboarding(Onboarding::InitialText);
    else if (!IsWalkthroughRunning())
        LoadPersitentPlaylist();
}

TumboPerformsTalentButton* TumboPerformsToolbox::TalentButton(TalentType talent) const {
    const auto found = _toolboxButtonInstances.find(talent);
    // The map holds QPointers, so a button that has been destroyed also comes back as null.
    return found != _toolboxButtonInstances.end() ? found->second.data() : nullptr;
}

int TumboPerformsToolbox::GetTalentIndexInToolbox(TalentType talentType) const {
    const auto found = std::ranges::find(_loadedToolboxDataArray, talentType, &TumboPerformsTalentData::Id);
    return found != _loadedToolboxDataArray.end() ? int(found - _loadedToolboxDataArray.begin()) : -1;
}

int TumboPerformsToolbox::GetTalentRowInToolbox(TalentType talentType) const {
    // With 4 columns, index 9 is in row 2. An absent talent has index -1, which gives row 0, or -1
    // with a single column; ScrollPositionOfRow maps both to the top.
    return GetTalentIndexInToolbox(talentType) / ToolboxColumns();
}

void TumboPerformsToolbox::ScrollToBoxToRow(int row, float /*time*/, float /*normalizedOffset*/) {
    const int rows = int(_loadedToolboxDataArray.size()) / ToolboxColumns();
    Tween::Property(_toolboxScrollRect, "verticalNormalizedPosition", ScrollPositionOfRow(row, rows), 0.3f)
        .SetEase(Ease::InOutQuad);
}

// Row 0 gives 1 and row rows - 1 gives 0. For 37 talents in 4 columns, rows is 9: row 3 gives 1 -
// 3/8 = 0.625, and row 9, holding the last talent, gives -0.125 and is clamped to 0.
float TumboPerformsToolbox::ScrollPositionOfRow(int row, int rows) {
    // One row, or none, has nowhere to scroll; a partial last row would reach below the bottom.
    return rows <= 1 ? 1 : std::clamp(1 - float(row) / float(rows - 1), 0.0f, 1.0f);
}

// A random talent

TalentType TumboPerformsToolbox::DrawRandomTalent() {
    // Starting from the last talent makes the loop run at least once, and drawing until the value
    // differs prevents the same talent twice in a row. The catalogue is not consulted.
    TalentType talent = _lastRandomTalent;
    while (talent == _lastRandomTalent)
        talent = TalentType(Random::Range(int(kFirstRandomTalent), int(kLastRandomTalent) + 1));
    return _lastRandomTalent = talent;
}

} // namespace Quor::Tumbo
