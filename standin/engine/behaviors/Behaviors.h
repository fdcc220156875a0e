#pragma once

#include "messages/shared/ActivityEnums.h"
#include "messages/shared/BehaviorEnums.h"
#include "standin/engine/actions/ActionQueue.h"

namespace Quor::Tumbo::Standin {

/// Something that the robot does of its own accord.
struct Behavior {
    /// A behaviour gives way only to one of its own rank or above.
    enum class Rank { Pastime, Trick, Reaction };

    BehaviorID id = BehaviorID::Wait;
    BehaviorClass behaviorClass = BehaviorClass::Wait;
    Task task; ///< none while the robot just waits
    Rank rank = Rank::Pastime;
    std::function<void(bool finished)> ended;
    std::string displayKey; ///< the localization key of its name, for the app's behaviour label
    /// How it comes across while the app's own actions hold it up, unless they show something of their own.
    std::optional<Look> look;
};

/// Runs one behaviour at a time, chosen by the activity that the app asked for. The app's own actions go first.
class Behaviors {
public:
    using Chooser = std::function<std::optional<Behavior>()>;

    Behaviors(Bus& bus, ActionQueue& actions, Body& body, Demeanor& demeanor);

    HighLevelActivity Activity() const { return _activity; }
    BehaviorID Current() const { return _current.id; }
    void SetChooser(HighLevelActivity activity, Chooser chooser) { _choosers[activity] = std::move(chooser); }

    void Start(Behavior behavior);
    /// Ends the running behaviour if it has that rank.
    void Stop(Behavior::Rank rank);

private:
    /// Every behaviour it has.
    static std::vector<BehaviorID> Known();
    void Activate(HighLevelActivity activity);
    void Execute(BehaviorID id, std::string_view className, int32_t runs);
    std::optional<Behavior> Choose();
    void Replace(Behavior next, bool finished);
    void Step(float seconds);

    Bus& _bus;
    ActionQueue& _actions;
    Body& _body;
    Demeanor& _demeanor;
    std::map<HighLevelActivity, Chooser> _choosers;
    HighLevelActivity _activity = HighLevelActivity::Selection;
    Behavior _current;
    double _restsUntil = 0;
};

} // namespace Quor::Tumbo::Standin
