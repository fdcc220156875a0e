/*
 * Turns catalogue text into shared talent data and answers which text keys, colour and animation
 * belong to a talent. ReadCatalogue makes the data, LoadIcon adds the icon later, and a payload
 * points at that same object while keeping a serialized record of its own. The two Select
 * functions search separate tables, and a caller has to try the name first, because a named
 * animation has no trigger entry. The data for say and badword comes from a runtime service
 * instead of the document.
 */
#include "games/performances/TumboPerformsTalentDefinitions.h"

#include "engine/assets/AssetBundleManager.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/util/StringUtil.h"

#include <set>

namespace Quor::Tumbo {
namespace {

constexpr const char* kKeyRoot = "tumboPerforms.talent";

struct TalentTrigger {
    TalentType talent;
    AnimationTrigger trigger;
};

// Searched from the front by SelectAnimationTrigger. A talent that is performed by a trigger needs
// a row here, or the lookup logs an error and returns Count.
constexpr TalentTrigger kTriggers[] = {
    {TalentType::badword, AnimationTrigger::TumboSaysBadWord},
    {TalentType::excited, AnimationTrigger::BlockyardExcited},
    {TalentType::dizzy, AnimationTrigger::BlockyardDizzy},
    {TalentType::frustrated, AnimationTrigger::BlockyardFrustrated},
    {TalentType::furious, AnimationTrigger::GuardDogBusted},
    {TalentType::groan, AnimationTrigger::BlockyardUnhappy},
    {TalentType::happy, AnimationTrigger::BlockyardHappy},
    {TalentType::sad, AnimationTrigger::BlockyardDejected},
    {TalentType::scared, AnimationTrigger::BlockyardScaredTumbo},
    {TalentType::surprised, AnimationTrigger::BlockyardSurprise},
    {TalentType::unimpressed, AnimationTrigger::BlockyardBored},
    {TalentType::unsure, AnimationTrigger::BlockyardIDK},
    {TalentType::agree, AnimationTrigger::VC_Alrighty},
    {TalentType::cat, AnimationTrigger::BlockyardCat},
    {TalentType::chatty, AnimationTrigger::BlockyardChatty},
    {TalentType::dance, AnimationTrigger::BlockyardDancingMambo},
    {TalentType::dog, AnimationTrigger::BlockyardDog},
    {TalentType::fire_truck, AnimationTrigger::BlockyardFireTruck},
    {TalentType::ghost, AnimationTrigger::BlockyardGhoul},
    {TalentType::hiccup, AnimationTrigger::BlockyardHiccup},
    {TalentType::hmm, AnimationTrigger::BlockyardThinking},
    {TalentType::pounce, AnimationTrigger::PouncePounce},
    {TalentType::sneeze, AnimationTrigger::BlockyardSneeze},
    {TalentType::snore, AnimationTrigger::BlockyardSleep},
    {TalentType::vampire, AnimationTrigger::BlockyardVampire},
    {TalentType::win, AnimationTrigger::BlockyardWin},
    {TalentType::zombie, AnimationTrigger::BlockyardZombie},
    {TalentType::giggle, AnimationTrigger::MemoryMatchTumboWinHand},
    {TalentType::cow, AnimationTrigger::BlockyardCow},
    {TalentType::rooster, AnimationTrigger::BlockyardRooster},
    {TalentType::frog, AnimationTrigger::BlockyardFrog},
    {TalentType::sheep, AnimationTrigger::BlockyardSheep},
    {TalentType::duck, AnimationTrigger::BlockyardDuck},
    {TalentType::tiger, AnimationTrigger::BlockyardTiger},
    {TalentType::elephant, AnimationTrigger::BlockyardElephant},
    {TalentType::chicken, AnimationTrigger::BlockyardChicken},
    {TalentType::rattle_snake, AnimationTrigger::BlockyardRattleSnake},
};

struct NamedAnimation {
    TalentType talent;
    const char* name;
};

// These talents are absent from kTriggers, so SelectAnimationName has to be asked before
// SelectAnimationTrigger.
constexpr NamedAnimation kNamedAnimations[] = {
    {TalentType::huh, "anim_explorer_huh_01"},
    {TalentType::sing, "anim_tumbosings_80_song_01"},
};

struct CategoryColor {
    TalentCategory category;
    // Refers to the namespace-level colour constants, which outlive the local table in
    // GetColorForCategory.
    const Color& color;
};

/// Shared by every payload of the run that needs them.
struct BuiltInTalents {
    // The category decides the route when performed: say goes to speech with the payload's text,
    // while badword, as an Action, goes to an animation and finds TumboSaysBadWord in kTriggers.
    TalentDataPtr say = Make(TalentType::say, TalentCategory::Say);
    TalentDataPtr badWord = Make(TalentType::badword, TalentCategory::Action);

