/*
 * Writes the C++ class for one record as text, into a header and a source that grow side by side.
 * `Emit` prints the operations in a fixed order, asking `FieldCode` for each field's piece and
 * joining the pieces. Fields are walked in the order of the definition throughout, so reading,
 * writing and offsets agree on the layout. Setters hold the checks, and the constructor with
 * parameters reaches them through `Initialize`. The storage struct comes last; the member
 * functions above can name it because C++ compiles their bodies once the class is complete.
 */
#include "tools/plixc/Emitters.h"

#include "tools/plixc/FieldCode.h"

namespace Quor::Plixc {
namespace {

/// The header gets the trivial accessors; everything else goes to the source, to keep its users quick to compile.
class RecordEmitter {
public:
    RecordEmitter(const Definition& record, CppFiles& out)
        : _record(record), _name(record.name), _header(out.header), _source(out.source) {}

    void Emit() {
        _header.Line();
        _header.Comment(_record.doc);
        _header.Line("class ", _name, " {\npublic:");
        if (_record.fields.empty())
            FieldlessOperations();
        else
            Operations();
        _header.Line("};");
    }

private:
    using Lines = std::vector<std::string>;

    // Built apart because the general path would break with no fields: the constructor with
    // parameters would be a second default one, and the comparison would return an empty
    // expression. Everything stands in the header, so the source gets nothing.
    void FieldlessOperations() {
        _header.Line("    ", _name, "() = default;");
        _header.Line("    explicit ", _name, "(::Quor::Plix::Reader&) {}");
        _header.Line("    void Unpack(::Quor::Plix::Reader&) {}");
        _header.Line("    void UnpackFixed(const std::uint8_t*) {}");
        _header.Line("    void Pack(::Quor::Plix::Writer&) const {}");
        _header.Line("    static constexpr std::int32_t Size() { return 0; }");
        _header.Line("    bool operator==(const ", _name, "&) const = default;");
    }

    void Operations() {
        Constructors();
        _header.Line();
        for (const Field& field : _record.fields)
            Accessors(field);
        _header.Line();
        Initialize();
        if (!_record.Has("no_member_initialize"))
            InitializeWithMember();
        Unpack();
        Define("void", "Pack(::Quor::Plix::Writer& writer) const", Each(&FieldCode::Write));
        Size();
        Define("bool", "operator==(const " + _name + "& other) const",
               {"return " + Joined(Each(&FieldCode::Equal), " &&\n           ")});
        Hash();
        if (_record.Has("visitable"))
            VisitFields();
        Storage();
    }

    void Constructors() {
        // The `Blank` constructor takes the place of the default one, so code that wants an
        // unfilled record must say so.
        if (_record.Has("no_default_constructor"))
            _header.Line("    explicit ", _name, "(::Quor::Plix::Blank) {}");
        else
            _header.Line("    ", _name, "() = default;");

        // With one field the constructor could serve as an implicit conversion from that field's
        // type, so it is made explicit. The word is kept out of `Body`, since C++ allows it inside
        // the class alone.
        _header.Line(_record.fields.size() == 1 ? "    explicit " : "    ", _name, "(", Parameters(), ");");
        Lines arguments;
        for (const Field& field : _record.fields)
            arguments.push_back(FieldCode(field).Forwarded(field.name));
        Body(_name + "::" + _name + "(" + Parameters() + ")", {"Initialize(" + Joined(arguments, ", ") + ")"});

        _header.Line("    explicit ", _name, "(::Quor::Plix::Reader& reader);");
        Body(_name + "::" + _name + "(::Quor::Plix::Reader& reader)", {"Unpack(reader)"});
    }

