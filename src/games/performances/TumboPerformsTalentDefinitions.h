#pragma once

#include "data/records/TumboPerformsPlaylistSerializedPayload.h"
#include "messages/shared/AnimationEnums.h"
#include "platform/core/Callback.h"
#include "platform/graphics/Color.h"

#include <QUrl>

#include <memory>

namespace Quor::Tumbo {

/// Decides how a talent is performed and which colour its buttons wear.
enum class TalentCategory { None, Emotion, Action, Motion, Say, Random };
TUMBO_ENUM_NAMES(TalentCategory, None, Emotion, Action, Motion, Say, Random)

/// One talent of the performance catalogue, as authored, with its icon once that has loaded.
struct TumboPerformsTalentData : std::enable_shared_from_this<TumboPerformsTalentData> {
    static constexpr const char* kIconAssetBundle = "tumbo_performs_sprites";

    TumboPerformsTalentData() = default;

    TalentType Id = TalentType::None;
    TalentCategory Category = TalentCategory::None;
    QString IconAsset;
    bool Hidden = false;
    QUrl LoadedIcon;

    QString TitleKey() const;
    QString ActiveKey() const;
    Color GetColor() const;
    /// Fills `LoadedIcon` from the loaded sprite bundle in a later frame, unless `owner` has gone by then; then calls
    /// `loadComplete`, which may be empty. Held by a `shared_ptr`.
    void LoadIcon(const QObject* owner, Callback<void()> loadComplete);

    void Describe(JsonFields& f);
};

using TalentDataPtr = std::shared_ptr<TumboPerformsTalentData>;

/// One thing to perform: a talent, or the say talent with a sentence. Payloads share their talent's data; each owns
/// its stored form.
class TumboPerformsPlaylistPayload {
public:
    TumboPerformsPlaylistPayload(TalentDataPtr data, QString text, PayloadOrigin origin);

    const TalentDataPtr& Data() const { return _data; }
    const TumboPerformsPlaylistSerializedPayload& SerializedPayload() const { return _serializedPayload; }
    QString Text() const { return _serializedPayload.Text.value_or(QString()); }
    PayloadOrigin Origin() const { return _serializedPayload.Origin; }
    TalentType Talent() const { return _serializedPayload.Talent; }

private:
    TalentDataPtr _data;
    TumboPerformsPlaylistSerializedPayload _serializedPayload;
};

using PayloadPtr = std::shared_ptr<TumboPerformsPlaylistPayload>;

/// What the robot does for each talent, and the colours of the categories.
namespace TumboPerformsTalentDefinitions {

inline const Color kCategoryColorEmotion{0.97f, 0.82f, 0.18f, 1};
inline const Color kCategoryColorAction{174 / 255.0f, 203 / 255.0f, 38 / 255.0f, 1};
inline const Color kCategoryColorMotion{178 / 255.0f, 81 / 255.0f, 154 / 255.0f, 1};
inline const Color kCategoryColorSay{129 / 255.0f, 113 / 255.0f, 234 / 255.0f, 1};
inline const Color kCategoryColorRandom{248 / 255.0f, 137 / 255.0f, 48 / 255.0f, 1};

Color GetColorForCategory(TalentCategory category);
/// The animation that plays by its name, or the empty text for one that plays by a trigger.
QString SelectAnimationName(const TumboPerformsPlaylistPayload& payload);
/// `Count` for a talent that no trigger performs.
AnimationTrigger SelectAnimationTrigger(const TumboPerformsPlaylistPayload& payload);

/// The visible talents of a catalogue document, in its order. Throws `JsonError` for a document that does not parse,
/// and for a talent that it lists twice or that is built in.
std::vector<TalentDataPtr> ReadCatalogue(const QByteArray& document);

/// The talents that exist for the whole run, whatever the catalogue says.
const TalentDataPtr& SayTalentData();
const TalentDataPtr& BadWordTalentData();

} // namespace TumboPerformsTalentDefinitions

} // namespace Quor::Tumbo
