// The receive ring of the serial driver: 2,048 bytes, of which 2,047 can be
// unread at once. It never wraps into "empty": a byte that finds it full is
// dropped and counted, and what the ring holds is never lost.
#pragma once

#include <cstdint>

inline constexpr int COM_RING_SIZE = 2048;

struct com_ring {
    uint8_t buffer[COM_RING_SIZE] = {};
    uint16_t head = 0;     // next byte stored
    uint16_t tail = 0;     // next byte taken
    uint32_t dropped = 0;  // bytes that arrived while the ring was full

    int count() const { return head >= tail ? head - tail : head - tail + COM_RING_SIZE; }
    int room() const { return COM_RING_SIZE - 1 - count(); }

    // Stores b; false (and counted) when the ring is full.
    bool push(uint8_t b)
    {
        if (room() == 0) {
            dropped++;
            return false;
        }
        buffer[head] = b;
        head = uint16_t((head + 1) % COM_RING_SIZE);
        return true;
    }

    // Takes the oldest byte; -1 when empty.
    int pop()
    {
        if (head == tail)
            return -1;
        const uint8_t b = buffer[tail];
        tail = uint16_t((tail + 1) % COM_RING_SIZE);
        return b;
    }

    void clear() { head = tail = 0; }
};
