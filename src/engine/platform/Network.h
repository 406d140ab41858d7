/// What the device knows of its networks. Nothing here opens a connection.
#pragma once

struct ifaddrs;

namespace vantrel::Network {

/// Whether an interface other than the loopback is up, has a link and has an address.
bool IsReachable();

/// The same test over a list of interfaces as the system reports them, first entry first.
bool AnyLeadsOutside(const ifaddrs* first);

}  // namespace vantrel::Network
