# Sourced by the printer suite and bench (needs root). Builds a small shop
# network out of network namespaces of its own and tears it down again:
#
#   kst<pid>-lan    a bridge that joins the others (no address)
#   kst<pid>-shop   10.77.0.10/24: where discovery and the printer commands run
#   kst<pid>-p1     10.77.0.21: stand-in printer on 9100-9108, announced by avahi-daemon
#   kst<pid>-p2     10.77.0.22: stand-in printer on 9100 and 9101, announced by mdnsd
#   kst<pid>-p3     10.77.0.23: stand-in printer on 9100, not announced
#   10.77.0.99      nobody: a printer that is switched off
#
# Every address lives inside these namespaces; nothing is routed out of them.
# lab_up FAKE_PRINTER_BINARY starts everything; lab_down stops every process
# it started by its id and deletes the namespaces. LAB_SHOP names the shop
# namespace, LAB_DIR the folder for configuration and received bytes.

source "$(dirname "${BASH_SOURCE[0]}")/../lib/netns-pair.sh"

LAB_PREFIX="kst$$"
LAB_SHOP="$LAB_PREFIX-shop"
LAB_NAMESPACES=("$LAB_PREFIX-lan" "$LAB_SHOP" "$LAB_PREFIX-p1" "$LAB_PREFIX-p2" "$LAB_PREFIX-p3")
LAB_PIDS=()
LAB_DIR=""

lab_log() { echo "printers-lab: $*" >&2; }

# lab_start NAMESPACE COMMAND...: runs the command in the namespace with a
# private mount and host-name namespace, so daemons keep their run files and
# host names to themselves.
lab_start() {
  local ns=$1; shift
  ip netns exec "$ns" unshare --mount --uts --propagation private "$@" \
    >>"$LAB_DIR/$ns.log" 2>&1 &
  LAB_PIDS+=($!)
}

lab_link() {  # lab_link NAMESPACE ADDRESS PORTNAME
  local ns=$1 address=$2 port=$3
  ip netns add "$ns"
  ip netns exec "$ns" sysctl -qw net.ipv6.conf.all.disable_ipv6=1
  ip netns exec "$ns" sysctl -qw net.ipv6.conf.default.disable_ipv6=1
  ip link add eth0 netns "$ns" type veth peer name "$port" netns "$LAB_PREFIX-lan"
  ip -n "$LAB_PREFIX-lan" link set "$port" master br0 up
  ip -n "$ns" link set lo up
  ip -n "$ns" addr add "$address/24" dev eth0
  ip -n "$ns" link set eth0 up
}

lab_wait_for() {  # lab_wait_for FILE SECONDS
  local i
  for ((i = 0; i < $2 * 20; i++)); do
    [ -e "$1" ] && return 0
    sleep 0.05
  done
  lab_log "timed out waiting for $1"
  return 1
}

