// Telling a silent receiver from a cable that gives no echo. Two start
// packets' worth coming back is the echo of a receiver that does not
// answer, or the answers of one behind a cable that echoes nothing (its
// answer is the start packet again): a read of VFO A tells them apart,
// without a second handshake.
#pragma once

#include "clone/exchange.h"

inline constexpr int VFO_ANSWER_BYTES = 3 + 7 + 1;
// How long a check listens for an answer that comes late.
inline constexpr int LATE_ANSWER_MS = 2 * ANSWER_WAIT_MS;

// Sends the read of VFO A and listens: true when the receiver's answer
// comes without the request coming back first (it is then acknowledged),
// false when the request's echo or nothing came.
bool answers_without_echo();