    void Accessors(const Field& field) {
        const FieldCode code(field);
        const std::string type = CppType(field);
        _header.Comment(field.doc, "    ");
        _header.Line("    ", code.IsScalar() ? type : "const " + type + "&", " ", field.name, "() const { return ",
                     code.Stored(), "; }");
        // Lists, arrays, records and unions can be edited in place; scalars and strings get no
        // such getter and change through their setter.
        if (!code.IsScalar() && !code.IsString())
            _header.Line("    ", type, "& ", field.name, "() { return ", code.Stored(), "; }");

        const std::string setter = SetterName(_record, field) + "(" + code.ParameterType() + " value)";
        const std::string store = code.Stored() + " = " + code.Forwarded("value");
        if (code.Check().empty())
            _header.Line("    void ", setter, " { ", store, "; }");
        else
            Define("void", setter, {code.Check(), store});
        if (field.shape == Field::Shape::Array)
            SetterFromSpan(field);
    }

    void SetterFromSpan(const Field& field) {
        const std::string length = std::to_string(field.count);
        // A plain length of 4 gives the text `4`; a length taken from an enum gives `(int)` and
        // the member's full dotted name.
        const std::string lengthText = field.countName.empty() ? length : "(int)" + field.countName;
        Define(
            "void", SetterName(_record, field) + "(std::span<const " + CppItemType(field) + "> value)",
            {"::Quor::Plix::CheckArray(\"" + field.name + "\", value.size(), " + length + ", \"" + lengthText + "\")",
             "::Quor::Plix::AssignItems(" + FieldCode(field).Stored() + ", value)"});
    }

    void Initialize() { Define(_name + "&", "Initialize(" + Parameters() + ")", SetAll()); }

    /// A record with a union field can also be filled with that union's member in its place.
    void InitializeWithMember() {
        // Each union field yields one overload, in which that field alone takes a member. As
        // templates they must stand in the header with their bodies.
        for (const Field& field : _record.fields) {
            if (!FieldCode(field).IsUnion())
                continue;
            _header.Line("    template <class Member>");
            // Keeps the union itself out: `Member&&` could otherwise match it better than the
            // plain `Initialize` does.
            _header.Line("        requires(!std::is_same_v<std::remove_cvref_t<Member>, ", CppType(field), ">)");
            _header.Line("    ", _name, "& Initialize(", Parameters(&field), ") {");
            for (const std::string& statement : SetAll(&field))
                _header.Line("        ", statement, ";");
            _header.Line("    }");
        }
    }

    /// A record of constant size takes its bytes at once, with one check of the input's length rather than one for each
    /// field, and reads each field at its place: the robot's state, the most frequent message, unpacks in about two
    /// thirds of the time. A cut record is left as it was.
    void Unpack() {
        const auto size = _record.FixedSize();
        if (!size) {
            Define("void", "Unpack(::Quor::Plix::Reader& reader)", Each(&FieldCode::Read));
            return;
        }
        // `ReadBytes` runs before any field is touched. `UnpackFixed` gets a bare pointer and has
        // no length to test, so its caller must supply the full constant size.
        Define("void", "Unpack(::Quor::Plix::Reader& reader)",
               {"UnpackFixed(reader.ReadBytes(" + std::to_string(*size) + ").data())"});
        Lines reads;
        std::int64_t offset = 0;
        for (const Field& field : _record.fields) {
            reads.push_back(FieldCode(field).ReadAt(offset));
            // There are no gaps: sizes 4, 1 and 8 put the fields at 0, 4 and 5. `value()` relies
            // on each field of such a record having a constant size.
            offset += field.FixedSize().value();
        }
        Define("void", "UnpackFixed(const std::uint8_t* bytes)", reads);
    }

    void Size() {
        if (const auto size = _record.FixedSize()) {
            _header.Line("    static constexpr std::int32_t Size() { return ", *size, "; }");
            return;
        }
        // Constant sizes are summed now and the others at run time: fields of 4 and 2 bytes beside
        // a string give `return 6 + ` and the string's size.
        std::int64_t constant = 0;
        std::string varying;
        for (const Field& field : _record.fields) {
            if (const auto size = field.FixedSize())
                constant += *size;
            else
                varying += " + " + FieldCode(field).Size();
        }
        Define("std::int32_t", "Size() const", {"return " + std::to_string(constant) + varying});
    }

