# Two network namespaces joined by one link, for suites that run a program where it can
# reach nothing but loopback and that link. Source it, then:
#
#   netns_pair NS PEER_NS ADDRESS PEER_ADDRESS GATEWAY   # addresses in one /24
#   netns_only_link NS ADDRESSES                 # fails when NS holds more than it should
#   netns_remove NS PEER_NS                      # kills what runs in them, removes them
#
# The link carries IPv4 only; loopback keeps ::1, where WebKitWebDriver listens too. NS's
# default route goes to GATEWAY on the link (which nobody need answer), so a program looking
# for its outbound address finds one.

netns_pair() {
  local ns=$1 peer=$2 address=$3 peer_address=$4 gateway=$5 n
  for n in "$ns" "$peer"; do
    ip netns add "$n" || exit 1
    ip netns exec "$n" sysctl -qw net.ipv6.conf.default.disable_ipv6=1
    ip -n "$n" link set lo up
  done
  ip link add eth0 netns "$ns" type veth peer name eth0 netns "$peer" || exit 1
  ip -n "$ns" addr add "$address/24" dev eth0
  ip -n "$ns" link set eth0 up
  ip -n "$ns" route add default via "$gateway" dev eth0
  ip -n "$peer" addr add "$peer_address/24" dev eth0
  ip -n "$peer" link set eth0 up
}

# Whether NS holds nothing but loopback and eth0, with exactly ADDRESSES as `ip -o addr` lists
# them sorted ("eth0 A/24 lo 127.0.0.1/8 ..."); says what it found when not. Checked before
# anything runs in there.
netns_only_link() {
  local ns=$1 expected=$2 links addresses
  links=$(ip -n "$ns" -o link show | awk -F': ' '{print $2}' | cut -d@ -f1 | sort | tr '\n' ' ')
  addresses=$(ip -n "$ns" -o addr show | awk '{print $2, $4}' | sort | tr '\n' ' ')
  [ "$links" = "eth0 lo " ] && [ "$addresses" = "$expected " ] && return 0
  echo "the namespace $ns is not isolated: links [$links] addresses [$addresses]"
  return 1
}

netns_remove() {
  local n
  for n in "$@"; do
    ip netns pids "$n" 2>/dev/null | xargs -r kill -9 2>/dev/null
    ip netns delete "$n" 2>/dev/null
  done
}
