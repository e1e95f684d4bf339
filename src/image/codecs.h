// Every field codec of the radio image in one include.
#pragma once

#include "image/bandplan_lookup.h"
#include "image/bank_names.h"
#include "image/bit_fields.h"
#include "image/code_tables.h"
#include "image/freq.h"
#include "base/text_pad.h"
