/*
 * Fills two sets of bars from data that the view holds. Each monitor creates its bars once in
 * Awake and reads the view anew in every Update; without data it returns early and the bars keep
 * what they last showed. The behaviour monitor keeps a list of indices into the score data, sorted
 * by score, and gives its first bars the first entries. The emotion monitor ties bar i to emotion
 * i for good.
 */
#include "viz/screens/VizMonitors.h"

#include "messages/shared/MoodEnums.h"
#include "platform/graphics/TumboPalette.h"
#include "platform/text/EnumNames.h"
#include "ui/manager/UIManager.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Viz {
namespace {

/// FNV-1a: any fixed hash serves, as long as a name always gives the same colour.
uint32_t HashOf(const QString& text) {
    uint32_t hash = 2166136261u;
    for (const char byte : text.toUtf8()) {
        // The cast matters where char is signed: a byte above 127 would otherwise be sign-extended
        // and change the upper bits of the hash too.
        hash ^= uint8_t(byte);
        hash *= 16777619u;
    }
    return hash;
}

// An element that could not be created is left out, so the result can be shorter than count and
// callers have to go by its size.
template <class Bar>
std::vector<Bar*> MakeBars(QQmlComponent* source, QQuickItem* tray, int count) {
    std::vector<Bar*> bars;
    for (int i = 0; i < count; ++i)
        if (Bar* bar = UIManager::CreateUIElement<Bar>(source, tray))
            bars.push_back(bar);
    return bars;
}

} // namespace

void VizBehaviorMonitor::Awake() {
    _BehaviorBars = MakeBars<VizBehaviorBar>(_BarTemplate, _BarTray, _kMaxBars);
}

Color VizBehaviorMonitor::GetColorForBehavior(BehaviorID) const {
    Color color = TumboPalette::ToColor(HashOf(objectName()));
    color.a = 1;
    return color;
}

// Makes _Order hold each index below count exactly once, then sorts it. With {2, 0, 1} and a count
// of 2, the 2 goes; with a count of 4, a 3 is added.
void VizBehaviorMonitor::UpdateOrder(size_t count) {
    // Indices of entries that are gone go, so that no bar shows an entry of older data.
    std::erase_if(_Order, [count](int index) { return size_t(index) >= count; });
    for (size_t index = 0; _Order.size() < count; ++index)
        if (std::ranges::find(_Order, int(index)) == _Order.end())
            _Order.push_back(int(index));
    const auto& data = VizManager::Instance()->BehaviorScoreData();
    const auto before = [&](int a, int b) {
        // Entries that cannot be looked up compare as equal, which keeps the comparison valid for
        // the sort.
        if (!data || size_t(a) >= data->size() || size_t(b) >= data->size())
            return false;
        const auto &left = (*data)[a], &right = (*data)[b];
        if (left.behaviorScore() != right.behaviorScore())
            return left.behaviorScore() > right.behaviorScore();
        // Equal scores go by name. The sort is not stable, so without this, tied behaviours could
        // swap bars.
        return EnumName(left.behaviorID()).localeAwareCompare(EnumName(right.behaviorID())) < 0;
    };
    std::ranges::sort(_Order, before);
}

void VizBehaviorMonitor::Update() {
    const VizManager* view = VizManager::Instance();
    if (!view || !view->BehaviorScoreData())
        return;
    const auto& data = *view->BehaviorScoreData();
    UpdateOrder(data.size());
    for (size_t i = 0; i < size_t(_kMaxBars); ++i) {
        if (i >= _BehaviorBars.size())
            break;
        VizBehaviorBar& bar = *_BehaviorBars[i];
        // Bars beyond the number of entries are emptied, so that they do not go on showing an
        // earlier behaviour.
        if (i >= _Order.size()) {
            bar.SetValue(0, 0);
            bar.SetLabel("None");
            continue;
        }
        const auto j = size_t(_Order[i]);
        if (j >= data.size())
            continue;
        bar.SetLabel(EnumName(data[j].behaviorID()));
        bar.SetValue(data[j].behaviorScore(), data[j].totalScore());
        const Color color = GetColorForBehavior(data[j].behaviorID());
        // The total score's bar takes the same colour, 0.1 darker in each channel, so 0.6 becomes
        // 0.5.
        bar.SetColor(color, {color.r - 0.1f, color.g - 0.1f, color.b - 0.1f, 1});
    }
}

void VizEmotionMonitor::Awake() {
    _EmotionBars = MakeBars<VizEmotionBar>(_BarTemplate, _BarTray, kEmotionCount);
    // The names are set once, because a bar's place is its emotion's number and does not change.
    for (size_t i = 0; i < _EmotionBars.size(); ++i)
        _EmotionBars[i]->SetLabel(EnumName(static_cast<EmotionType>(i)));
}

void VizEmotionMonitor::Update() {
    const VizManager* view = VizManager::Instance();
    if (!view || view->Emotions().empty())
        return;
    const auto& values = view->Emotions();
    // If fewer values than bars arrive, the remaining bars keep their last value.
    for (size_t i = 0; i < std::min(values.size(), _EmotionBars.size()); ++i)
        _EmotionBars[i]->SetValue(values[i]);
}

} // namespace Quor::Tumbo::Viz
