// Each fuzzer defines these two. A fault is a sanitizer's report, a hang, or a failed Require.
#pragma once

#include <vector>

#include "engine/Bytes.h"
#include "monkey/Invariants.h"

// The inputs to start from.
std::vector<engine::Bytes> Seeds();
void Fuzz(engine::ByteView input);
