/*
 * Checks how loaded theme documents, preferences and resource keys decide the look of UI
 * components. Most tests load a small JSON document, show QML items whose linkedComponentId names
 * a style in it, and read back colours, sizes and sprites. The document and the preferences
 * together select the current theme and skin, so a test sets both before it shows an item. The
 * rest cover sprite and font lookup by key and the saving of a component's notes.
 */
#include "platform/files/Preferences.h"
#include "support/ui/UiTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/images/Sprites.h"
#include "ui/theme/ThemeSystemUtils.h"
#include "ui/theme/ThemesJson.h"

namespace Quor::Tumbo::Testing {
namespace {

class Theme : public UiTest {
protected:
    // The new instance goes in before the dictionaries are rebuilt, since lookups by id must find
    // the styles of this document and not those of the one before.
    static void UseDocument(const QByteArray& json) {
        ThemesJson::UpdateCurrentlyLoadedInstance(std::make_shared<ThemesJson>(FromJsonText<ThemesJson>(json)));
        ThemesJson::UpdateDictionaries();
    }

    /// One style, called "x".
    static void UseStyle(const QByteArray& members) {
        // The members are pasted in as raw JSON after a comma, so they must be one or more
        // complete pairs with no trailing comma.
        UseDocument(R"({"Themes": [{"Id": "t", "Skins": [{"Id": "s", "Components": [{"Id": "x", )" + members +
                    "}]}]}]}");
    }

    static ThemeSystemUtils& Loader() { return ThemeSystemUtils::sInstance(); }
};

TEST_F(Theme, FindsStylesByThemeAndSkinAndFollowsThePreferences) {
    // "bare" has no skins, "x" occurs in two skins of "t" with different offsets, and "u" reuses
    // the skin id "a" without components, so a lookup that ignored theme or skin would give a
    // wrong answer below.
    UseDocument(R"({"Themes": [{"Id": "bare"},
        {"Id": "t", "Skins": [{"Id": "a", "Components": [{"Id": "x", "FontSizeOffset": 1}]},
                              {"Id": "b", "Components": [{"Id": "x", "FontSizeOffset": 2}]}]},
        {"Id": "u", "Skins": [{"Id": "a"}]}]})");
    EXPECT_EQ(ThemesJson::GetComponentById("t", "b", "x")->FontSizeOffset, 2);
    EXPECT_EQ(ThemesJson::GetComponentById("u", "a", "x"), nullptr);
    // Skin "a" belongs to both "t" and "u" but is listed once.
    EXPECT_EQ(ThemesJson::GetAllSkinIds(), QStringList({"a", "b"}));
    // Without preferences the first theme and the first of all skin ids are current, "bare" and
    // "a". They need not belong together: "bare" has no skin "a", so the current skin object is
    // null.
    EXPECT_EQ(Loader().GetCurrentThemeId() + Loader().GetCurrentSkinId(), "barea");
    EXPECT_EQ(ThemesJson::GetCurrentThemeSkin(), nullptr);

    Preferences::Instance().SetString("theme-system_current-theme-id", "t");
    Preferences::Instance().SetString("theme-system_current-skin-id", "b");
    EXPECT_EQ(ThemesJson::GetCurrentThemeSkin(), ThemesJson::GetSkinById("t", "b"));
}

TEST_F(Theme, WithoutItsStyleAComponentKeepsItsLook) {
    // Each call shows a new panel, so the style is looked up again under the theme and document of
    // that moment.
    const auto showsRed = [this] {
        QQuickItem* root = Show(R"(Panel { color: "red"; linkedComponentId: "NavHub_Button_Dimmed" })");
        return FindInChildren<TumboImage>(root)->GetColor() == Color::Red();
    };
    EXPECT_FALSE(showsRed());
    Preferences::Instance().SetString("theme-system_current-theme-id", "gone");
    EXPECT_TRUE(showsRed());
    // Clearing the preference leaves the empty document as the sole reason why no style is found
    // in the next check.
    Preferences::Instance().DeleteAll();
    UseDocument("{}");
    EXPECT_TRUE(showsRed());

    log.ExpectError("Failed to skin text 'hello' because Theme is '', Skin is ''");
    Show(R"(TumboText { objectName: "hello"; linkedComponentId: "x" })");
    Runtime::Remove<ThemeSystemUtils>();
    log.ExpectError("because ThemeSystemUtils.sInstance is null.");
    Show(R"(TumboText { linkedComponentId: "x" })");
}

