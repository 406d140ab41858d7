/// What the device knows of its networks. Nothing here opens a connection.
#pragma once

namespace vantrel::Network {

/// Whether an interface other than the loopback is up, has a link and has an address.
bool IsReachable();

}  // namespace vantrel::Network
