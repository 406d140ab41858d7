/*
 * Checks how Network::AnyLeadsOutside judges hand-built interface lists, so the result does not
 * depend on the network of the machine that runs the tests. A table gives flags and address
 * families; the helper turns each row into the kind of linked list that getifaddrs returns, and
 * the loop compares the answers.
 */
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/platform/Network.h"

namespace vantrel {
namespace {

/// An interface as the system lists it: its flags and the family of its address, 0 for none.
struct Interface {
    unsigned flags;
    sa_family_t family;
};

bool AnyLeadsOutside(std::vector<Interface> interfaces) {
    // Both vectors get their full size before the loop, as the list keeps pointers into them that
    // growth would leave dangling.
    std::vector<sockaddr_storage> addresses(interfaces.size());
    std::vector<ifaddrs> list(interfaces.size());
    for (size_t i = 0; i < list.size(); ++i) {
        addresses[i].ss_family = interfaces[i].family;
        list[i].ifa_flags = interfaces[i].flags;
        // Family 0 becomes a null ifa_addr, which getifaddrs also reports for an interface without
        // an address.
        list[i].ifa_addr = interfaces[i].family ? reinterpret_cast<sockaddr*>(&addresses[i]) : nullptr;
        list[i].ifa_next = i + 1 < list.size() ? &list[i + 1] : nullptr;
    }
    return Network::AnyLeadsOutside(list.empty() ? nullptr : list.data());
}

TEST(NetworkTest, OnlyAnInterfaceThatIsUpLinkedAndAddressedAndNotTheLoopbackCounts) {
    constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
    const struct {
        const char* what;
        std::vector<Interface> interfaces;
        bool reachable;
    } cases[] = {
        {"no interfaces", {}, false},
        {"the loopback alone", {{kUp | IFF_LOOPBACK, AF_INET}, {kUp | IFF_LOOPBACK, AF_INET6}}, false},
        {"a cable with no link", {{IFF_UP, AF_INET}}, false},
        {"an interface that is down", {{IFF_RUNNING, AF_INET}}, false},
        {"an interface without an address", {{kUp, 0}}, false},
        {"a link-layer address only", {{kUp, AF_PACKET}}, false},
        {"a local network", {{kUp, AF_INET}}, true},
        {"mobile data over IPv6", {{kUp, AF_INET6}}, true},
        {"the loopback, then a network", {{kUp | IFF_LOOPBACK, AF_INET}, {IFF_UP, AF_INET}, {kUp, AF_INET}}, true},
    };
    // The last row puts two rejected interfaces before the good one, so the search has to go on
    // past them.
    for (const auto& [what, interfaces, reachable] : cases) {
        EXPECT_EQ(AnyLeadsOutside(interfaces), reachable) << what;
    }
}

}  // namespace
}  // namespace vantrel
