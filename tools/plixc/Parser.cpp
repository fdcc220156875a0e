/*
 * Reads the tokens of one file by recursive descent and appends the definitions to the caller's
 * `SourceFile`. `ParseFile` loops over namespace lines and definitions; each definition reads its
 * head and attributes, then `ParseBody` runs the parser for its kind of item. The methods share
 * one position in the token list, decide on the next token alone and throw at the first mismatch.
 * Field types and values are kept as text here, so unknown types and bad numbers get through to
 * the resolver.
 */
#include "tools/plixc/Parser.h"

#include "tools/plixc/Lexer.h"

#include <initializer_list>

namespace Quor::Plixc {
namespace {

class Parser {
public:
    Parser(const std::string& path, std::string_view text) : _path(path), _tokens(Tokenize(path, text)) {}

    void ParseFile(SourceFile& file) {
        std::string scope;
        // Docs are gathered before the kind of the next line is known; those above a namespace
        // line or the end are dropped.
        for (Doc doc = LeadingDoc(); Next().kind != Token::Kind::End; doc = LeadingDoc()) {
            if (Accept("namespace")) {
                scope = Expect(Token::Kind::Name, "a namespace");
                continue;
            }
            Definition& definition = file.definitions.emplace_back();
            definition.location = Here();
            definition.doc = std::move(doc);
            // Keeps the address of `file`, so the caller must not move it while the definition is
            // in use.
            definition.file = &file;
            definition.scope = scope;
            ParseDefinition(definition);
            if (scope.empty())
                throw DefinitionError(definition.location, "a namespace line must come first");
        }
    }

private:
    using Names = std::initializer_list<std::string_view>;

    void ParseDefinition(Definition& definition) {
        definition.isFlags = Accept("flags");
        // `flags` already was the keyword, so `enum` must not be asked for as well.
        if (definition.isFlags || Accept("enum")) {
            definition.kind = Definition::Kind::Enum;
            definition.name = ExpectSimpleName();
            Expect(":");
            definition.width = ExpectWidth({"int8", "uint8", "int16", "uint16", "int32", "uint32"});
            ParseAttributes(definition, {"hashed", "group_of"});
            ParseBody(definition, definition.enumerators, &Parser::ParseEnumerator);
        } else if (Accept("record")) {
            definition.kind = Definition::Kind::Record;
            definition.name = ExpectSimpleName();
            ParseAttributes(definition, {"no_default_constructor", "no_member_initialize", "visitable"});
            ParseBody(definition, definition.fields, &Parser::ParseField);
        } else if (Accept("union")) {
            definition.kind = Definition::Kind::Union;
            definition.name = ExpectSimpleName();
            Expect(":");
            definition.width = ExpectWidth({"uint8", "uint16"});
            ParseAttributes(definition, {"digest"});
            ParseBody(definition, definition.fields, &Parser::ParseMember);
        } else {
            FailExpecting("'namespace', 'enum', 'flags', 'record' or 'union'");
        }
    }

    void ParseAttributes(Definition& definition, Names allowed) {
        while (Accept("[")) {
            do {
                const std::string name = ExpectOneOf(allowed);
                // An attribute without `=` is stored with an empty value, so its presence is what
                // counts; one given twice keeps the later value.
                definition.attributes[name] = Accept("=") ? Expect(Token::Kind::Name, "a name") : "";
            } while (Accept(","));
            Expect("]");
        }
    }

    template <class Item>
    void ParseBody(Definition& definition, std::vector<Item>& items, void (Parser::*parseItem)(Item&)) {
        Expect("{");
        // A doc comment after `{` or `}` on the same line belongs to the definition, one after an
        // item to that item.
        AddTrailingDoc(definition.doc);
        for (Doc doc = LeadingDoc(); !Accept("}"); doc = LeadingDoc()) {
            Item& item = items.emplace_back();
            item.location = Here();
            item.doc = std::move(doc);
            (this->*parseItem)(item);
            AddTrailingDoc(item.doc);
        }
        AddTrailingDoc(definition.doc);
    }

    void ParseEnumerator(Enumerator& enumerator) {
        enumerator.name = ExpectSimpleName();
        if (Accept("="))
            enumerator.literal = ParseLiteral();
    }

