// What the compiler makes of definitions, and what it refuses. The generated code is tested in tests/messages.

#include "tools/plixc/Compiler.h"
#include "tools/plixc/Hashes.h"

#include <QTemporaryDir>
#include <filesystem>
#include <gmock/gmock.h>

namespace Quor::Plixc {
namespace {

using testing::HasSubstr;
using testing::Not;

/// `text` begins on line 2 of A.plix.
Schema CompileOne(const std::string& text) {
    return Compile({{"A.plix", "namespace N\n" + text}});
}

// Gives the message of a DefinitionError. Definitions that compile yield "no error", which matches
// no expected message, so a fault that goes unnoticed fails the test. Other exceptions pass
// through.
std::string ErrorOf(const Files& files) {
    try {
        Compile(files);
    } catch (const DefinitionError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Compiler, ReportsEachFaultWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"record R { int8 a; }", "2: unexpected character ';'"},
        {"record R { string8 a = \"x }", "2: a string must end on its line and hold no backslash"},
        {"record R {\n int8 a", "3: expected a type or '}', found the end of the file"},
        {"record R {\n int8\n int8 b }", "3: the field has no name"},
        {"union U : int8 {}", "2: expected 'uint8' or 'uint16', found 'int8'"},
        {"union U : uint8 [hashed] {}", "2: expected 'digest', found 'hashed'"},
        {"record R {}\nrecord R {}", "3: 'N.R' is already defined at A.plix:2"},
        {"record R {\n\n Missing m }", "4: unknown type 'Missing'"},
        {"record R { int8 a\n int8 A }", "3: 'A' is named twice"},
        {"record R { int8 Size }", "2: 'Size' cannot name a field or member"},
        {"record R { uint8 a = 256 }", "2: 256 does not fit uint8"},
        {"record R { int8 a = 1.5 }", "2: '1.5' is not an integer"},
        {"record R { bool a = 1 }", "2: '1' is not a bool"},
        {"record R { float32 a = 1e99 }", "2: '1e99' is not a float32"},
        {"record R { int8[2] a = 1 }", "2: only a bool, number, enum or string has a default"},
        {"record R { int8[..uint8 max 256] a }", "2: the length must be from 1 to 255"},
        {"record R { string16[2] a }", "2: an array's items and a union's members cannot be string16"},
        {"enum E : int8 { A }\nrecord R { E e = B }", "3: 'E' has no member 'B'"},
        {"enum E : int8 { A = 127\n B }", "3: 128 does not fit int8"},
        {"enum E : int8 { A = B\n B }", "2: 'B' is not an earlier member"},
        {"enum E : int8 { A\n A }", "3: 'A' is named twice"},
        {"record P [no_default_constructor] { bool b }\nrecord R { P p }", "3: 'P' has no parameterless constructor"},
        {"union U : uint8 { bool a = 0\n int8 b = 2 }", "3: tags count up from 0: expected 1"},
        {"record R { U u }\nunion U : uint8 { R = 0 }", "3: 'R' contains itself"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(ErrorOf({{"A.plix", std::string("namespace N\n") + text}}), std::string("A.plix:") + error);

    EXPECT_EQ(ErrorOf({{"A.plix", "record R {}"}}), "A.plix:1: a namespace line must come first");
    // No record contains itself here, but A needs Y from B.plix and B needs X from A.plix, so the
    // two files depend on each other in a circle.
    EXPECT_EQ(ErrorOf({{"A.plix", "namespace N record A { Y y } record X {}"},
                       {"B.plix", "namespace N record B { X x } record Y {}"}}),
              "B.plix:1: this file and A.plix need each other");
}

TEST(Compiler, LooksNamesUpFromTheInnerNamespaceOutwards) {
    // The second namespace line replaces the first instead of nesting in it. From there a bare
    // State finds the nearest one, the dotted name reaches the outer one, and Outer is found one
    // level up.
    const Schema schema = CompileOne(R"(
        record State {}
        record Outer {}
        namespace N.Inner
        record State {}
        record User { State inner  N.State dotted  Outer outer }
    )");
    std::vector<std::string> types;
    for (const Field& field : schema.byFullName.at("N.Inner.User")->fields)
        types.push_back(field.definition->FullName());
    EXPECT_THAT(types, testing::ElementsAre("N.Inner.State", "N.State", "N.Outer"));
}

TEST(Compiler, HeadersHoldDocCommentsAndOnlyWhatTheyNeedInOrder) {
    // Whole uses Part before it is defined, so the generated classes must change places. A doc
    // comment behind a field on the same line belongs to that field, and a plain comment stays out
    // of the header.
    const Files files = Generate(Compile({
        {"x/A.plix",
         "namespace N\n/// Before.\nrecord Whole { Part part /// Behind.\n // Private.\n } record Part { E e }"},
        {"x/E.plix", "namespace N enum E : int8 { A }"},
        {"U.plix", "namespace N union U : uint8 { Whole = 0 }"},
    }));
    const std::string& header = files.at("x/A.h");
    EXPECT_THAT(header, HasSubstr("#include \"messages/x/E.h\""));
    EXPECT_THAT(header, HasSubstr("/// Before.\nclass Whole"));
    EXPECT_THAT(header, HasSubstr("/// Behind.\n    const ::N::Part& part()"));
    EXPECT_THAT(header, Not(HasSubstr("Private.")));
    EXPECT_LT(header.find("class Part"), header.find("class Whole"));
    // A union that names a record as a member does not pull in that record's header.
    EXPECT_THAT(files.at("U.h"), Not(HasSubstr("x/A.h")));
    // The index pairs each C++ class with the header that declares it.
    EXPECT_THAT(files.at("index.txt"), HasSubstr("N::Whole messages/x/A.h\n"));
}

TEST(Compiler, TheDigestFollowsWhatTravelsAndNothingElse) {
    const auto digest = [](const std::string& record) {
        // The temporary schema lives until the end of the full expression, so the definition it
        // owns is still there while Digest reads it.
        return Digest(*CompileOne("union U : uint8 { R = 0 } " + record).byFullName.at("N.U"));
    };
    const auto original = digest("record R { int8 a  E e } enum E : int8 { A }");
    // Unused records, doc comments, the order of definitions, defaults and a written-out value
    // equal to the implied one leave the digest as it was.
    EXPECT_EQ(digest("record Unused {}\n/// Doc.\nenum E : int8 { A = 0 } record R { int8 a = 5  E e }"), original);
    // Each text changes one thing that is sent: the order of fields, a field's width, a single
    // value into an array, a member's number, or the width of the enum.
    for (const char* changed : {
             "record R { E e  int8 a } enum E : int8 { A }",
             "record R { int16 a  E e } enum E : int8 { A }",
             "record R { int8[..uint8] a  E e } enum E : int8 { A }",
             "record R { int8 a  E e } enum E : int8 { A = 1 }",
             "record R { int8 a  E e } enum E : int16 { A }",
         })
        EXPECT_NE(digest(changed), original) << changed;
}

TEST(Compiler, RewritesOnlyTheFilesThatChange) {
    namespace fs = std::filesystem;
    const QTemporaryDir temporary;
    const fs::path folder = temporary.path().toStdString();
    // The folder is empty, so this first call must also create the subfolder x.
    WriteChanged({{"x/Same.h", "1"}, {"x/Changed.h", "1"}}, folder);
    // The file is dated back a day so that a rewrite shows even where file times are coarse.
    // Without this, both writes could fall on the same time stamp and the check below would prove
    // nothing.
    const auto yesterday = fs::last_write_time(folder / "x/Same.h") - std::chrono::hours(24);
    fs::last_write_time(folder / "x/Same.h", yesterday);

    WriteChanged({{"x/Same.h", "1"}, {"x/Changed.h", "22"}}, folder);
    EXPECT_EQ(fs::last_write_time(folder / "x/Same.h"), yesterday);
    // The new text has two characters and the old one had one, so the size tells which is on disk.
    EXPECT_EQ(fs::file_size(folder / "x/Changed.h"), 2u);
}

} // namespace
} // namespace Quor::Plixc
