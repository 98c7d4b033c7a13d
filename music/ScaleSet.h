#pragma once

#include "music/RecordList.h"
#include "music/ScaleDef.h"

// The scales, in file order.
using ScaleSet = RecordList<ScaleDef>;
