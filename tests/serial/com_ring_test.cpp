/*
 * Puts bytes through a com_ring with push and pop and checks the order they come back in, the
 * count and the drops. The ring takes 2047 bytes; a push beyond that returns false and adds to
 * dropped, and pop gives -1 once nothing is left.
 */
#include "serial/com_ring.h"

#include <gtest/gtest.h>

TEST(ComRing, CountsAcrossTheWrap)
{
    struct {
        int advance;    // bytes pushed and taken first, to place the indexes
        int unread;
    } const cases[] = {{0, 0}, {0, 5}, {2046, 5}, {2047, 2047}, {1000, 1}};
    for (const auto& c : cases) {
        com_ring r;
        for (int i = 0; i < c.advance; i++) {
            r.push(uint8_t(i));
            r.pop();
        }
        for (int i = 0; i < c.unread; i++)
            ASSERT_TRUE(r.push(uint8_t(i))) << c.advance << " " << i;
        EXPECT_EQ(r.count(), c.unread) << "advance " << c.advance;
        // Each byte went in as uint8_t(i), so the one pushed at i = 300 comes back as 44.
        for (int i = 0; i < c.unread; i++)
            EXPECT_EQ(r.pop(), i % 256);
        EXPECT_EQ(r.pop(), -1);
        EXPECT_EQ(r.count(), 0);
    }
}

TEST(ComRing, FullRingDropsNewBytesAndKeepsWhatItHolds)
{
    com_ring r;
    for (int i = 0; i < 2047; i++)
        ASSERT_TRUE(r.push(uint8_t(i)));
    EXPECT_FALSE(r.push(0xAA));
    EXPECT_FALSE(r.push(0xBB));
    EXPECT_EQ(r.dropped, 2u);
    EXPECT_EQ(r.count(), 2047);   // not wrapped into "empty"
    EXPECT_EQ(r.pop(), 0);
    EXPECT_TRUE(r.push(0xCC));    // room again for one
    for (int i = 1; i < 2047; i++)
        ASSERT_EQ(r.pop(), i % 256);
    EXPECT_EQ(r.pop(), 0xCC);
}
