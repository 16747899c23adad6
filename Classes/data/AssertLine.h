// The one line an impossible state logs before the code carries on: "<file> function:<name>
// line:<n>".
#pragma once

#include "engine/base/Log.h"

#define LOG_ASSERT_LINE() engine::logError("%s function:%s line:%d", __FILE__, __func__, __LINE__)