TEST_F(Theme, ResourceKeysNameTheirBundles) {
    EXPECT_FALSE(Loader().LoadSprite("Art/basic_ui_sprites-common/any/segment-on.png").isEmpty());
    // Keys with fewer than two folders before the name give an empty sprite and don't log a
    // missing asset.
    for (const char* shallow : {"", "name.png", "Art/name.png"})
        EXPECT_TRUE(Loader().LoadSprite(shallow).isEmpty());
    EXPECT_EQ(log.Count("TumboThemeSystemUtil.LoadAssetHelper.AssetNotFound"), 0);

    log.AllowError("-icons");
    // The second part of the key names the bundle and the last part, without its extension, the
    // asset: the message speaks of "star" in "-icons.hd".
    EXPECT_TRUE(Loader().LoadSprite("A/-icons/C/star.png").isEmpty());
    EXPECT_TRUE(log.Mentions("star asset not found in -icons.hd bundle."));

    EXPECT_TRUE(Loader().LoadFont("Fonts/Body.ttf").family.startsWith("Quicksand"));
    // The same key resolves to another font family once the locale is Japanese.
    Restart("ja-JP");
    EXPECT_EQ(Loader().LoadFont("Fonts/Body.ttf").family, "MotoyaLMaru");
}

TEST_F(Theme, AStyleSetsWhatItSwitchesOnUnlessOverridden) {
    // Colour parts left out of FontColor and ImageColor count as 1, so red 0 and blue 0 make
    // green, and red 0 and green 0 make blue. FontStyle has no switch beside it here and so leaves
    // the text not bold.
    UseStyle(R"("SkinFontSize": true, "FontSizeOffset": 4, "SkinFontColor": true, "FontColor": {"r": 0, "b": 0},
        "SkinTextAlignment": true, "TextAlignment": 1028, "FontStyle": 1, "SkinImage": true, "SkinImageColor": true,
        "ImageColor": {"r": 0, "g": 0})");
    Show(R"(TumboText { objectName: "a"; linkedComponentId: "x"; fontSize: 20 }
            QuorText { objectName: "b"; linkedComponentId: "x"; fontSize: 999; overrideSkinColor: true }
            TumboImage { objectName: "c"; linkedComponentId: "x"; sprite: "art:cube"; overrideSkinImage: true })");

    auto* text = Named<TumboText>("a");
    EXPECT_EQ(text->GetColor(), Color::Green());
    EXPECT_EQ(text->HorizontalAlignment() | text->VerticalAlignment(), int(Qt::AlignRight | Qt::AlignBottom));
    EXPECT_FALSE(text->IsBold());
    // Each update adds the offset to the present size: 20 becomes 24 when shown and 28 after this
    // call.
    text->UpdateSkinnableElements();
    EXPECT_EQ(text->FontSize(), 28);
    // 999 + 4 would be 1003, but the size is capped at 1000.
    EXPECT_EQ(Named<QuorText>("b")->FontSize(), 1000);
    EXPECT_EQ(Named<QuorText>("b")->GetColor(), Color::White());
    // The override keeps the sprite only; the image still takes the style's colour.
    EXPECT_EQ(Named<TumboImage>("c")->Sprite(), Sprites::Art("cube"));
    EXPECT_EQ(Named<TumboImage>("c")->GetColor(), Color::Blue());
}

TEST_F(Theme, AButtonTakesItsStateColoursAndTransition) {
    // Unlike FontColor, parts left out of these colours count as 0, so green 1 with alpha 1 is
    // plain green. The two array entries don't match the button's graphics, which is logged, yet
    // the first entry is still applied.
    UseStyle(R"("SkinButtonImageArray": true, "ButtonImageArray": [{"PressedSpriteColor": {"g": 1, "a": 1}}, {}],
        "SkinButtonTransition": true, "ButtonTransition": {"Type": 1, "ColorBlock": {"m_ColorMultiplier": 1,
        "m_FadeDuration": 0.1, "m_PressedColor": {"r": 1, "a": 1}}})");
    log.ExpectError("Image Array Length mismatch!");
    Show(R"(PrimaryButton { objectName: "go"; linkedComponentId: "x"; text: "Go"; targetGraphic: plate })");
    auto* button = Named<TumboButton>("go");
    Press(CenterOf(button));
    // Outlasts the 0.1 second fade, so the tint has reached its final colour.
    Wait(0.2);
    EXPECT_EQ(button->ButtonGraphics[0]->targetImage->GetColor(), Color::Green());
    EXPECT_EQ(button->ButtonGraphics[0]->targetImage->Tint(), Color::Red());
    EXPECT_EQ(button->Label()->GetColor(), Color::Red());
}

TEST_F(Theme, AnEditorsNotesAreSavedAtOnce) {
    SkinnableMeta& meta = Scene::Create<TumboImage>()->Meta();
    EXPECT_FALSE(SkinnableMetaJson::LoadJson(meta.Id()));
    // Setting a field through Set writes the notes out by itself; the next load finds them without
    // a separate save.
    meta.Set(&SkinnableMetaJson::PreviewSkinIdShowing, "dawn");
    EXPECT_EQ(SkinnableMetaJson::LoadJson(meta.Id()).value().PreviewSkinIdShowing, "dawn");
}

} // namespace
} // namespace Quor::Tumbo::Testing
