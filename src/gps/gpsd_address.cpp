// SPDX-License-Identifier: GPL-3.0-or-later
// HOST:PORT for gpsd: the address is checked here, as the socket will take it, so that a
// mistyped one is refused when it is given rather than silently never answering.
#include "gps/gpsd_address.h"

#include <arpa/inet.h>

#include <array>
#include <charconv>

namespace {

// Parses a host and an optional port into a GpsdAddress, or gives an error text and no address.
// The bracketed form must hold an IPv6 address, the plain form localhost or an IPv4 address; both
// leave the port's text in one variable, which is checked once at the end. No name is looked up.
bool is_localhost(std::string_view host) {
  constexpr std::string_view localhost = "localhost";
  if (host.size() != localhost.size()) return false;
  for (std::size_t i = 0; i < host.size(); ++i) {
    const char c = host[i];
    // Folds ASCII capitals only, so the locale has no say.
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != localhost[i]) {
      return false;
    }
  }
  return true;
}

bool is_address(int family, const std::string& host) {
  // 16 bytes hold an IPv6 address, the larger of the two kinds; an IPv4 one fills 4.
  std::array<unsigned char, 16> bytes{};
  return inet_pton(family, host.c_str(), bytes.data()) == 1;
}

GpsdAddressParse refused(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

GpsdAddressParse parse_gpsd_address(std::string_view text) {
  GpsdAddress address;
  std::string_view port;
  if (!text.empty() && text.front() == '[') {  // [IPv6] or [IPv6]:PORT
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return refused("no ']' after the IPv6 address");
    address.host = std::string(text.substr(1, close - 1));
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return refused("a ':' and the port after ']'");
      port = rest.substr(1);
      if (port.empty()) return refused("no port after ':'");
    }
    if (!is_address(AF_INET6, address.host)) return refused("not an IPv6 address in [ ]");
  } else {
    const std::size_t colon = text.find(':');
    // With a second colon, a port could not be told from the last group of an IPv6 address.
    if (colon != std::string_view::npos && text.find(':', colon + 1) != std::string_view::npos) {
      return refused("an IPv6 address goes in [ ]");
    }
    address.host = std::string(text.substr(0, colon));
    if (colon != std::string_view::npos) {
      port = text.substr(colon + 1);
      if (port.empty()) return refused("no port after ':'");
    }
    if (address.host.empty()) return refused("no host");
    if (is_localhost(address.host)) {
      // Stored in lower case, because the connecting code compares the host with exactly this
      // spelling.
      address.host = "localhost";
    } else if (!is_address(AF_INET, address.host)) {
      return refused("the host is localhost or an IP address");
    }
  }
  // Empty here means that no port was given, and address.port keeps its initial value.
  if (!port.empty()) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole text must be digits: for 80x the parse stops at the x, short of the end. The range
    // is tested before the cast to 16 bits, which would turn 70000 into 4464.
    if (error != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
      return refused("the port is a number from 1 to 65535");
    }
    address.port = static_cast<std::uint16_t>(value);
  }
  return {address, ""};
}
