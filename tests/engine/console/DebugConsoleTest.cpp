/*
 * Checks the store behind the debug console and the flag for demo mode that listens to the same
 * messages. Entries come from two sides: the engine lists its variables and confirms changes by
 * message, while the app registers its own variables, properties and functions, which are written
 * directly through their binding. Texts that reach the shared listener are collected in one list,
 * so its content shows what was announced, in which order, and what stayed silent. The flag that
 * asks for a UI rebuild is set by a new listing and cleared by OnUIUpdated.
 */
#include "engine/console/DebugConsoleData.h"
#include "engine/console/DevFlags.h"
#include "messages/commands/DebugConsoleCommands.h"
#include "messages/reports/DebugConsoleReports.h"
#include "support/engine/EngineTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using testing::ElementsAre;
using LineKind = DebugConsoleVarData::LineKind;

class DebugConsoleTest : public EngineTest {
protected:
    // Keeps the order of the console's sorted entries, so tests can check the sorting by name.
    QStringList NamesIn(const QString& category) const {
        QStringList names;
        for (const auto& entry : console.GetSortedEntries(category))
            names << entry->VarName;
        return names;
    }

    DebugConsoleData& console = DebugConsoleData::Instance();
    QStringList heard;
    const Callback<void(const QString&)> hear{&owner, [this](const QString& text) { heard << text; }};
};

TEST_F(DebugConsoleTest, FollowsTheEnginesListingAndVerifications) {
    StartLink();
    console.StatusTextChanged += hear;
    Deliver(InitDebugConsoleVarMessage{{{"speed", "Wheels", -9999, 9999, ConsoleVarUnion(1.5)},
                                        {"Turns", "Wheels", -10000, 0, ConsoleVarUnion(std::int64_t(-2))},
                                        {"Blink", "eyes", 0, 1, ConsoleVarUnion(std::uint8_t(1))},
                                        {"Size", "eyes", 3, 3, ConsoleVarUnion(std::uint64_t(3))},
                                        {"Wink", "eyes", 0, 1, ConsoleVarUnion(std::string("Wink"))}}});
    EXPECT_TRUE(console.NeedsUIUpdate());
    // Sorting ignores letter case: by plain character codes Wheels would come before eyes, and
    // Turns before speed.
    EXPECT_THAT(console.GetSortedCategories(), ElementsAre("eyes", "Wheels"));
    EXPECT_THAT(NamesIn("Wheels"), ElementsAre("speed", "Turns"));
    // The kind follows from value and range. A number from -9999 to 9999 gets a slider, and one
    // whose range starts at -10000 a text field, as does Size, whose limits are equal. The uint8
    // becomes a checkbox and the string a button.
    const std::pair<QString, LineKind> kinds[] = {{"speed", LineKind::Slider},
                                                  {"Turns", LineKind::Text},
                                                  {"Blink", LineKind::Checkbox},
                                                  {"Size", LineKind::Text},
                                                  {"Wink", LineKind::Button}};
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(console.GetExistingLineUI(name)->GetLineKind(), kind) << name.toStdString();

    // Clears the request for a rebuild, so the last check shows that verifications change values
    // without asking for one.
    console.OnUIUpdated();
    const auto speed = console.GetExistingLineUI("speed");
    speed->ValueRefreshed += {&owner, [&] { heard << QString::number(speed->ValueAsDouble); }};
    Deliver(VerifyDebugConsoleVarMessage{"speed", "set", ConsoleVarUnion(2.5), true});
    Deliver(VerifyDebugConsoleVarMessage{"other", "unknown", ConsoleVarUnion(9.0), false});
    console.Dispose();
    Deliver(VerifyDebugConsoleVarMessage{"speed", "unheard", ConsoleVarUnion(3.5), true});
    // The successful answer gives its status text and then the new value. The failed one gives its
    // text alone, and after Dispose nothing is heard.
    EXPECT_THAT(heard, ElementsAre("set", "2.5", "unknown"));
    EXPECT_FALSE(console.NeedsUIUpdate());
}

