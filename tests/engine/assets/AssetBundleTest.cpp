/*
 * Exercises the loading of asset bundles on a private copy of the sample files: reference counts,
 * variants, failed reads, lookup by name and type, templates, links and scenes. Loading is spread
 * over frames, so tests record callbacks in a list and step frame by frame to see when and in
 * which order they come. Errors that a test provokes are announced to the log beforehand. The last
 * tests cover two neighbours of the bundles, the built-in resources and the choice of a resolution
 * variant from the device's facts.
 */
#include "engine/assets/AssetBundleAssetLink.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/ResolutionVariant.h"
#include "platform/files/Files.h"
#include "platform/scene/Timers.h"
#include "support/engine/PhoneTest.h"
#include "support/engine/ShippedContent.h"

#include <QCoreApplication>

namespace Quor::Tumbo::Testing {

// Lets a QML template author a link. MEMBER exposes the field itself, so values written as
// link.assetBundle land in it without accessor functions.
class LinkHolder : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(ObjectTemplateDataLink link MEMBER link)

public:
    ObjectTemplateDataLink link;
};

namespace {

using testing::ElementsAre;

struct SampleConfig {
    AssetBundleAssetLink link;

    void Describe(JsonFields& f) { f("Link", link); }
};

/// Works on a copy of the bundles of samples/, so that a test can damage them.
class AssetBundleTest : public PhoneTest {
protected:
    // Points the phone at the test's folder before a test asks for a bundle. The directory is made
    // first because QFile::copy creates none.
    AssetBundleTest() {
        phone().State().device.shippedFolder = Folder();
        const QDir samples(QCoreApplication::applicationDirPath() + "/samples/AssetBundles");
        QDir().mkpath(FileOf(""));
        for (const QString& name : samples.entryList(QDir::Files))
            QFile::copy(samples.filePath(name), FileOf(name));
    }

    QString FileOf(const QString& bundle) const { return Folder() + "/AssetBundles/" + bundle; }

    // Appends one entry per call, so the length of the list tells how many callbacks came and its
    // order which came first.
    Callback<void(bool)> Record() {
        return {&owner, [this](bool success) { results.push_back(success); }};
    }

    // Counts for the view, the widgets and the sprites, in this order. The sprites are asked for
    // under their hd name, the variant that gets loaded.
    static std::vector<int> ViewCounts() {
        return {Bundles().ReferenceCount("needs_hub_view"), Bundles().ReferenceCount("widgets"),
                Bundles().ReferenceCount("basic_ui_sprites.hd")};
    }

    std::vector<bool> results;
};

// The function is taken by value, so it lives in the coroutine's own frame until the end of the
// scene's frame resumes it.
Routine AtTheFramesEnd(std::function<void()> call) {
    co_await EndOfFrame();
    call();
}

TEST_F(AssetBundleTest, CountsReferencesToABundleAndToItsDependencies) {
    Bundles().LoadAssetBundleAsync("needs_hub_view", Record());
    Bundles().LoadAssetBundleAsync("needs_hub_view", Record());
    EXPECT_TRUE(results.empty());
    Step(10);
    EXPECT_THAT(results, ElementsAre(true, true));
    // The second request raises the view's own count alone. Widgets is held once, by the view, and
    // the sprites twice, by the view and by widgets.
    EXPECT_THAT(ViewCounts(), ElementsAre(2, 1, 2));

    Bundles().LoadAssetBundleAsync("widgets", Record());
    EXPECT_EQ(results.size(), 3) << "a loaded bundle calls back at once";

    Bundles().UnloadAssetBundle("needs_hub_view");
    // The request above raised widgets to 2. This unloading takes the view from 2 to 1, and its
    // dependencies stay held until it reaches 0.
    EXPECT_THAT(ViewCounts(), ElementsAre(1, 2, 2));
    Bundles().UnloadAssetBundle("needs_hub_view");
    // One unloading more than there were requests. It changes nothing: widgets and the sprites
    // each lose the view's one reference and keep the other.
    Bundles().UnloadAssetBundle("needs_hub_view");
    EXPECT_THAT(ViewCounts(), ElementsAre(0, 1, 1));
    Bundles().UnloadAssetBundle("widgets");
    EXPECT_THAT(ViewCounts(), ElementsAre(0, 0, 0));
}

TEST_F(AssetBundleTest, ABundleCallsBackInTheFrameInWhichItsLastDependencyWasRead) {
    // needs_hub_view needs widgets, which needs basic_ui_sprites: three reads, one frame each.
    Bundles().LoadAssetBundleAsync("needs_hub_view", Record());
    int frames = 0;
    // The limit ends the loop if the callback never comes, so the test then fails on the number of
    // frames instead of hanging.
    while (results.empty() && frames < 10) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 3);
}

