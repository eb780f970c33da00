// SPDX-License-Identifier: GPL-3.0-or-later
// gpsd over TCP: a non-blocking connect, bounded, to each address the host stands for;
// then the question and the wait for its answer, every wait bounded by the same deadline.
// Signals interrupt a wait; it goes on to the deadline. Never raises SIGPIPE.
#include "gps/gpsd_source.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

#include "gps/gpsd_reports.h"

namespace {

using std::chrono::steady_clock;

// poll(2)'s timeout: the milliseconds to the deadline, rounded up, or 0 once it is past.
int milliseconds_to(steady_clock::time_point deadline) {
  const auto left = deadline - steady_clock::now();
  if (left <= steady_clock::duration::zero()) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// Waits until fd is ready for events or the deadline passes: true when it is ready.
bool wait_for(int fd, short events, steady_clock::time_point deadline) {
  for (;;) {
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, milliseconds_to(deadline));
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return false;
  }
}

struct SocketAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
};

// The addresses the host stands for, in the order to try them: no name is ever looked up.
std::vector<SocketAddress> socket_addresses(const GpsdAddress& address) {
  std::vector<SocketAddress> result;
  const auto add_v4 = [&](const char* host) {
    SocketAddress a;
    auto& in = reinterpret_cast<sockaddr_in&>(a.storage);
    in.sin_family = AF_INET;
    in.sin_port = htons(address.port);
    if (inet_pton(AF_INET, host, &in.sin_addr) != 1) return;
    a.length = sizeof(sockaddr_in);
    result.push_back(a);
  };
  const auto add_v6 = [&](const char* host) {
    SocketAddress a;
    auto& in6 = reinterpret_cast<sockaddr_in6&>(a.storage);
    in6.sin6_family = AF_INET6;
    in6.sin6_port = htons(address.port);
    if (inet_pton(AF_INET6, host, &in6.sin6_addr) != 1) return;
    a.length = sizeof(sockaddr_in6);
    result.push_back(a);
  };
  if (address.host == "localhost") {  // gpsd listens on both loopbacks by default
    add_v4("127.0.0.1");
    add_v6("::1");
  } else {
    add_v4(address.host.c_str());
    add_v6(address.host.c_str());
  }
  return result;
}

// A connected socket (non-blocking, close-on-exec), or -1.
int connect_before(const GpsdAddress& address, steady_clock::time_point deadline) {
  for (const SocketAddress& a : socket_addresses(address)) {
    const int fd = ::socket(a.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&a.storage), a.length);
    if (result != 0 && (errno == EINPROGRESS || errno == EINTR) &&
        wait_for(fd, POLLOUT, deadline)) {
      int error = 0;
      socklen_t length = sizeof error;
      result = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 ? 0 : -1;
    }
    if (result == 0) return fd;
    ::close(fd);
    if (milliseconds_to(deadline) == 0) break;
  }
  return -1;
}

// The whole request in one send: a line of a few dozen bytes into an idle socket.
bool send_request(int fd, std::string_view request) {
  ssize_t sent = -1;
  do {
    sent = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(request.size());
}

constexpr std::size_t READ_CHUNK_BYTES = 4096;

}  // namespace

GpsdSource::GpsdSource(GpsdAddress address, std::chrono::milliseconds bound)
    : address_(std::move(address)), bound_(bound) {}

GpsdSource::~GpsdSource() {
  disconnect();
}

void GpsdSource::disconnect() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  lines_.clear();
}

bool GpsdSource::drain(Deadline deadline) {
  std::array<char, READ_CHUNK_BYTES> buffer{};
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
    if (n > 0) {
      lines_.skip(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
      // gpsd writing faster than this reads would keep the call here past its bound.
      if (steady_clock::now() >= deadline) return false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // All that waited is read; or gpsd closed the connection (0), or it failed.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

bool GpsdSource::ask(Deadline deadline) {
  if (fd_ >= 0 && (!drain(deadline) || !send_request(fd_, GPSD_POLL_REQUEST))) disconnect();
  if (fd_ >= 0) return true;
  fd_ = connect_before(address_, deadline);
  if (fd_ < 0) return false;
  if (!send_request(fd_, GPSD_WATCH_REQUEST)) {
    disconnect();
    return false;
  }
  return true;
}

std::optional<GpsFix> GpsdSource::current_fix() {
  const Deadline deadline = steady_clock::now() + bound_;
  if (!ask(deadline)) return std::nullopt;
  std::array<char, READ_CHUNK_BYTES> buffer{};
  // The bound passing leaves the connection open: its answer, when it comes, is thrown
  // away at the next call, which asks again.
  while (wait_for(fd_, POLLIN, deadline)) {
    const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    if (n <= 0) {  // gpsd closed the connection, or it failed
      disconnect();
      return std::nullopt;
    }
    for (const std::string& line :
         lines_.take(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
      const GpsdReport report = read_gpsd_report(line);
      if (report.kind == GpsdReportKind::fix) return report.fix;
      if (report.kind == GpsdReportKind::no_fix) return std::nullopt;
    }
  }
  return std::nullopt;
}
