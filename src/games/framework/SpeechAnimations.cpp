/*
 * Picks the robot's matching get-in and get-out animations by how much of its field a sentence
 * fills.
 */
#include "games/framework/SpeechAnimations.h"

namespace Quor::Tumbo {

std::pair<AnimationTrigger, AnimationTrigger> SetGetInOutTriggers(int textLength, int maxLength) {
    // Rounded down: a field of 100 gives 33, so 34 to 66 characters are medium.
    const int step = maxLength / kGetInOutSteps;
    if (textLength > 2 * step)
        return {AnimationTrigger::TumboSaysSpeakGetInLong, AnimationTrigger::TumboSaysSpeakGetOutLong};
    if (textLength > step)
        return {AnimationTrigger::TumboSaysSpeakGetInMedium, AnimationTrigger::TumboSaysSpeakGetOutMedium};
    return {AnimationTrigger::TumboSaysSpeakGetInShort, AnimationTrigger::TumboSaysSpeakGetOutShort};
}

} // namespace Quor::Tumbo