    void Hash() {
        Lines statements{"std::uint32_t hash = ::Quor::Plix::kHashSeed"};
        for (const Field& field : _record.fields) {
            // Strings, lists and arrays are left out. That cannot part equal records; it makes
            // those that differ only there share a hash.
            if (const FieldCode code(field); code.IsHashed())
                statements.push_back("hash = ::Quor::Plix::FoldHash(hash, ::Quor::Plix::HashOf(" + code.Stored() +
                                     "))");
        }
        statements.push_back("return hash");
        Define("std::int32_t", "GetHashCode() const", statements);
    }

    void VisitFields() {
        for (const char* qualifier : {" const", ""}) {
            _header.Line("    template <class Visitor>");
            _header.Line("    void VisitFields(Visitor&& visit)", qualifier, " {");
            for (const Field& field : _record.fields)
                _header.Line("        visit(\"", field.name, "\", ", FieldCode(field).Stored(), ");");
            _header.Line("    }");
        }
    }

    /// In a struct of their own the fields keep their names, which no prefix could do for `_unused` or `DefName`.
    void Storage() {
        // The name `_fields` must match the prefix that `FieldCode` puts before each stored name.
        _header.Line("\nprivate:\n    struct {");
        for (const Field& field : _record.fields)
            _header.Line("        ", CppType(field), " ", field.name, "{", FieldCode(field).Default(), "};");
        _header.Line("    } _fields;");
    }

    /// All fields as parameters; `asMember`, if given, as a member of its union.
    std::string Parameters(const Field* asMember = nullptr) const {
        Lines parameters;
        for (const Field& field : _record.fields) {
            // Compared by address, so `asMember` must point into this record's own fields; null
            // matches none.
            parameters.push_back(&field == asMember ? "Member&& " + field.name + "State"
                                                    : FieldCode(field).ParameterType() + " " + field.name);
        }
        return Joined(parameters, ", ");
    }

    Lines SetAll(const Field* asMember = nullptr) const {
        Lines statements;
        for (const Field& field : _record.fields) {
            const FieldCode code(field);
            // A checked field goes through its setter, so the check is written once; the unchecked
            // ones are assigned directly.
            if (&field == asMember)
                statements.push_back(code.Stored() + ".Initialize(std::forward<Member>(" + field.name + "State))");
            else if (code.Check().empty())
                statements.push_back(code.Stored() + " = " + field.name);
            else
                statements.push_back(SetterName(_record, field) + "(" + code.Forwarded(field.name) + ")");
        }
        statements.push_back("return *this");
        return statements;
    }

    Lines Each(std::string (FieldCode::*piece)() const) const {
        Lines pieces;
        for (const Field& field : _record.fields)
            pieces.push_back((FieldCode(field).*piece)());
        return pieces;
    }

    /// Declares a member function in the header and defines it in the source.
    void Define(const std::string& result, const std::string& signature, const Lines& statements) {
        // The signature is repeated after the class name in the source, so it cannot hold words
        // such as `static` or `explicit`; functions that need those write their header line
        // themselves.
        _header.Line("    ", result, " ", signature, ";");
        Body(result + " " + _name + "::" + signature, statements);
    }

    void Body(const std::string& head, const Lines& statements) {
        // Statements come without semicolons: `a` and `return b` become `a;` and `return b;`, one
        // to a line.
        _source.Line("\n", head, " {\n    ", Joined(statements, ";\n    "), ";\n}");
    }

    // References into the caller's record and files, which must outlive the emitter.
    const Definition& _record;
    const std::string& _name;
    CppText& _header;
    CppText& _source;
};

} // namespace

void EmitRecord(const Definition& record, CppFiles& out) {
    RecordEmitter(record, out).Emit();
}

} // namespace Quor::Plixc
