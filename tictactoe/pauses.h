// The counted pauses that pace the screens and the winner lines.
#pragma once

constexpr long shortPause = 10'000'000;
constexpr long longPause = 100'000'000;
