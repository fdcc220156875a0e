/*
 * Defines a saved playlist entry and the two enums it is made of. The enums are given name tables,
 * and the entry's Describe lists its three members for the JSON code.
 */
#pragma once

#include "platform/json/Json.h"

namespace Quor::Tumbo {

/// What the robot can perform. The save file holds these names.
enum class TalentType {
    None,
    say,
    random,
    badword,
    excited,
    dizzy,
    frustrated,
    furious,
    groan,
    happy,
    huh,
    sad,
    scared,
    surprised,
    unimpressed,
    unsure,
    agree,
    cat,
    chatty,
    dance,
    dog,
    fire_truck,
    ghost,
    hiccup,
    hmm,
    pounce,
    sing,
    sneeze,
    snore,
    vampire,
    win,
    zombie,
    head_up,
    head_down,
    lift_up,
    lift_down,
    go_forward,
    go_back,
    giggle,
    cow,
    rooster,
    frog,
    sheep,
    duck,
    tiger,
    elephant,
    chicken,
    rattle_snake,
    // Has to stay last: with no explicit values above, it equals the number of talents before it,
    // None included, which is 48 here.
    Count
};
// Repeats the enumerators, so a talent added or renamed above must be changed here too. Renaming
// one also changes the text that existing save files are matched against.
TUMBO_ENUM_NAMES(TalentType, None, say, random, badword, excited, dizzy, frustrated, furious, groan, happy, huh, sad,
                 scared, surprised, unimpressed, unsure, agree, cat, chatty, dance, dog, fire_truck, ghost, hiccup, hmm,
                 pounce, sing, sneeze, snore, vampire, win, zombie, head_up, head_down, lift_up, lift_down, go_forward,
                 go_back, giggle, cow, rooster, frog, sheep, duck, tiger, elephant, chicken, rattle_snake, Count)

/// How an entry got into the playlist.
enum class PayloadOrigin { Onboarding, Toolbox, ToolboxRandom, Say, SayRandom, SayRandomHasFace, Playlist, Preview };
TUMBO_ENUM_NAMES(PayloadOrigin, Onboarding, Toolbox, ToolboxRandom, Say, SayRandom, SayRandomHasFace, Playlist, Preview)

/// One saved entry of the performance playlist.
struct TumboPerformsPlaylistSerializedPayload {
    TalentType Talent = TalentType::None;
    std::optional<QString> Text;
    PayloadOrigin Origin = PayloadOrigin::Onboarding;

    void Describe(JsonFields& f) {
        f("Talent", Talent);
        f("Text", Text);
        f("Origin", Origin);
    }
};

} // namespace Quor::Tumbo
