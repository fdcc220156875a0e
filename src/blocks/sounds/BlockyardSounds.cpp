/*
 * Maps the sound numbers used by the page to the audio events that start and stop them. One table
 * holds each sound's pair of events, and its order is the numbering, so inserting, removing or
 * moving a row changes what existing numbers play. The stop event is listed and not derived from
 * the play event, because the names do not all follow one pattern: sound 36 starts with
 * Music_Background_Silence_Off and stops with Music_Background_Silence_On. The orchestra check
 * relies on the same order.
 */
#include "blocks/sounds/BlockyardSounds.h"

#include <array>
#include <utility>

namespace Quor::Tumbo::BlockyardSounds {

namespace {

// clang does not take an alias here.
using enum AudioMetaData::GameEvent::Blockyard;

// The page numbers its sounds from 1, in this order.
constexpr std::array<std::pair<BlockyardSound, BlockyardSound>, 51> kSounds{{
    {Music_Style_80S_1_159Bpm_Loop, Music_Style_80S_1_159Bpm_Loop_Stop},
    {Music_Style_Mambo_1_183Bpm_Loop, Music_Style_Mambo_1_183Bpm_Loop_Stop},
    {Music_Style_Disco_1_135Bpm_Loop, Music_Style_Disco_1_135Bpm_Loop_Stop},
    {Music_Magic8_Reveal_Stinger, Music_Magic8_Reveal_Stinger_Stop},
    {Sfx_Game_Win, Sfx_Game_Win_Stop},
    {Sfx_Game_Lose, Sfx_Game_Lose_Stop},
    {Sfx_Shared_Countdown, Sfx_Shared_Countdown_Stop},
    {Sfx_Shared_Timer_Click, Sfx_Shared_Timer_Click_Stop},
    {Sfx_Shared_Cube_Light_On, Sfx_Shared_Cube_Light_On_Stop},
    {Sfx_Shared_Success, Sfx_Shared_Success_Stop},
    {Sfx_Shared_Error, Sfx_Shared_Error_Stop},
    {Sfx_Shared_Timer_Warning, Sfx_Shared_Timer_Warning_Stop},
    {Sfx_Shared_Timer_End, Sfx_Shared_Timer_End_Stop},
    {Sfx_Magic8_Message_Reveal, Sfx_Magic8_Message_Reveal_Stop},
    {Sfx_Hot_Potato_Pass, Sfx_Hot_Potato_Pass_Stop},
    {Sfx_Hot_Potato_Cube_Ready, Sfx_Hot_Potato_Cube_Ready_Stop},
    {Sfx_Hot_Potato_Timer_End, Sfx_Hot_Potato_Timer_End_Stop},
    {Music_Hot_Potato_Level_1_Loop, Music_Hot_Potato_Level_1_Loop_Stop},
    {Music_Hot_Potato_Level_2_Loop, Music_Hot_Potato_Level_2_Loop_Stop},
    {Music_Hot_Potato_Level_3_Loop, Music_Hot_Potato_Level_3_Loop_Stop},
    {Music_Hot_Potato_Level_4_Loop, Music_Hot_Potato_Level_4_Loop_Stop},
    {Sfx_Magnet_Attract, Sfx_Magnet_Attract_Stop},
    {Sfx_Magnet_Repel, Sfx_Magnet_Repel_Stop},
    {Music_Tiny_Orchestra_Bass_Mode_1, Music_Tiny_Orchestra_Bass_Mode_1_Stop},
    {Music_Tiny_Orchestra_Bass_Mode_2, Music_Tiny_Orchestra_Bass_Mode_2_Stop},
    {Music_Tiny_Orchestra_Bass_Mode_3, Music_Tiny_Orchestra_Bass_Mode_3_Stop},
    {Music_Tiny_Orchestra_Glock_Pluck_Mode_1, Music_Tiny_Orchestra_Glock_Pluck_Mode_1_Stop},
    {Music_Tiny_Orchestra_Glock_Pluck_Mode_2, Music_Tiny_Orchestra_Glock_Pluck_Mode_2_Stop},
    {Music_Tiny_Orchestra_Glock_Pluck_Mode_3, Music_Tiny_Orchestra_Glock_Pluck_Mode_3_Stop},
    {Music_Tiny_Orchestra_Strings_Mode_1, Music_Tiny_Orchestra_Strings_Mode_1_Stop},
    {Music_Tiny_Orchestra_Strings_Mode_2, Music_Tiny_Orchestra_Strings_Mode_2_Stop},
    {Music_Tiny_Orchestra_Strings_Mode_3, Music_Tiny_Orchestra_Strings_Mode_3_Stop},
    {Sfx_Firetruck_Timer_Start, Sfx_Firetruck_Timer_Start_Stop},
    {Sfx_Firetruck_Timer_End, Sfx_Firetruck_Timer_End_Stop},
    {Sfx_Hot_Potato_Cube_Charge, Sfx_Hot_Potato_Cube_Charge_Stop},
    {Music_Background_Silence_Off, Music_Background_Silence_On},
    {Sfx_Putt_Hole_Success, Sfx_Putt_Hole_Success_Stop},
    {Music_Fun_Loop, Music_Fun_Loop_Stop},
    {Sfx_Pot_O_Gold_Blip_Level1, Sfx_Pot_O_Gold_Blip_Level1_Stop},
    {Sfx_Pot_O_Gold_Blip_Level2, Sfx_Pot_O_Gold_Blip_Level2_Stop},
    {Sfx_Pot_O_Gold_Blip_Level3, Sfx_Pot_O_Gold_Blip_Level3_Stop},
    {Sfx_Paddle_Ball_Bounce, Sfx_Paddle_Ball_Bounce_Stop},
    {Sfx_Constellation_Star, Sfx_Constellation_Star_Stop},
    {Sfx_Morse_Code_Dot, Sfx_Morse_Code_Dot_Stop},
    {Sfx_Morse_Code_Dash, Sfx_Morse_Code_Dash_Stop},
    {Sfx_Morse_Code_Silent, Sfx_Morse_Code_Silent_Stop},
    {Sfx_Alien_Invasion_Ufo, Sfx_Alien_Invasion_Ufo_Stop},
    {Sfx_Fidget_Spinner_Loop_Play, Sfx_Fidget_Spinner_Loop_Stop},
    {Sfx_Egg_Decorating_Crack, Sfx_Egg_Decorating_Crack_Stop},
    {Sfx_Flappy_Increase, Sfx_Flappy_Increase_Stop},
    {Sfx_Fidget_Spinner_Start, Sfx_Fidget_Spinner_Start_Stop},
}};

} // namespace

BlockyardSound GetAudioEvent(int soundToPlay, bool isStartSound) {
    // Checked before the table is indexed, since the number may be anything: 0, a negative number
    // and 52 all give Invalid, for play and stop alike.
    if (soundToPlay < 1 || soundToPlay > int(kSounds.size()))
        return Invalid;
    // The page counts from 1 and the array from 0, so sound 1 reads row 0 and sound 51 reads row
    // 50, the last.
    const auto& [play, stop] = kSounds[std::size_t(soundToPlay - 1)];
    return isStartSound ? play : stop;
}

// Compares play events only, so the stop event of an orchestra part gives false.
bool IsOrchestraPlayEvent(BlockyardSound event) {
    // Sounds 24 to 32 are the three bass, three glock and three strings parts, at rows 23 to 31.
    // The bounds are fixed numbers that nothing ties to the table, so a row added or removed
    // before the strings' last part means changing them as well.
    for (int sound = 24; sound <= 32; ++sound) {
        if (kSounds[std::size_t(sound - 1)].first == event)
            return true;
    }
    return false;
}

} // namespace Quor::Tumbo::BlockyardSounds
