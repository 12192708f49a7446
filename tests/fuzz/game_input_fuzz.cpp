// Feeds arbitrary console input to the game's readers in the order a game takes them: a name,
// moves, the play-again answer, again and again. Each read must agree with the stream
// extraction it stands for (an int, a char), and every name must be printable UTF-8 of at
// most 19 bytes made of the bytes typed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "tictactoe/player_name.h"
#include "tictactoe/typed_input.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

std::size_t position(std::stringbuf& in) {
    return static_cast<std::size_t>(in.pubseekoff(0, std::ios::cur, std::ios::in));
}

// Where an extraction left its stream, read as far as it went.
std::size_t stopped(std::istringstream& oracle, std::size_t length) {
    if (oracle.eof()) return length;
    oracle.clear();
    return static_cast<std::size_t>(oracle.tellg());
}

// Decodes the name as UTF-8 by the code points' bit patterns; false for a malformed name or
// a control character in it.
bool printableUtf8(const std::string& name) {
    for (std::size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        const std::size_t length = lead < 0x80       ? 1
                                   : lead >> 5 == 6  ? 2
                                   : lead >> 4 == 14 ? 3
                                   : lead >> 3 == 30 ? 4
                                                     : 0;
        if (length == 0 || i + length > name.size()) return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(name[i + k]);
            if (byte >> 6 != 2) return false;
            code = code << 6 | (byte & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        if ((code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F)) return false;
        i += length;
    }
    return true;
}

// The name's bytes appear in order in what the read took.
bool takenFrom(const std::string& name, const std::string& taken) {
    std::size_t at = 0;
    for (const char c : name) {
        at = taken.find(c, at);
        if (at == std::string::npos) return false;
        ++at;
    }
    return true;
}

void checkName(std::stringbuf& in, const std::string& text) {
    const std::size_t from = position(in);
    char name[nameBytes + 1];
    readPlayerName(in, name);
    const std::size_t to = position(in);
    const std::string kept(name);
    const std::string taken = text.substr(from, to - from);
    check(kept.size() <= nameBytes && printableUtf8(kept) && takenFrom(kept, taken));
    check(taken.find('\n') == std::string::npos);
    // It stops at the line end or the input's end, or where no character of 4 bytes fits.
    check(to == text.size() || text[to] == '\n' || kept.size() > nameBytes - 4);
}

// Nothing once the extraction of an int ends the input; the number it gives; else 0, with the
// rest of the line dropped.
bool checkMove(std::stringbuf& in, const std::string& text) {
    const std::size_t from = position(in);
    std::istringstream oracle(text.substr(from));
    int number = 0;
    const bool extracted = static_cast<bool>(oracle >> number);
    const bool ended = !extracted && oracle.eof();
    const std::size_t oracleStop = from + stopped(oracle, text.size() - from);
    const std::optional<int> move = readMove(in);
    const std::size_t to = position(in);
    if (ended) {
        check(!move);
        return false;
    }
    check(move.has_value());
    if (extracted) {
        check(*move == number && to == oracleStop);
    } else {
        const std::size_t lineEnd = text.find('\n', oracleStop);
        check(*move == 0 && to == (lineEnd == std::string::npos ? text.size() : lineEnd + 1));
    }
    return true;
}

// As the extraction of a char: "y" or "Y" plays again.
bool checkPlayAgain(std::stringbuf& in, const std::string& text) {
    const std::size_t from = position(in);
    std::istringstream oracle(text.substr(from));
    char answer = 'n';
    const bool extracted = static_cast<bool>(oracle >> answer);
    const bool again = readPlayAgain(in);
    check(again == (extracted && (answer == 'y' || answer == 'Y')));
    check(position(in) == from + stopped(oracle, text.size() - from));
    return extracted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::stringbuf in(text, std::ios::in);
    for (bool going = true; going;) {
        checkName(in, text);
        for (int move = 0; move < 3 && going; ++move) going = checkMove(in, text);
        going = going && checkPlayAgain(in, text);
    }
    return 0;
}
