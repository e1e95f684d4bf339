#include <cstdio>

int main()
{
    std::puts("rir10 " RIR10_VERSION);
    return 0;
}
