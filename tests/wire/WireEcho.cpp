// wire_echo UNION: unpacks unions from standard input and packs them to standard output, so that another encoder can
// be compared with ours. It stops with status 1 at a cut message or at a tag without a member.

#include "messages/streams/MessageEngineToGame.h"
#include "messages/streams/MessageGameToEngine.h"
#include "messages/streams/MessageViz.h"

#include <cstdio>

namespace Quor::Tumbo::Testing {
namespace {

std::vector<std::uint8_t> ReadStandardInput() {
    std::vector<std::uint8_t> bytes;
    for (int byte = std::getchar(); byte != EOF; byte = std::getchar())
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

template <class Union>
int Echo() {
    const std::vector<std::uint8_t> input = ReadStandardInput();
    Plix::Reader reader(input);
    Union message;
    while (!reader.AtEnd()) {
        const std::size_t start = reader.Position();
        try {
            message.Unpack(reader);
        } catch (const Plix::EndOfInput&) {
            std::fprintf(stderr, "wire_echo: the message at byte %zu is cut short\n", start);
            return 1;
        }
        if (!message.HasMember()) {
            std::fprintf(stderr, "wire_echo: tag %d at byte %zu has no member\n", Plix::ToUnderlying(message.GetTag()),
                         start);
            return 1;
        }
        const std::vector<std::uint8_t> output = Plix::Packed(message);
        std::fwrite(output.data(), 1, output.size(), stdout);
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

constexpr std::pair<std::string_view, int (*)()> kUnions[] = {
    {"MessageGameToEngine", Echo<ExternalInterface::MessageGameToEngine>},
    {"MessageEngineToGame", Echo<ExternalInterface::MessageEngineToGame>},
    {"MessageViz", Echo<VizInterface::MessageViz>},
};

} // namespace
} // namespace Quor::Tumbo::Testing

int main(int argc, char** argv) {
    for (const auto& [name, echo] : Quor::Tumbo::Testing::kUnions) {
        if (argc == 2 && name == argv[1])
            return echo();
    }
    std::fputs("usage: wire_echo MessageGameToEngine|MessageEngineToGame|MessageViz\n", stderr);
    return 2;
}
