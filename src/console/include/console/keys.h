// SPDX-License-Identifier: GPL-3.0-or-later
// Keys on the console: polling and waiting for one, dropping the keys typed ahead, the
// wait for Y that closes a page, and the pause between the rows of a table.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/key_names.h"

// The oldest waiting key, or "" at once. Shows the model first.
std::string poll_key(Console& console);
// Blocks for one key. Shows the model first.
std::string wait_key(Console& console);
void discard_pending_keys(Console& console);
// Y in either case: the answer to a "PRESS 'Y'" prompt.
bool is_y_key(std::string_view key);
// Blocks for each key (no echo) and drops everything, function and cursor keys included,
// until Y or y; waiting in the kernel, not polling, while the navigator reads.
void wait_for_y(Console& console);
// Shows the model, then sleeps at least 0.2 s (the single-precision 0.2) on the monotonic clock.
void pace_row(Console& console);
