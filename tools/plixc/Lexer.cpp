/*
 * Cuts a definition file into tokens, one line at a time. Each line is consumed from its front:
 * its first characters choose the kind, and the matched piece is appended to a token list shared
 * by all lines. No token crosses a line, and plain comments and white space leave none. A
 * character that fits nothing throws with its file and line.
 */
#include "tools/plixc/Lexer.h"

#include <cctype>

namespace Quor::Plixc {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The length of the name or number at the front of `text`.
std::size_t WordLength(std::string_view text, bool isNumber) {
    std::size_t length = 1;
    for (; length < text.size(); ++length) {
        const char c = text[length];
        // A dot joins when a name character follows, so `A.B` is one word, while `1..` stops after
        // the 1 and leaves `..` to be a symbol.
        const bool joins = c == '.' && length + 1 < text.size() && IsNameCharacter(text[length + 1]);
        // Takes `1e-5` as one number, yet `1-5` as 1 and -5.
        const bool isExponentSign = isNumber && (c == '-' || c == '+') && std::tolower(text[length - 1]) == 'e';
        if (!IsNameCharacter(c) && !joins && !isExponentSign)
            break;
    }
    return length;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

void TokenizeLine(const Location& location, std::string_view rest, std::vector<Token>& tokens) {
    const std::size_t tokensBefore = tokens.size();
    const auto take = [&](Token::Kind kind, std::size_t length) {
        tokens.push_back({kind, std::string(rest.substr(0, length)), location.line});
        rest.remove_prefix(length);
    };

    while (!rest.empty()) {
        const char c = rest.front();
        if (std::isspace(static_cast<unsigned char>(c))) {
            rest.remove_prefix(1);
        } else if (rest.starts_with("///")) {
            // The list holds earlier lines too, so only growth since this line began makes the
            // comment trailing.
            const auto kind = tokens.size() > tokensBefore ? Token::Kind::TrailingDoc : Token::Kind::Doc;
            tokens.push_back({kind, Trimmed(rest.substr(3)), location.line});
            return;
        } else if (rest.starts_with("//")) {
            // Must be tested after `///`, which also starts with these two slashes.
            return;
        } else if (IsDigit(c) || c == '-') {
            take(Token::Kind::Number, WordLength(rest, true));
        } else if (IsNameCharacter(c)) {
            take(Token::Kind::Name, WordLength(rest, false));
        } else if (c == '"') {
            rest.remove_prefix(1);
            // A backslash before the closing quote ends the search too and is refused like a
            // missing quote.
            const std::size_t end = rest.find_first_of("\"\\");
            if (end == std::string_view::npos || rest[end] != '"')
                throw DefinitionError(location, "a string must end on its line and hold no backslash");
            take(Token::Kind::String, end);
            rest.remove_prefix(1);
        } else if (rest.starts_with("..")) {
            take(Token::Kind::Symbol, 2);
        } else if (std::string_view("{}[]():=,").find(c) != std::string_view::npos) {
            take(Token::Kind::Symbol, 1);
        } else {
            throw DefinitionError(location, std::string("unexpected character '") + c + "'");
        }
    }
}

} // namespace

std::vector<Token> Tokenize(const std::string& file, std::string_view text) {
    std::vector<Token> tokens;
    Location location{file, 0};
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        ++location.line;
        TokenizeLine(location, line, tokens);
        // The last line may lack a line break, so the step past it is capped at what is left.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
    }
    tokens.push_back({Token::Kind::End, "the end of the file", location.line});
    return tokens;
}

} // namespace Quor::Plixc