TEST_F(AssetBundleTest, RemapsOnlyDottedNamesAndToTheFirstActiveVariantOfTheManifest) {
    auto& bundles = Bundles();
    bundles.AddActiveVariant("sd");
    bundles.AddActiveVariant("hd");
    EXPECT_EQ(bundles.ActiveVariantsToString(), "Active variants: hd, android, en-us, latin, sd, ");
    // Both variants are active, yet a request for sd is turned into hd: the suffix asked for does
    // not decide.
    EXPECT_EQ(bundles.RemapVariantName("basic_ui_sprites.sd"), "basic_ui_sprites.hd");
    EXPECT_EQ(bundles.RemapVariantName("basic_ui_sprites"), "basic_ui_sprites");
    EXPECT_EQ(bundles.RemapVariantName("widgets.sd"), "widgets.sd");
    // The colon turns the URL's path into a Qt resource name that QImage can open. The width tells
    // the variants apart: 64 for hd, and 16 for sd further down.
    EXPECT_EQ(QImage(':' + Bundled<QUrl>("basic_ui_sprites.sd", "star").path()).width(), 64);

    bundles.RemoveActiveVariant("hd");
    EXPECT_EQ(QImage(':' + Bundled<QUrl>("basic_ui_sprites.uhd", "star").path()).width(), 16);
    EXPECT_FALSE(Bundled<QUrl>("basic_ui_sprites.uhd", "dot").isEmpty());

    log.ExpectError("LoadAssetInternal.BundleNotLoaded");
    log.ExpectError("LoadSceneAsyncInternal.BundleNotLoaded");
    // Neither call reads a bundle that is not loaded. The asset comes back empty, and the scene's
    // callback gets false without a frame passing.
    EXPECT_TRUE(bundles.LoadAsset<QUrl>("basic_ui_sprites.uhd", "star").isEmpty());
    bundles.LoadSceneAsync("basic_ui_sprites.uhd", "Main", false, Record());
    EXPECT_THAT(results, ElementsAre(false));

    bundles.RemoveActiveVariant("sd");
    // With neither hd nor sd active there is nothing to map to, so the name is returned as it was
    // given.
    EXPECT_EQ(bundles.RemapVariantName("basic_ui_sprites.uhd"), "basic_ui_sprites.uhd");
}

TEST_F(AssetBundleTest, AFailedReadFailsEveryRequestForItButNotABundleThatDependsOnIt) {
    // Spoils the copy before the first read. Both requests for widgets wait for the same file and
    // must both be told of its failure, while the asset callback for the missing bundle must not
    // run at all.
    WriteFileSafely(FileOf("widgets"), "This is no resource file at all.");
    log.ExpectError("Couldn't load asset bundle widgets which is a dependency of needs_hub_view");
    log.ExpectError("LoadAssetBundleAsyncInternal.Failed");
    Bundles().LoadAssetBundleAsync("widgets", Record());
    Bundles().LoadAssetBundleAsync("widgets", Record());
    Bundles().LoadAssetBundleAssetAsync<QUrl>("missing", "star", {&owner, [] { ADD_FAILURE(); }});
    Step(3);
    EXPECT_THAT(results, ElementsAre(false, false));

    LoadBundle("needs_hub_view");
    // The view loads despite its unreadable dependency. Widgets holds no reference, and the
    // sprites keep the one that comes from the view itself.
    EXPECT_THAT(ViewCounts(), ElementsAre(1, 0, 1));
}

TEST_F(AssetBundleTest, AWaitingRequestSucceedsAlthoughTheFirstHasUnloadedAgain) {
    // The first callback gives its reference back while the second request is still waiting. That
    // request has a reference of its own, so the bundle stays loaded with a count of 1.
    Bundles().LoadAssetBundleAsync("main", {&owner, [] { Bundles().UnloadAssetBundle("main"); }});
    Bundles().LoadAssetBundleAsync("main", Record());
    Step(5);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Bundles().ReferenceCount("main"), 1);
}

TEST_F(AssetBundleTest, WithoutAManifestBundlesLoadByFileNameAlone) {
    // The file named after the platform is the manifest. Without it, initializing a new manager
    // reports false.
    QFile::remove(FileOf("android"));
    Scene::Create<AssetBundleManager>()->Initialize(Record());
    Step(3);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(log.Entries().empty()) << "logging is off at first";

    LoadBundle("needs_hub_view");
    // Dependencies are known from the manifest, so here the view is counted and neither widgets
    // nor the sprites are loaded along with it.
    EXPECT_THAT(ViewCounts(), ElementsAre(1, 0, 0));
}