TEST_F(DebugConsoleTest, AnAppVariableIsReboundByASecondRegistrationAndEndsWithItsOwner) {
    bool first = false;
    bool second = true;
    auto secondOwner = std::make_unique<QObject>();
    console.DebugConsoleVarUpdated += hear;
    console.AddConsoleVar("Fast", "QA", &owner, first);
    const auto entry = console.GetExistingLineUI("QA", "Fast");
    console.AddConsoleVar("Fast", "QA", secondOwner.get(), second);
    EXPECT_THAT(console.GetSortedEntries("QA"), ElementsAre(entry));
    // The value 1 can only come from second, as first is false: the same entry now reads the newly
    // registered variable.
    EXPECT_EQ(entry->ValueAsUInt64, 1);

    console.SetAppValue(*entry, false);
    EXPECT_FALSE(second);
    secondOwner.reset();
    // The bound variable's owner is gone, so this write must neither reach a variable nor be
    // announced. The single Fast in the list stems from the write before.
    console.SetAppValue(*entry, true);
    EXPECT_FALSE(first || second);
    EXPECT_THAT(heard, ElementsAre("Fast"));
}

TEST_F(DebugConsoleTest, AddsPropertiesAndFunctionsAndRemovesThem) {
    QQuickItem item;
    console.AddConsoleProperty("opacity", "Look", &item, 0, 1);
    console.SetAppValue(*console.GetExistingLineUI("opacity"), 0.25f);
    // An exact comparison is possible because 0.25 has the same value as a float and as a double.
    EXPECT_EQ(item.opacity(), 0.25);

    console.AddConsoleFunction("Say", "Look", hear);
    console.GetExistingLineUI("Say")->AppVarHandler("hello");
    EXPECT_THAT(heard, ElementsAre("hello"));

    log.ExpectError("Attempted to add nonexistent var: shine");
    console.AddConsoleProperty("shine", "Look", &item);
    // A name of 256 characters is refused with an exception, unlike the unknown property above,
    // which is logged.
    EXPECT_THROW(console.AddConsoleFunction(QString(256, 'x'), "Look", hear), std::invalid_argument);

    console.OnUIUpdated();
    // Name and category must both match, so this call removes nothing and Say is still listed
    // below. Given a category alone, the later call removes all that is left in it.
    console.RemoveConsoleData("Say", "Elsewhere");
    console.RemoveConsoleData("opacity", "Look");
    EXPECT_THAT(NamesIn("Look"), ElementsAre("Say"));
    console.RemoveConsoleData("Look");
    EXPECT_THAT(console.GetSortedCategories(), testing::IsEmpty());
    EXPECT_FALSE(console.NeedsUIUpdate());
}

TEST_F(DebugConsoleTest, DemoModeFollowsOnlySuccessfulVerificationsOfItsVariable) {
    StartLink();
    DevFlags& flags = DevFlags::Instance();
    flags.RequestDemoMode();
    EXPECT_EQ(LastSent<GetDebugConsoleVarMessage>().varName(), "DemoMode");
    Step(3);
    // Asking does not change the flag; it stays off until an answer arrives.
    EXPECT_FALSE(flags.DemoMode());

    const ConsoleVarUnion on(std::uint8_t(2));
    const ConsoleVarUnion off(std::uint8_t(0));
    // The steps build on one another. A value of 2 counts as on. The flag then has to survive a
    // failed answer, another variable's answer and a zero sent as a double, before a successful
    // uint8 zero turns it off.
    const std::pair<VerifyDebugConsoleVarMessage, bool> steps[] = {
        {{"DemoMode", "", on, true}, true},   {{"DemoMode", "", off, false}, true},
        {{"Other", "", off, true}, true},     {{"DemoMode", "", ConsoleVarUnion(0.0), true}, true},
        {{"DemoMode", "", off, true}, false},
    };
    for (const auto& [message, demoMode] : steps) {
        Deliver(message);
        EXPECT_EQ(flags.DemoMode(), demoMode);
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
