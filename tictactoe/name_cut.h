// Where a typed name is cut: it keeps at most 19 bytes, never part of a UTF-8 character.
#pragma once
#include <cstddef>
#include <string_view>

// The bytes a name keeps, with its zero byte, in the game's 20-byte name arrays.
constexpr std::size_t nameBytes = 19;

// How many bytes of typed a name keeps: at most nameBytes, backed up to the start of a
// character that the cut would split. Bytes that are no UTF-8 are kept as they are.
std::size_t nameCut(std::string_view typed);
