// The key stream of the fuzz target and the soak test, decoded onto a ScriptedTerminal.
#include "support/key_stream.h"

#include <chrono>

// Every scan code the terminal delivers, and 0 for a key it does not know.
const std::vector<int> KEY_STREAM_SCAN_CODES = {59, 60, 61, 62, 63, 64, 65, 66, 67,  68,  71, 72,
                                                73, 75, 77, 79, 80, 81, 82, 83, 133, 134, 0};

// Words that take a run into every screen and through its entries quickly.
const std::vector<std::string> KEY_STREAM_WORDS = {
    "1\r",       "2\r",      "3\r",      "4\r",
    "5\r",       "6\r",      "\r",       "Y",
    "y",         "N",        "n",        "s",
    "w",         "e",        "S\r",      "E\r",
    "-\r",       "+\r",      "15\r",     "45.5\r",
    "0\r",       "90\r",     "360\r",    "-0\r",
    "1e400\r",   "-1e400\r", "1,5\r",    "\"1,5\"\r",
    "12x\r",     ".\r",      "1d-300\r", "99999999999999999999\r",
    "\"n\" \r",  "  \r",     "6.5\r",    "2.5\r",
    "\x1b",      "1\r15\r",  "2\r20\r",  "3\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r",
    "4\r\r\r\r", "5\r\r"};

std::size_t script_key_stream(ScriptedTerminal& terminal, std::span<const std::uint8_t> bytes) {
  using namespace std::chrono_literals;
  std::string burst;
  std::size_t keys = 0;
  bool timed = false;
  ScriptedTerminal::Nanos at{0};
  const auto flush = [&] {
    if (burst.empty()) return;
    if (timed) {
      terminal.type_at(at, burst);
    } else {
      terminal.type(burst);
    }
    burst.clear();
  };
  const auto key = [&](std::string text) {
    burst += text;
    ++keys;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t b = bytes[i];
    if (b >= 0x20 && b <= 0x7E) {
      key(std::string(1, static_cast<char>(b)));
    } else if (b == 0x0D || b == 0x0A) {
      key("\r");
    } else if (b == 0x08 || b == 0x7F) {
      key("\b");
    } else if (b == 0x1B) {
      key("\x1b");
    } else if (b == key_stream::CTRL_C) {
      flush();
      if (timed) {
        terminal.break_at(at);
      } else {
        terminal.break_at_next_block();
      }
      ++keys;
    } else if (b == key_stream::FUNCTION_KEY) {
      const std::uint8_t code = i + 1 < bytes.size() ? bytes[++i] : 0;
      const int scan = KEY_STREAM_SCAN_CODES[code % KEY_STREAM_SCAN_CODES.size()];
      key(std::string(1, '\0') + static_cast<char>(scan));
    } else if (b == key_stream::END_BURST) {
      flush();
    } else if (b == key_stream::PAUSE) {
      flush();
      const std::uint8_t steps = i + 1 < bytes.size() ? bytes[++i] : 0;
      timed = true;
      at += (steps + 1) * 50ms;
    } else if (b == key_stream::AT_WAITS) {
      flush();
      timed = false;
    } else if (b < key_stream::FIRST_WORD) {
      key(std::string(1, static_cast<char>(b)));
    } else {
      const std::string& word =
          KEY_STREAM_WORDS[(b - key_stream::FIRST_WORD) % KEY_STREAM_WORDS.size()];
      burst += word;
      keys += word.size();
    }
  }
  flush();
  return keys;
}
