#pragma once

#include "music/InstrumentDef.h"
#include "music/RecordList.h"

// The instruments with their tunings, in file order.
using InstrumentSet = RecordList<InstrumentDef>;
