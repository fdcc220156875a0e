/*
 * Checks that a proxy puts an instance of its template in its own place and that the changes
 * recorded on it reach that instance. Expand writes a template which holds a further proxy, sets a
 * proxy for it between two siblings and returns the item named "Copy", while Value and Values
 * write the records that go in as settings. A record names an object by its path and a field by
 * type, field and, where needed, member or index, split by colons. Faulty records are expected to
 * log an error and leave the others in force.
 */
#include "WidgetTest.h"
#include "platform/dates/DateTime.h"
#include "ui/effects/Decorations.h"
#include "ui/layout/Followers.h"
#include "ui/meters/NeedsMeter.h"
#include "ui/proxy/PrefabProxy.h"

namespace Quor::Tumbo::Testing {
namespace {

class Proxies : public WidgetTest {
protected:
    /// A proxy between two siblings, for a template that has a proxy of its own.
    QQuickItem* Expand(const QString& settings, const QString& container = "Item") {
        // The inner template comes first because its file address is written into the outer one.
        const Template inner = TemplateFrom("Item { TumboImage { objectName: 'Dot' } }");
        const Template outer = TemplateFrom(QString(R"(Item { anchors.centerIn: parent
            StayBelow { offset: Qt.point(1, 2) }
            TooltipGenericBaseDataComponent { bodyLocKeys: ["a", "b"] }
            Item { objectName: "Row"; NeedBar { objectName: "Meter" } }
            PrefabProxy { objectName: "Inner"; prefab: "%1" } })")
                                                .arg(inner.File().toString()));
        // Passing the three texts in one call fills all places in a single pass, so a percent sign
        // inside the settings is not taken for a place to fill.
        Show(QString(R"(%1 { anchors.fill: parent; Item { id: first; objectName: "First"; width: 100 }
            PrefabProxy { objectName: "Copy"; prefab: "%2"; %3 } Item {} })")
                 .arg(container, outer.File().toString(), settings));
        return Named("Copy");
    }

    // The JSON stands in single quotes, so its own double quotes need no escaping; a value that
    // contains a single quote would end the string early.
    static QString Value(const QString& path, const QString& field, const QString& json) {
        return QString("ModifiedValueField { objectPath: '%1'; fieldName: '%2'; jsonValue: '%3' }")
            .arg(path, field, json);
    }
    static QString Values(const QStringList& records) { return "modifiedValues: [" + records.join(',') + ']'; }
};

TEST_F(Proxies, GiveTheirPlaceToTheInstance) {
    QQuickItem* copy =
        Expand("anchors { left: first.right; right: parent.right; margins: 10 } y: 7; height: 50; scale: 2");
    // Searches the whole scene, so the proxy nested in the template has to be gone as well.
    EXPECT_EQ(FindInChildren<PrefabProxy>(Scene::Root()), nullptr);
    EXPECT_EQ(SiblingIndex(copy), 1);
    EXPECT_EQ(copy->scale(), 2);
    Named("First")->setWidth(200);
    // The anchors still follow First after the exchange: 200 + 10 puts the left edge at 210, and
    // 1700 more leaves the margin of 10 before the right edge at 1920.
    EXPECT_EQ(QRectF(copy->position(), copy->size()), QRectF(210, 7, 1700, 50));

    // The old scene has to go first, or Named could find the earlier "Copy".
    Destroy(copy->parentItem());
    Step();
    copy = Expand("Layout.fillWidth: true; Layout.preferredHeight: 30", "RowLayout");
    // Of 1920, First takes 100 and the layout's two default gaps take 5 each, which leaves 1810.
    EXPECT_EQ(copy->size(), QSizeF(1810, 30));

    Show("PrefabProxy { objectName: 'Idle' }");
    EXPECT_EQ(Named<PrefabProxy>("Idle")->Expand(), nullptr);
}

