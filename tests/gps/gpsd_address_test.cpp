// SPDX-License-Identifier: GPL-3.0-or-later
// HOST:PORT for gpsd: the forms taken, and the ones refused (a name that would need a
// lookup, a port out of range, an IPv6 address without its brackets).
#include "gps/gpsd_address.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct AddressCase {
  const char* text;
  const char* host;  // nullptr: refused
  std::uint16_t port;
};

void PrintTo(const AddressCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class AGpsdAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AGpsdAddress, IsTakenOrRefused) {
  const GpsdAddressParse parsed = parse_gpsd_address(GetParam().text);
  if (GetParam().host == nullptr) {
    EXPECT_FALSE(parsed.address);
    EXPECT_FALSE(parsed.error.empty());
    return;
  }
  ASSERT_TRUE(parsed.address) << parsed.error;
  EXPECT_EQ(parsed.address->host, GetParam().host);
  EXPECT_EQ(parsed.address->port, GetParam().port);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AGpsdAddress,
    ::testing::Values(
        AddressCase{"localhost:2947", "localhost", 2947},
        AddressCase{"LocalHost:4000", "localhost", 4000},
        AddressCase{"localhost", "localhost", 2947},
        AddressCase{"127.0.0.1:2947", "127.0.0.1", 2947},
        AddressCase{"192.168.1.20:65535", "192.168.1.20", 65535},
        AddressCase{"10.0.0.5", "10.0.0.5", 2947}, AddressCase{"[::1]:2947", "::1", 2947},
        AddressCase{"[fe80::2a0:c9ff:fe14:1]", "fe80::2a0:c9ff:fe14:1", 2947},
        AddressCase{"raspberrypi.local:2947", nullptr, 0}, AddressCase{"gpsd:2947", nullptr, 0},
        AddressCase{"127.1:2947", nullptr, 0}, AddressCase{"256.0.0.1:2947", nullptr, 0},
        AddressCase{"::1:2947", nullptr, 0}, AddressCase{"[::1]2947", nullptr, 0},
        AddressCase{"[::1:2947", nullptr, 0}, AddressCase{"[127.0.0.1]:2947", nullptr, 0},
        AddressCase{"[]:2947", nullptr, 0}, AddressCase{"[::1]:", nullptr, 0},
        AddressCase{"localhost:", nullptr, 0}, AddressCase{":2947", nullptr, 0},
        AddressCase{"localhost:0", nullptr, 0}, AddressCase{"localhost:65536", nullptr, 0},
        AddressCase{"localhost:+80", nullptr, 0}, AddressCase{"localhost:-1", nullptr, 0},
        AddressCase{"localhost:29x", nullptr, 0},
        AddressCase{"localhost:99999999999999999999", nullptr, 0}, AddressCase{"", nullptr, 0}));

}  // namespace