TEST_F(AssetBundleTest, TemplatesUseEachOtherAndTheirPicturesAndOutliveTheUnloading) {
    const Template source = Bundled("needs_hub_view", "View");
    QQuickItem* view = Open(source);
    EXPECT_EQ(FindByName("badge")->width(), 8) << "of another folder, with a picture";
    EXPECT_EQ(FindByName("knob")->width(), 20) << "of a dependency";
    EXPECT_EQ(FindByName("namesake")->width(), 30) << "named like its C++ class";
    EXPECT_TRUE(Open(view->property("sibling").toUrl()));

    // After the unloading the open view must still answer a property change with a new width, and
    // the template kept in source must still open a second time.
    Bundles().UnloadAssetBundle("needs_hub_view", true);
    Step();
    view->setProperty("showsLate", true);
    EXPECT_EQ(view->property("lateWidth").toInt(), 6);
    EXPECT_TRUE(Open(source));
}

TEST_F(AssetBundleTest, FindsAssetsByNameAndType) {
    EXPECT_EQ(Bundled("main", "Main").Name(), "Main");
    EXPECT_EQ(Bundled<Font>("fonts.ja-jp", "Quicksand-Bold").family, "Quicksand");
    // Template, text and configuration are all asked for as Main in the same bundle; the requested
    // type selects among them.
    EXPECT_THAT(Bundled<TextAsset>("main", "Main").Text().toStdString(), testing::StartsWith("{\"Link\""));
    EXPECT_EQ(Bundled<std::shared_ptr<SampleConfig>>("main", "Main")->link.ToString(),
              "[AssetBundleAssetLink: AssetBundle=basic_ui_sprites.uhd AssetDataName=star]");

    log.ExpectError("LoadAssetInternal.FoundNullAsset");
    log.ExpectError("JsonFileCorrupt");
    // A name that exists, but not as a picture, gives an empty URL. A template or a configuration
    // that can't be had gives a null one.
    EXPECT_TRUE(Bundled<QUrl>("main", "Main").isEmpty());
    EXPECT_FALSE(Bundled("needs_hub_view", "Draft"));
    EXPECT_FALSE(Bundled<std::shared_ptr<SampleConfig>>("main", "Faulty"));

    QUrl picture;
    // This call loads the bundle as well as the asset. The bare name is enough, and the URL shows
    // that the hd variant was taken.
    Bundles().LoadAssetBundleAssetAsync<QUrl>("basic_ui_sprites", "star", {&owner, [&](QUrl url) { picture = url; }});
    Step(3);
    EXPECT_TRUE(picture.path().startsWith("/bundles/basic_ui_sprites.hd/"));
}

