// How long one byte takes on the clone cable. The wire paces the bytes it
// carries by it, and a replayed trace takes it off the delays it recorded.
// It stands alone because the wire is built on the receiver, which answers
// from the replay: the replay cannot include the wire.
#pragma once

#include <cstdint>

inline constexpr int64_t SIM_BYTE_NS = 1041667;   // 10 bits at 9600 baud
