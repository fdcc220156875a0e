// Splits the text of a definition file into tokens.
#pragma once

#include "tools/plixc/Schema.h"

namespace Quor::Plixc {

struct Token {
    /// A name may be dotted. A doc comment is trailing when another token stands before it on its line.
    enum class Kind { Name, Number, String, Symbol, Doc, TrailingDoc, End };

    Kind kind;
    std::string text;
    int line;
};

/// The last token is always `End`.
std::vector<Token> Tokenize(const std::string& file, std::string_view text);

} // namespace Quor::Plixc
