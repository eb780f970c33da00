// SPDX-License-Identifier: GPL-3.0-or-later
// Where gpsd listens: localhost:2947 unless the navigator names another, as HOST:PORT. The
// host is localhost or an IP address, never a name to look up: a lookup can wait for
// seconds, and without gpsd nothing may wait. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::uint16_t GPSD_DEFAULT_PORT = 2947;

struct GpsdAddress {
  std::string host = "localhost";  // "localhost", an IPv4 address or an IPv6 one (no brackets)
  std::uint16_t port = GPSD_DEFAULT_PORT;
};

struct GpsdAddressParse {
  std::optional<GpsdAddress> address;
  std::string error;  // when there is no address: why, in a few words
};

// "HOST:PORT" or "HOST" (port 2947); an IPv6 address in brackets: "[::1]:2947". Port 1 to
// 65535, in decimal digits.
GpsdAddressParse parse_gpsd_address(std::string_view text);
