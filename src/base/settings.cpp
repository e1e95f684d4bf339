/*
 * Holds the settings as plain globals and puts defaults back on request. The initial values here
 * repeat those in set_default_settings, so a default changed in one place has to change in the
 * other too.
 */
#include "base/settings.h"

#include <cstdio>
#include <cstdlib>

// Counts from 0: 1 is COM2, whose device is com_device[1], /dev/ttyS1 by default.
int16_t portnum = 1;
char infspc[FSPC_SIZE] = "RIR10.DAT";
char textoutfspc[FSPC_SIZE] = "RIR10.OUT";
char tracefspc[FSPC_SIZE] = "";
int16_t csvfirst = 0;
int16_t rddelayfactor = 75, wrdelayfactor = 55;
uint8_t paceanswer = PACE_UNSET;
int16_t ackdelay = ACKDELAY_UNSET;
uint8_t fastclone = 0, autobandplan = 0, noisy = 1, rir10t = 0;
uint8_t backups = 1;
char backupdir[FSPC_SIZE] = "";
uint8_t verifywrite = 0;
uint8_t dtrline = 1, rtsline = 1;
int16_t rollover = 0;
int16_t fiftylines = 0;
char com_device[NUM_COMSLOTS][DEVICE_SIZE] = {
    "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
char config_read[CONFIG_PATH_SIZE];

void set_default_settings()
{
    std::snprintf(infspc, sizeof infspc, "%s", "RIR10.DAT");
    std::snprintf(textoutfspc, sizeof textoutfspc, "%s", "RIR10.OUT");
    const char* trace = std::getenv("RIR10_TRACE");
    // getenv gives null for an unset variable, which %s must not receive; a value longer than 255
    // characters is cut.
    std::snprintf(tracefspc, sizeof tracefspc, "%s", trace ? trace : "");
    csvfirst = 0;
    portnum = 1;
    rddelayfactor = 75;
    wrdelayfactor = 55;
    paceanswer = PACE_UNSET;
    ackdelay = ACKDELAY_UNSET;
    fastclone = 0;
    autobandplan = 0;
    noisy = 1;
    rir10t = 0;
    backups = 1;
    backupdir[0] = '\0';
    verifywrite = 0;
    dtrline = 1;
    rtsline = 1;
    rollover = 0;
    for (int i = 0; i < NUM_COMSLOTS; i++)
        std::snprintf(com_device[i], sizeof com_device[i], "/dev/ttyS%d", i);
}
