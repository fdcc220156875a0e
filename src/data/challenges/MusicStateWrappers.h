#pragma once

// The sound engine's music states in authored data. Each converts to and from its id.

#include "messages/audio/AudioStates.h"
#include "messages/audio/AudioSwitches.h"

namespace Quor::Tumbo {

class MusicStateWrapper {
public:
    using Id = AudioMetaData::GameState::Music;

    MusicStateWrapper(Id music = {}) : _music(music) {}
    operator Id() const { return _music; }
    Id Music() const { return _music; }

    void Describe(auto& f) { f("_Music", _music); }

private:
    Id _music;
};

/// The music while a trick runs.
class SparkedMusicStateWrapper {
public:
    using Id = AudioMetaData::SwitchState::Sparked;

    /// What is sent to the robot in place of `Invalid`.
    static SparkedMusicStateWrapper DefaultState() { return Id::Sneaky; }

    SparkedMusicStateWrapper(Id sparked = Id::Invalid) : _sparked(sparked) {}
    operator Id() const { return _sparked; }
    Id Sparked() const { return _sparked; }

    void Describe(auto& f) { f("_Sparked", _sparked); }

private:
    Id _sparked;
};

} // namespace Quor::Tumbo
