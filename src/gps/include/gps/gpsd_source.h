// SPDX-License-Identifier: GPL-3.0-or-later
// The GPS through gpsd's socket: the one file of this module that touches the network.
// The connection is kept from one call to the next, as a gpsd that opens the receiver only
// while a client watches has it open by the next call; a connection gpsd closes is opened
// again at the next call.
#pragma once

#include <chrono>

#include "gps/gps_source.h"
#include "gps/gpsd_address.h"
#include "gps/gpsd_lines.h"

// How long one call may take in all, the connection included: without gpsd, nothing
// waits longer than this, and nothing is said.
inline constexpr std::chrono::milliseconds GPSD_BOUND{200};

class GpsdSource final : public GpsSource {
 public:
  explicit GpsdSource(GpsdAddress address, std::chrono::milliseconds bound = GPSD_BOUND);
  GpsdSource(const GpsdSource&) = delete;
  GpsdSource& operator=(const GpsdSource&) = delete;
  ~GpsdSource() override;

  // Asks gpsd for the receiver's last fix (?POLL) and reads until a report says whether
  // there is one, or the bound has passed. Reports that waited in the socket since the
  // call before are thrown away unread: only what gpsd sends after the question counts.
  // Nothing when the connection cannot be made or ends.
  std::optional<GpsFix> current_fix() override;

 private:
  using Deadline = std::chrono::steady_clock::time_point;
  // Connects (or keeps the connection) and asks; false when there is no connection.
  bool ask(Deadline deadline);
  // Reads what waits in the socket and throws it away; false when the connection ended.
  bool drain(Deadline deadline);
  void disconnect();

  GpsdAddress address_;
  std::chrono::milliseconds bound_;
  int fd_ = -1;
  GpsdLines lines_;
};