lab_up() {
  local fake=$1
  LAB_DIR=$(mktemp -d /tmp/kestrane-printers-lab.XXXXXX)
  mkdir -p "$LAB_DIR/received" "$LAB_DIR/avahi-services" "$LAB_DIR/mdnsd"

  ip netns add "$LAB_PREFIX-lan"
  ip -n "$LAB_PREFIX-lan" link set lo up
  ip -n "$LAB_PREFIX-lan" link add br0 type bridge mcast_snooping 0
  ip -n "$LAB_PREFIX-lan" link set br0 up
  lab_link "$LAB_SHOP" 10.77.0.10 v-shop
  lab_link "$LAB_PREFIX-p1" 10.77.0.21 v-p1
  lab_link "$LAB_PREFIX-p2" 10.77.0.22 v-p2
  lab_link "$LAB_PREFIX-p3" 10.77.0.23 v-p3
  # The sweep asks the routing table for its outbound address; this route
  # answers that question and leads nowhere (10.77.0.1 does not exist).
  ip -n "$LAB_SHOP" route add default via 10.77.0.1 dev eth0

  lab_start "$LAB_PREFIX-p1" "$fake" 10.77.0.21 "$LAB_DIR/received" \
    9100=normal 9101=long 9102=control 9103=slow 9104=silent 9105=close 9106=stall 9107=trickle 9108=reset
  lab_start "$LAB_PREFIX-p2" "$fake" 10.77.0.22 "$LAB_DIR/received" 9100=normal 9101=silent
  lab_start "$LAB_PREFIX-p3" "$fake" 10.77.0.23 "$LAB_DIR/received" 9100=normal

  # avahi-daemon in p1 with a private system bus and its own configuration.
  cat >"$LAB_DIR/dbus.conf" <<XML
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$LAB_DIR/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
XML
  cat >"$LAB_DIR/avahi-daemon.conf" <<CONF
[server]
host-name=kst-p1
domain-name=local
use-ipv4=yes
use-ipv6=no
allow-interfaces=eth0
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
publish-addresses=yes
[reflector]
enable-reflector=no
[rlimits]
CONF
  lab_avahi_service "Front Desk" 9100
  lab_avahi_service "Kitchen" 9102
  lab_avahi_service "Back Office" 631
  lab_start "$LAB_PREFIX-p1" dbus-daemon --nofork --nopidfile --config-file="$LAB_DIR/dbus.conf"
  lab_wait_for "$LAB_DIR/system_bus_socket" 5 || return 1
  lab_start "$LAB_PREFIX-p1" sh -c "
    mount -t tmpfs tmpfs /run && mkdir -p /run/avahi-daemon &&
    mount --bind '$LAB_DIR/avahi-services' /etc/avahi/services &&
    hostname kst-p1 &&
    DBUS_SYSTEM_BUS_ADDRESS=unix:path='$LAB_DIR/system_bus_socket' \
      exec avahi-daemon --file='$LAB_DIR/avahi-daemon.conf' --no-drop-root --no-chroot --no-rlimits"

  # mdnsd in p2, from a service file of its own.
  printf 'name Bar Printer\ntype _pdl-datastream._tcp\nport 9101\n' >"$LAB_DIR/mdnsd/bar.service"
  lab_start "$LAB_PREFIX-p2" sh -c "
    mount -t tmpfs tmpfs /run && hostname kst-p2 &&
    exec mdnsd -n -i eth0 -l info '$LAB_DIR/mdnsd'"

  local address
  for address in 10.77.0.21 10.77.0.22 10.77.0.23; do
    lab_wait_for "$LAB_DIR/received/ready-$address" 5 || return 1
  done
  # Give both responders time to probe and announce their names.
  sleep 3
}

lab_avahi_service() {  # lab_avahi_service NAME PORT
  cat >"$LAB_DIR/avahi-services/$2.service" <<XML
<?xml version="1.0" standalone='no'?>
<!DOCTYPE service-group SYSTEM "avahi-service.dtd">
<service-group>
  <name>$1</name>
  <service><type>_pdl-datastream._tcp</type><port>$2</port></service>
</service-group>
XML
}

# Fails unless the shop namespace holds only loopback and its link into the
# bridge, with only its own addresses: nothing sent there can leave the lab.
lab_check_shop() {
  local found
  found=$(netns_only_link "$LAB_SHOP" "eth0 10.77.0.10/24 lo 127.0.0.1/8") || { lab_log "$found"; return 1; }
}

lab_down() {
  local pid ns
  for pid in "${LAB_PIDS[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${LAB_PIDS[@]}"; do
    wait "$pid" 2>/dev/null
  done
  LAB_PIDS=()
  for ns in "${LAB_NAMESPACES[@]}"; do
    ip netns pids "$ns" 2>/dev/null | xargs -r kill -9 2>/dev/null
    ip netns delete "$ns" 2>/dev/null
  done
  [ -n "$LAB_DIR" ] && rm -rf "$LAB_DIR"
  LAB_DIR=""
}
