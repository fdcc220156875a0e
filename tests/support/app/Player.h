#pragma once

#include "support/app/Journey.h"

#include <map>

namespace Quor::Tumbo::Testing {

/// Somebody who picks the phone up wherever the app stands and looks for the hub, knowing no screen: they tap what
/// sounds like going on or closing, quit a game that they find themselves in, fill in what is asked, do what the
/// tutorial asks of them, and try the other buttons only when that leads nowhere.
class Player {
public:
    explicit Player(Journey& journey) : _journey(journey) {}

    /// The robot stands on the table with its cubes and a full battery, the phone is on its network and has every
    /// permission, and the engine has no faults.
    void PutEverythingRight();
    /// Ends the test, as a step does, unless that leads to the hub with nothing open over it and a button to tap.
    void FindTheHub();

private:
    void Act();
    void FillInForms();
    /// Does what the tutorial asks for on the table: the charger, a cube to show, a face to learn.
    void DoWhatTheTutorialAsks();
    void Tap(const QString& button);
    int& TimesTried(const QString& button);
    bool LeadsOn(const QString& button);

    Journey& _journey;
    std::map<QString, int> _timesTried;
    double _secondsIdle = 0;
};

} // namespace Quor::Tumbo::Testing