    static TalentDataPtr Make(TalentType id, TalentCategory category) {
        auto data = std::make_shared<TumboPerformsTalentData>();
        data->Id = id;
        data->Category = category;
        // Only the asset name is set here; LoadedIcon stays empty until LoadIcon is called on the
        // object.
        data->IconAsset = "icon_say";
        return data;
    }
};

// The middle part is the lower-cased enum name, so renaming a talent also changes the text key
// that is looked up. For dog and the leaf title, the joined parts are tumboPerforms.talent, dog
// and title.
QString KeyFor(TalentType talent, const char* leaf) {
    return StringUtil::JoinStringPath({kKeyRoot, EnumName(talent).toLower(), leaf});
}

} // namespace

QString TumboPerformsTalentData::TitleKey() const {
    return KeyFor(Id, "title");
}

QString TumboPerformsTalentData::ActiveKey() const {
    return KeyFor(Id, "inProgress");
}

Color TumboPerformsTalentData::GetColor() const {
    return TumboPerformsTalentDefinitions::GetColorForCategory(Category);
}

void TumboPerformsTalentData::LoadIcon(const QObject* owner, Callback<void()> loadComplete) {
    AssetBundleManager* bundles = AssetBundleManager::Instance();
    // Without a bundle manager the icon stays as it was and loadComplete is not called.
    if (!bundles)
        return;
    // The callback holds this pointer so that the data survives until the icon arrives.
    // shared_from_this throws std::bad_weak_ptr for an object that no shared_ptr owns.
    const auto self = shared_from_this();
    bundles->LoadAssetAsync<QUrl>(QString(kIconAssetBundle) + ".uhd", IconAsset,
                                  {owner, [self, loadComplete = std::move(loadComplete)](QUrl icon) {
                                       // Stored before loadComplete runs, so that the callback can
                                       // already read the new icon.
                                       self->LoadedIcon = std::move(icon);
                                       if (loadComplete)
                                           loadComplete();
                                   }});
}

// LoadedIcon is left out because it is found at run time and is not part of the authored data.
void TumboPerformsTalentData::Describe(JsonFields& f) {
    f("Id", Id);
    f("Category", Category);
    f("IconAsset", IconAsset);
    f("Hidden", Hidden);
}

TumboPerformsPlaylistPayload::TumboPerformsPlaylistPayload(TalentDataPtr data, QString text, PayloadOrigin origin)
    : _data(std::move(data)) {
    // Reads the member, since the parameter has been moved from by now. Null data gives the talent
    // None, but performing a payload dereferences Data(), so such a payload cannot be performed.
    _serializedPayload.Talent = _data ? _data->Id : TalentType::None;
    _serializedPayload.Text = std::move(text);
    _serializedPayload.Origin = origin;
}

namespace TumboPerformsTalentDefinitions {

Color GetColorForCategory(TalentCategory category) {
    const CategoryColor colors[] = {{TalentCategory::Emotion, kCategoryColorEmotion},
                                    {TalentCategory::Action, kCategoryColorAction},
                                    {TalentCategory::Motion, kCategoryColorMotion},
                                    {TalentCategory::Say, kCategoryColorSay},
                                    {TalentCategory::Random, kCategoryColorRandom}};
    // None has no row, so it is logged and gets the Emotion colour, as would a new category added
    // without a row here.
    const auto found = std::ranges::find(colors, category, &CategoryColor::category);
    if (found != std::end(colors))
        return found->color;
    Lum::Error("TumboPerformsTalentDefinitions.GetColorForCategory.UnhandledColor", "Category: " + EnumName(category));
    return kCategoryColorEmotion;
}

QString SelectAnimationName(const TumboPerformsPlaylistPayload& payload) {
    // Uses the talent in the serialized record, so the payload's data pointer is not touched.
    const auto found = std::ranges::find(kNamedAnimations, payload.Talent(), &NamedAnimation::talent);
    return found != std::end(kNamedAnimations) ? QString(found->name) : QString();
}

AnimationTrigger SelectAnimationTrigger(const TumboPerformsPlaylistPayload& payload) {
    const auto found = std::ranges::find(kTriggers, payload.Talent(), &TalentTrigger::talent);
    if (found != std::end(kTriggers))
        return found->trigger;
    Lum::Error("tumbo_performs", "TumboPerformsTalentDefinitions.SelectAnimationTrigger unhandled TalentType: " +
                                     EnumName(payload.Talent()));
    // Reached for say, for the motions such as head_up, and for the named animations huh and sing,
    // none of which has a trigger row.
    return AnimationTrigger::Count;
}

std::vector<TalentDataPtr> ReadCatalogue(const QByteArray& document) {
    std::vector<TalentDataPtr> visible;
    // Starting with say makes a visible catalogue entry for say fail as a duplicate, so the
    // built-in data remains the one for that talent.
    std::set<TalentType> listed{TalentType::say};
    for (const TumboPerformsTalentData& talent : FromJsonText<std::vector<TumboPerformsTalentData>>(document)) {
        // Skipped before the duplicate test, so a hidden entry may repeat the Id of a visible one.
        if (talent.Hidden)
            continue;
        if (!listed.insert(talent.Id).second)
            throw JsonError("the talent " + EnumName(talent.Id) + " is listed twice");
        // Copies the parsed entry into an object owned by a shared_ptr, which LoadIcon needs for
        // shared_from_this. The parsed vector itself is gone after the loop.
        visible.push_back(std::make_shared<TumboPerformsTalentData>(talent));
    }
    return visible;
}

// Returns a reference to the service's own pointer, so each caller sees the same data object,
// including an icon loaded into it.
const TalentDataPtr& SayTalentData() {
    return Runtime::Service<BuiltInTalents>().say;
}

const TalentDataPtr& BadWordTalentData() {
    return Runtime::Service<BuiltInTalents>().badWord;
}

} // namespace TumboPerformsTalentDefinitions

} // namespace Quor::Tumbo
