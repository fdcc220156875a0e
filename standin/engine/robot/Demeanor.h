#pragma once

#include "messages/commands/MoodCommands.h"
#include "standin/engine/core/Bus.h"

namespace Quor::Tumbo::Standin {

inline constexpr std::size_t kEmotionCount = 9;

/// How the robot comes across: its face, and what it can be said to be doing.
struct Look {
    Expression expression = Expression::Neutral;
    Caption caption = Caption::Resting;
    std::string speech;
};

/// Chooses the robot's look from what it is doing and how it is, and reports its mood.
class Demeanor {
public:
    explicit Demeanor(Bus& bus);

    /// Holds for the present step only, so whatever is cut short leaves no look behind.
    void Show(const Look& look) {
        if (look.caption == Caption::Speaking)
            _said = look.speech;
        _shown = look;
    }
    /// Shows `look` for the present step if nothing else has been shown in it.
    void ShowUnlessShown(const Look& look) {
        if (!_shown)
            Show(look);
    }
    /// Shows `look` for that long over whatever the robot does, as its words beneath it.
    void Warn(const Look& look, float seconds) {
        _warning = look;
        _warningSecondsLeft = seconds;
    }
    bool Asleep() const { return _asleep; }
    void SetAsleep(bool asleep) { _asleep = asleep; }
    void SetUpdating(bool updating) { _updating = updating; }
    /// The face shows the app's picture for that long.
    void ShowPicture(const std::array<uint8_t, 1024>& picture, float seconds) {
        _picture = picture;
        _pictureSecondsLeft = seconds;
    }

    /// Goes by the rest of `world`, which must be filled in already.
    void Describe(World& world, bool driving) const;
    /// One value for each `EmotionType`, from how the robot is and from what the app set or added: what the app
    /// hears as its mood, and the visualization shows.
    std::vector<float> Emotions(const World& world);

private:
    Look Choose(const World& world, bool driving) const;
    void TakeMood(const ExternalInterface::MoodMessageUnion& mood);

    /// What the app has made of an emotion: a shift from the value that the robot's state gives, which goes on moving
    /// with that state, or a value that it has set and that becomes such a shift when the mood is next told.
    struct Shift {
        float by = 0;
        std::optional<float> setTo;
    };
    std::array<Shift, kEmotionCount> _shifts{};
    std::array<uint8_t, 1024> _picture{};
    float _pictureSecondsLeft = 0;

    Bus& _bus;
    std::optional<Look> _shown;
    Look _warning;
    float _warningSecondsLeft = 0;
    std::optional<std::string> _said; ///< in the present step, whatever look won it
    bool _asleep = true;
    bool _updating = false;
};

} // namespace Quor::Tumbo::Standin
