#pragma once

// Short names for the sound identifiers and callback kinds that screens use.

#include "messages/audio/AudioMultiplexer.h"

namespace Quor::Tumbo {

using AudioEngine::Multiplexer::AudioCallbackFlag;
using AudioEngine::Multiplexer::CurveType;
using AudioMetaData::GameObjectType;
using AudioMetaData::GameEvent::EventGroupType;
using AudioMetaData::GameEvent::GenericEvent;

using BlockyardSound = AudioMetaData::GameEvent::Blockyard;
using SfxSound = AudioMetaData::GameEvent::Sfx;
using UiSound = AudioMetaData::GameEvent::Ui;
using MusicState = AudioMetaData::GameState::Music;
using FreeplayMoodMusic = AudioMetaData::SwitchState::Freeplay_Mood;
using SparkedMusic = AudioMetaData::SwitchState::Sparked;

} // namespace Quor::Tumbo
