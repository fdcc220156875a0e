// Makes a copy of every template that ships, whoever wrote it. A warning of QML fails the test, as does a part that a
// class requires and its template forgets.

#include "platform/files/Files.h"
#include "platform/scene/CompiledTemplates.h"
#include "platform/scene/PhoneScreen.h"
#include "support/ui/UiTest.h"

namespace Quor::Tumbo::Testing {
namespace {

/// Such a template is a part that others complete, so it can only be compiled here.
bool AsksForProperties(const Template& source) {
    static const QRegularExpression kOnItsRoot("^    (default )?required ", QRegularExpression::MultilineOption);
    return QString::fromUtf8(ReadFile(':' + source.File().path())).contains(kOnItsRoot);
}

using TemplatesTest = UiTest;

TEST_F(TemplatesTest, EveryTemplateOfEveryBundleLoadsWithoutAWarning) {
    int copies = 0;
    const auto layOut = [&](const QQuickItem&) {
        ++copies;
        PhoneScreen::Get().SettleLayout(); // which also reads its pictures
    };

    for (const QString& file : ShippedBundleFiles()) {
        const auto bundle = AssetBundle::LoadFromFile(file);
        ASSERT_TRUE(bundle) << file.toStdString();
        const QStringList names = bundle->AssetNames<Template>();
        if (!names.isEmpty())
            LoadBundle(QFileInfo(file).fileName()); // with what it depends on
        for (const QString& name : names) {
            SCOPED_TRACE((QFileInfo(file).fileName() + ": " + name).toStdString());
            const Template source = bundle->LoadAsset<Template>(name).value_or(Template());
            EXPECT_TRUE(source &&
                        (AsksForProperties(source) ? source.Component() != nullptr : Scene::Inspect(source, layOut)));
            EXPECT_TRUE(CompiledTemplates::IsCompiled(source.File())) << "It was packed without its compiled form.";
        }
    }
    EXPECT_GT(copies, 0) << "The search for templates is broken.";
}

} // namespace
} // namespace Quor::Tumbo::Testing