TEST_F(AssetBundleTest, AnAuthoredLinkDeliversItsTemplateOnALaterFrame) {
    // Has to come before the template below is parsed, since its import of Samples would find no
    // module otherwise.
    qmlRegisterType<LinkHolder>("Samples", 1, 0, "LinkHolder");
    const auto* holder = Open<LinkHolder>(TemplateFrom(R"(import Samples
        LinkHolder { link { assetBundle: "needs_hub_view"; assetDataName: "Badge" } })"));
    QStringList delivered;
    const Callback<void(Template)> deliver{&owner, [&](const Template& source) { delivered << source.Name(); }};

    log.ExpectError("Couldn't load asset Badge from asset bundle needs_hub_view. The asset bundle is not loaded");
    Bundles();
    holder->link.LoadAssetData(deliver);
    LoadBundle(holder->link.AssetBundle());
    holder->link.LoadAssetData(deliver);
    // The request made before the bundle was loaded has delivered a template without a name. The
    // second one, though its bundle is loaded, waits for the next frame.
    EXPECT_THAT(delivered, ElementsAre(""));
    Step();
    EXPECT_THAT(delivered, ElementsAre("", "Badge"));

    log.ExpectError("Template.Load");
    // A link that spells its bundle with a capital letter keeps the whole template from loading.
    EXPECT_FALSE(TemplateFrom(R"(import Samples; LinkHolder { link.assetBundle: "Needs_hub_view" })").Component());
}

TEST_F(AssetBundleTest, AnAssetAskedForInAFrameComesAtItsEndAndOneAskedForThereInTheNextFrame) {
    LoadBundle("main");
    QStringList delivered;
    const auto ask = [&](const QString& when) {
        // The text is captured by copy, because the callback runs after ask has returned and its
        // parameter is gone.
        Bundles().LoadAssetAsync<TextAsset>("main", "Main", {&owner, [&delivered, when] { delivered << when; }});
    };
    // A timer of zero fires within the frame, early enough for the asset to be delivered at that
    // same frame's end.
    Timers::After(0, {&owner, [&] { ask("in the frame"); }});
    Step();
    EXPECT_THAT(delivered, ElementsAre("in the frame"));

    // The routine resumes when the frame is already ending, so its request is too late for that
    // frame and is served in the next.
    Routines::Start(&owner, AtTheFramesEnd([&] { ask("at its end"); }));
    Step();
    EXPECT_THAT(delivered, ElementsAre("in the frame"));
    Step();
    EXPECT_THAT(delivered, ElementsAre("in the frame", "at its end"));
}

TEST_F(AssetBundleTest, ASceneOpensAfterEarlierAssetsAndTheManagersObjectOutlivesTheOldOne) {
    // A QPointer turns null when its object is destroyed, which is how the test sees below what
    // the change of scene removed and what survived.
    const QPointer<QQuickItem> oldScene = Open(TemplateFrom("Item {}"));
    const QPointer<SceneObject> starter = Scene::Create<SceneObject>(oldScene);
    // Puts the manager on an object inside the old scene. That object must outlive the scene, or
    // the manager would vanish in the middle of its own loading.
    Scene::Create<AssetBundleManager>(starter);
    Step();
    Bundles().Initialize({});
    LoadBundle("main");

    // Records true if the scene isn't there yet, which proves that the asset requested earlier is
    // delivered before the scene opens.
    Bundles().LoadAssetAsync<TextAsset>("main", "Main",
                                        {&owner, [&] { results.push_back(!FindByName("Main(Clone)")); }});
    // False replaces the open scene and true adds to it: the old scene is gone afterwards, while
    // Main and Overlay stand side by side.
    Bundles().LoadSceneAsync("main", "Main", false, Record());
    Bundles().LoadSceneAsync("main", "Overlay", true, Record());
    Step();
    EXPECT_FALSE(oldScene);
    EXPECT_TRUE(starter && FindByName("Main(Clone)") && FindByName("Overlay(Clone)"));

    Bundles().UnloadSceneAsync("Overlay", Record(), true);
    Step();
    // Four successes: the asset that came before the scene, the two openings and the unloading.
    EXPECT_THAT(results, ElementsAre(true, true, true, true));
    EXPECT_TRUE(FindByName("Main(Clone)") && !FindByName("Overlay(Clone)"));

    log.ExpectError("There are two AssetBundleManager instances");
    // A second manager is reported as an error and does not take the place of the first.
    const auto* second = Scene::Create<AssetBundleManager>();
    Step();
    EXPECT_NE(AssetBundleManager::Instance(), second);
}

TEST_F(AssetBundleTest, BuiltInResourcesNeedNoShippedFile) {
    EXPECT_TRUE(JsonValue::Parse(BuiltInResources::Load("EngineConfiguration").bytes).IsObject());
    // The resource exists as text, so asking for the same name as a template finds nothing.
    EXPECT_FALSE(BuiltInResources::Load<Template>("EngineConfiguration"));
    EXPECT_THAT(BuiltInResources::LoadAll(""), Contains(testing::Field(&TextAsset::name, "EngineConfiguration")));
}

TEST_F(AssetBundleTest, TheResolutionVariantFollowsScreenMemoryAndModel) {
    // The rows sit on the limits. On a large screen, memory up to 200 forces sd and up to 634
    // forces hd; from 635 the screen decides. By size, 640 x 1136 is still sd and 1080 x 1920
    // still hd, and one pixel more on either side moves up a variant, whichever way the screen is
    // turned. The listed iPad model gets sd despite its large screen.
    const struct {
        QSize screen;
        int memoryMb;
        QString model, variant, forcedTo;
    } cases[] = {
        {{3840, 2160}, 200, "", "sd", "SD"}, {{3840, 2160}, 201, "", "hd", "HD"},
        {{3840, 2160}, 634, "", "hd", "HD"}, {{3840, 2160}, 635, "", "uhd", ""},
        {{1080, 1920}, 300, "", "hd", ""},   {{1921, 1080}, 999, "", "uhd", ""},
        {{1920, 1081}, 999, "", "uhd", ""},  {{640, 1136}, 999, "", "sd", ""},
        {{1136, 641}, 999, "", "hd", ""},    {{2048, 1536}, 999, "iPad2,6", "sd", ""},
    };
    for (const auto& [screen, memoryMb, model, variant, forcedTo] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width() << 'x' << screen.height() << ", " << memoryMb);
        DeviceFacts& device = phone().State().device;
        std::tie(device.resolution, device.systemMemoryMb, device.model) = std::tie(screen, memoryMb, model);
        // Cleared for each row, so that an entry found below belongs to this row.
        log.Clear();
        EXPECT_EQ(GetVariantBasedOnScreenResolution(), variant);
        // The entry is written when memory lowers the variant. With 300 MB the 1080 x 1920 screen
        // gets hd by its size already, so nothing is logged.
        const auto forced = log.Named("App.ForceResolution.Memory");
        EXPECT_EQ(forced.empty() ? "" : forced.front().value, forcedTo);
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing

#include "AssetBundleTest.moc"