TEST_F(Proxies, ChangeFieldsStructuresAndListsByName) {
    // An empty path and "." both mean the instance itself, and ".." climbs, even from one child
    // into a nested instance. The record with a type and no field adds that component.
    QQuickItem* copy =
        Expand(Values({
                   Value("", "Quor.Tumbo.StayBelow:_Offset:x", "5"),
                   Value(".", "Quor.Tumbo.TooltipGenericBaseDataComponent:_BodyLocKeys:1", R"("c")"),
                   Value("", "Quor.Tumbo.TooltipGenericBaseDataComponent:_PreferredDir", R"("DownLeft")"),
                   Value("Row/../Inner/Dot", "Quor.Tumbo.TumboImage:color", R"("#FF0000")"),
                   Value("Row/Meter", "Quor.Tumbo.NeedsMeter:_NeedsIconData:_DimMeterThreshold", "0.5"),
                   Value("Row", "Quor.Tumbo.Spinner", ""),
               }) +
               R"(
        modifiedLocalReferences: ModifiedLocalReferenceField {
            objectPath: "Row/Meter"; fieldName: "Quor.Tumbo.NeedsMeter:_ImageEndCaps:0"; referencePath: "Inner/Dot" }
        modifiedGlobalReferences: ModifiedGlobalReferenceField {
            fieldName: "Quor.Tumbo.StayBelow:_FollowedRectElement"; reference: first })");

    const auto* follower = FindInChildren<StayBelow>(copy);
    const QQuickItem* tooltip = copy->childItems()[1];
    // Setting x alone must keep the y of 2 from the template, just as the list below keeps its
    // first entry.
    EXPECT_EQ(follower->property("offset"), QPointF(5, 2));
    EXPECT_EQ(Part<QQuickItem>(follower, "followedRectElement"), Named("First"));
    EXPECT_EQ(tooltip->property("bodyLocKeys"), QStringList({"a", "c"}));
    // The enum value was recorded by its name and arrives as its number.
    EXPECT_EQ(tooltip->property("preferredDir").toInt(), 6);
    EXPECT_EQ(Named<NeedsMeter>("Meter")->IconData()->DimMeterThreshold, 0.5f);
    EXPECT_EQ(QQmlListReference(Named("Meter"), "imageEndCaps").at(0), Named("Dot"));
    EXPECT_NE(FindInChildren<Spinner>(Named("Row")), nullptr);
}

TEST_F(Proxies, SkipEachFaultyRecordAndApplyTheRest) {
    for (const char* error : {"Invalid ModifiedValue: [ModifiedValueField ObjectPath=", "FieldName is null or empty!",
                              "Could not find type Nonsense in Copy", "Could not find object at path Nowhere",
                              "nothing at the path", "Could not find field _Nothing for type StayBelow",
                              "Error Applying Modified Value ", "no element 2", "The value is no double"})
        log.ExpectError(error);
    // The one valid record comes last, after a refused value for the same field, so an opacity of
    // 0.5 shows that the run went on past the failures.
    QQuickItem* copy = Expand(Values({
                                  Value("", "", "1"),
                                  Value("", "Nonsense:x", "1"),
                                  Value("Nowhere", "QQuickItem:x", "1"),
                                  Value("", "Quor.Tumbo.StayBelow:_Nothing", "1"),
                                  Value("", "Quor.Tumbo.Spinner:_SpinSpeed", "1"),
                                  Value("", "Quor.Tumbo.TooltipGenericBaseDataComponent:_BodyLocKeys:2", R"("c")"),
                                  Value("", "QQuickItem:opacity", R"("much")"),
                                  Value("", "QQuickItem:opacity", "0.5"),
                              }) +
                              R"(
        modifiedLocalReferences: ModifiedLocalReferenceField {
            objectPath: "Row/Meter"; fieldName: "Quor.Tumbo.NeedsMeter:_ConstantParticles"; referencePath: "Lost" })");
    EXPECT_EQ(copy->opacity(), 0.5);
    EXPECT_EQ(Part<NeedsMeterParticleScroller>(Named("Meter"), "constantParticles"), nullptr);
}

TEST_F(Proxies, InAPreviewStayAroundTheirInstance) {
    // In a preview the proxy itself remains and keeps its name, so "Copy" is the proxy here. A
    // path may also lead out to a sibling.
    auto* proxy = qobject_cast<PrefabProxy*>(Expand("preview: true; width: 80; height: 40; Item {} " +
                                                    Values({Value("../First", "QQuickItem:opacity", "0")})));
    // Calling Expand again has to return the instance that is already there. The list also shows
    // that the item written inside the proxy is no longer among its children.
    ASSERT_EQ(proxy->childItems(), QList{proxy->Expand()});
    EXPECT_EQ(proxy->Instance->objectName(), "Copy(Proxy)");
    EXPECT_EQ(proxy->Instance->size(), QSizeF(80, 40));
    EXPECT_EQ(Named("First")->opacity(), 0);
}

TEST_F(Proxies, ReadBackTheValuesThatTheyRecord) {
    ModifiedValueField record;
    // Enums are written by name, and a date as milliseconds since 1970 began, so one day later is
    // 24 x 60 x 60 x 1000 = 86400000.
    for (const auto& [value, json] : {std::pair<QVariant, QString>{QPointF(1.5, 2), R"({"x":1.5,"y":2.0})"},
                                      {QStringList{"a"}, R"(["a"])"},
                                      {QVariant::fromValue(SnapWithElement::SnapMode::RIGHT), R"("RIGHT")"},
                                      {QVariant::fromValue(DateTime(1970, 1, 2, DateTimeKind::Utc)), "86400000"}}) {
        record.SetObjectValue(value);
        EXPECT_EQ(record.JsonValue, json);
        // Reading the value back and recording it again must give the same JSON, so neither
        // direction loses anything.
        record.SetObjectValue(record.GetObjectValue(value.metaType()));
        EXPECT_EQ(record.JsonValue, json);
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