    void ParseField(Field& field) {
        field.typeName = Expect(Token::Kind::Name, "a type or '}'");
        if (Accept("[")) {
            // `T[4]` is an array and needs its length; `T[..uint8]` is a list with a count type,
            // and `max 9` after that is optional.
            field.shape = Accept("..") ? Field::Shape::List : Field::Shape::Array;
            if (field.shape == Field::Shape::List)
                field.countType = ExpectWidth({"uint8", "uint16"});
            if (field.shape == Field::Shape::Array || Accept("max"))
                field.bound = ParseLiteral();
            Expect("]");
        }
        // Without this check a field lacking its name would take the type on the next line as its
        // name.
        if (Next().line != field.location.line)
            throw DefinitionError(field.location, "the field has no name");
        field.name = ExpectSimpleName();
        if (Accept("="))
            field.literal = ParseLiteral();
    }

    void ParseMember(Field& member) {
        member.typeName = Expect(Token::Kind::Name, "a type or '}'");
        const bool isNamed = Next().kind == Token::Kind::Name && Next().line == member.location.line;
        // Without a name of its own, a member of type `Audio.Play` is called `Play`; with no dot,
        // `npos + 1` wraps to 0 and keeps the whole type name.
        member.name = isNamed ? ExpectSimpleName() : member.typeName.substr(member.typeName.rfind('.') + 1);
        Expect("=");
        member.literal = Literal{Literal::Kind::Number, Expect(Token::Kind::Number, "a tag")};
    }

    Literal ParseLiteral() {
        if (Next().kind == Token::Kind::Number)
            return {Literal::Kind::Number, Take()};
        if (Next().kind == Token::Kind::String)
            return {Literal::Kind::String, Take()};
        std::string name = Expect(Token::Kind::Name, "a value");
        // `(` is consumed after the word `hash` alone; `hash` without it stays an ordinary name.
        if (name != "hash" || !Accept("("))
            return {Literal::Kind::Name, std::move(name)};
        Literal literal{Literal::Kind::Hash, Expect(Token::Kind::String, "a string")};
        Expect(")");
        return literal;
    }

    Doc LeadingDoc() {
        Doc doc;
        while (Next().kind == Token::Kind::Doc)
            doc.push_back(Take());
        return doc;
    }

    void AddTrailingDoc(Doc& doc) {
        if (Next().kind == Token::Kind::TrailingDoc)
            doc.push_back(Take());
    }

    const Primitive* ExpectWidth(Names allowed) { return FindPrimitive(ExpectOneOf(allowed)); }

    std::string ExpectOneOf(Names allowed) {
        std::string choices;
        for (std::string_view name : allowed) {
            if (Accept(name))
                return std::string(name);
            // The misses collect into the message, as in `'uint8' or 'uint16'`.
            choices += (choices.empty() ? "'" : " or '") + std::string(name) + "'";
        }
        FailExpecting(choices);
    }

    std::string ExpectSimpleName() {
        // A dotted name is one `Name` token, so `Expect` alone would accept it.
        if (Next().text.find('.') != std::string::npos)
            FailExpecting("a name without dots");
        return Expect(Token::Kind::Name, "a name");
    }

    std::string Expect(Token::Kind kind, const std::string& description) {
        if (Next().kind != kind)
            FailExpecting(description);
        return Take();
    }

    void Expect(std::string_view symbol) { ExpectOneOf({symbol}); }

    bool Accept(std::string_view text) {
        // A string token does not match, so the word enum in quotes is no keyword.
        const bool matches =
            (Next().kind == Token::Kind::Name || Next().kind == Token::Kind::Symbol) && Next().text == text;
        if (matches)
            ++_position;
        return matches;
    }

    [[noreturn]] void FailExpecting(const std::string& description) const {
        const std::string found = Next().kind == Token::Kind::End ? Next().text : "'" + Next().text + "'";
        throw DefinitionError(Here(), "expected " + description + ", found " + found);
    }

    // Stays in range because the list closes with `End`, which neither `Accept` nor any `Expect`
    // here consumes.
    const Token& Next() const { return _tokens[_position]; }
    std::string Take() { return _tokens[_position++].text; }
    Location Here() const { return {_path, Next().line}; }

    std::string _path;
    std::vector<Token> _tokens;
    std::size_t _position = 0;
};

} // namespace

// After an error `file` keeps what was read before it, perhaps with a half-filled last definition.
void Parse(const std::string& path, std::string_view text, SourceFile& file) {
    Parser(path, text).ParseFile(file);
}

} // namespace Quor::Plixc
