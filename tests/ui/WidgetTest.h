#pragma once

#include "data/needs/NeedsStateManager.h"
#include "messages/audio/AudioMultiplexer.h"
#include "support/ui/UiTest.h"

namespace Quor::Tumbo::Testing {

/// A UI run that also has the needs, and can tell which sounds were asked for.
class WidgetTest : public UiTest {
protected:
    void SetUpUi(const QString& locale) override {
        UiTest::SetUpUi(locale);
        Scene::Create<NeedsStateManager>();
    }

    /// The engine reports this for all three needs.
    void ReportNeeds(float level, NeedBracketId bracket = NeedBracketId::Normal) {
        ExternalInterface::NeedsState state = NeedsStateManager::Instance()->LatestStateFromEngine();
        std::ranges::fill(state.curNeedLevel(), level);
        std::ranges::fill(state.curNeedBracket(), bracket);
        Deliver(state);
    }

    /// The names of the sounds since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (const auto& post : Sent<AudioEngine::Multiplexer::PostAudioEvent>())
            names.push_back(Plix::EnumName(post.audioEvent()));
        ClearSent();
        return names;
    }

    /// One of the parts that a template has handed to its class.
    template <class T>
    static T* Part(const QObject* widget, const char* property) {
        return widget->property(property).value<T*>();
    }
};

} // namespace Quor::Tumbo::Testing
