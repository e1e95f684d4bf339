// RADIO, TEST CONNECTION: the connection test (clone/probe.h) in a window of
// its own, its lines and verdict shown until a key is pressed.
#pragma once

void test_connection();
