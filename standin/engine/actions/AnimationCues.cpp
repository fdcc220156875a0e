#include "standin/engine/actions/AnimationCues.h"

#include "messages/reports/AnimationReports.h"

namespace Quor::Tumbo::Standin {
namespace {

struct Cue {
    std::string_view prefix;
    std::string_view suffix;
    AnimEvent event;
    float seconds; ///< after the start, well within the animation's length
};

/// The robot points at a cube and makes its sound while its arm is out.
constexpr Cue kCues[] = {
    {"MemoryMatchPoint", "Fast", AnimEvent::DEVICE_AUDIO_TRIGGER, 0.5f},
};

} // namespace

Task WithAnimationCues(Bus& bus, std::string_view trigger, Task animation) {
    const auto cue = std::ranges::find_if(kCues, [&](const Cue& candidate) {
        return trigger.starts_with(candidate.prefix) && trigger.ends_with(candidate.suffix);
    });
    if (cue == std::end(kCues))
        return animation;
    const AnimEvent event = cue->event;
    return Together({std::move(animation), InTurn({Idle(cue->seconds), Do([&bus, event] {
                                                       bus.Send(
                                                           ExternalInterface::AnimationEvent(bus.Timestamp(), event));
                                                   })})});
}

} // namespace Quor::Tumbo::Standin
