// The meld table's calls that Canasta and Rommé (with Gin Rummy) hand to the card table.
#pragma once

#include "core/meld_table_calls.h"

extern const TMeldTableCalls meldTableCalls;
