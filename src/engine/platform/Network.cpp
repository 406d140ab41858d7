/*
 * Asks the system for its list of interfaces and looks for one that could carry traffic off the
 * device; a list that cannot be had counts as unreachable.
 */
#include "engine/platform/Network.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace vantrel::Network {
namespace {

bool LeadsOutside(const ifaddrs& entry) {
    constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;
    // One comparison tests three flags: up and running must be set, and loopback clear. Entries
    // may come without an address, hence the null test before the family is read.
    return (entry.ifa_flags & (kConnected | IFF_LOOPBACK)) == kConnected && entry.ifa_addr &&
           (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

bool IsReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    return AnyLeadsOutside(list.get());
}

bool AnyLeadsOutside(const ifaddrs* first) {
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (LeadsOutside(*entry)) return true;
    }
    return false;
}

}  // namespace vantrel::Network
