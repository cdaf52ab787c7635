/*
 * Turns multicast DNS packets into questions and records, and questions into packets.
 * parse_message walks a packet front to back with one Reader: the header's counts say how many
 * questions and then records to read, and the first read that fails discards the whole message.
 * Names become lists of raw labels, so they are compared and keyed label by label rather than as
 * dotted text. build_query writes the same layout in the other direction, with names in full
 * instead of compressed.
 */
#include "printers/dns_message.h"

#include <algorithm>
#include <array>

namespace kestrane::printers::dns {

namespace {

// A length byte's top two bits mark its kind, which leaves six bits, at most 63, for the length of
// a label.
constexpr std::size_t kMaxLabel = 63;
constexpr std::size_t kMaxNameWire = 255;

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A cursor over a packet it does not own, so the bytes must outlive the Reader. The integer and
// name reads check the remaining size and answer false when it is too small. A failed read may
// already have moved the position or partly filled its output, so callers drop the message.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> packet) : packet_(packet) {}

    bool u8(std::uint8_t& out) {
        if (pos_ + 1 > packet_.size()) {
            return false;
        }
        out = packet_[pos_++];
        return true;
    }
    bool u16(std::uint16_t& out) {
        if (pos_ + 2 > packet_.size()) {
            return false;
        }
        // Network order, high byte first: 0x23 0x8C reads as 0x238C, port 9100.
        out = static_cast<std::uint16_t>((packet_[pos_] << 8U) | packet_[pos_ + 1]);
        pos_ += 2;
        return true;
    }
    bool u32(std::uint32_t& out) {
        std::uint16_t high = 0;
        std::uint16_t low = 0;
        if (!u16(high) || !u16(low)) {
            return false;
        }
        out = (std::uint32_t{high} << 16U) | low;
        return true;
    }

    // Reads a name at the current position, following compression pointers;
    // each pointer must point before the place it was read from, so every
    // name ends.
    bool name(DnsName& out) {
        out.clear();
        std::size_t at = pos_;
        // Counts length bytes too and starts at 1 for the closing zero:
        // "_pdl-datastream._tcp.local" comes to 1 + 16 + 5 + 6 = 28.
        std::size_t wire = 1;
        bool jumped = false;
        for (;;) {
            if (at >= packet_.size()) {
                return false;
            }
            const std::uint8_t length = packet_[at];
            if ((length & 0xC0U) == 0xC0U) {
                if (at + 2 > packet_.size()) {
                    return false;
                }
                // An offset of 14 bits from the packet's start: 0xC0 0x0C means 12, the first byte
                // after the header.
                const std::size_t target = ((length & 0x3FU) << 8U) | packet_[at + 1];
                if (target >= at) {
                    return false;
                }
                // The caller reads on after the first pointer, since the name's own bytes end
                // there; later jumps must not move that position.
                if (!jumped) {
                    pos_ = at + 2;
                    jumped = true;
                }
                at = target;
                continue;
            }
            if ((length & 0xC0U) != 0) {
                return false;
            }
            if (length == 0) {
                if (!jumped) {
                    pos_ = at + 1;
                }
                return true;
            }
            if (length > kMaxLabel || at + 1 + length > packet_.size()) {
                return false;
            }
            wire += length + 1;
            // This limit also ends a cycle that the pointer check lets through: a one-letter label
            // at 12, followed by a pointer at 14 back to 12, adds two per round until the count
            // passes 255.
            if (wire > kMaxNameWire) {
                return false;
            }
            out.emplace_back(reinterpret_cast<const char*>(&packet_[at + 1]), length);
            at += 1 + length;
        }
    }

    [[nodiscard]] std::size_t pos() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    [[nodiscard]] std::size_t size() const { return packet_.size(); }
    [[nodiscard]] std::span<const std::uint8_t> bytes(std::size_t from, std::size_t count) const {
        return packet_.subspan(from, count);
    }

  private:
    std::span<const std::uint8_t> packet_;
    std::size_t pos_ = 0;
};

bool read_record(Reader& reader, Record& record) {
    std::uint16_t klass = 0;
    std::uint16_t length = 0;
    if (!reader.name(record.name) || !reader.u16(record.type) || !reader.u16(klass) ||
        !reader.u32(record.ttl) || !reader.u16(length)) {
        return false;
    }
    record.klass = klass & 0x7FFFU;
    const std::size_t start = reader.pos();
    // Fixed before the data is read. A name inside may jump back to earlier parts of the packet,
    // but the position after it must not pass this end, or one record would eat into the next.
    const std::size_t end = start + length;
    if (end > reader.size()) {
        return false;
    }
    switch (record.type) {
        case kTypePtr:
            if (!reader.name(record.target) || reader.pos() > end) {
                return false;
            }
            break;
        case kTypeSrv: {
            std::uint16_t priority = 0;
            std::uint16_t weight = 0;
            if (!reader.u16(priority) || !reader.u16(weight) || !reader.u16(record.port) ||
                !reader.name(record.target) || reader.pos() > end) {
                return false;
            }
            break;
        }
        case kTypeA: {
            if (length != 4) {
                return false;
            }
            const auto b = reader.bytes(start, 4);
            record.address = Ipv4Address{{b[0], b[1], b[2], b[3]}};
            break;
        }
        default:
            break;
    }
    // Steps over the data of types not read here, such as TXT, and over leftover bytes, so the
    // next record starts in the right place.
    reader.seek(end);
    return true;
}

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8U));
    out.push_back(static_cast<std::uint8_t>(value));
}

}  // namespace

// A trailing dot leaves nothing after the last label, so "a.b." and "a.b" both give two labels;
// empty text gives none.
DnsName name_from_text(std::string_view text) {
    DnsName name;
    while (!text.empty()) {
        const auto dot = text.find('.');
        name.emplace_back(text.substr(0, dot));
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    return name;
}

std::string name_to_text(const DnsName& name) {
    std::string text;
    for (const auto& label : name) {
        if (!text.empty()) {
            text.push_back('.');
        }
        text += label;
    }
    return text;
}

bool same_name(const DnsName& a, const DnsName& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const std::string& x, const std::string& y) {
                          return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                                            [](char c, char d) { return lower(c) == lower(d); });
                      });
}

// The labels "Front" and "local" give "5:front5:local", so names that same_name holds equal share
// one key.
std::string name_key(const DnsName& name) {
    // Length-prefixed labels, so a '.' inside a label cannot make two names equal.
    std::string key;
    for (const auto& label : name) {
        key += std::to_string(label.size());
        key.push_back(':');
        std::transform(label.begin(), label.end(), std::back_inserter(key), lower);
    }
    return key;
}

std::optional<Message> parse_message(std::span<const std::uint8_t> packet) {
    Reader reader(packet);
    Message message;
    std::array<std::uint16_t, 4> counts{};
    if (!reader.u16(message.id) || !reader.u16(message.flags)) {
        return std::nullopt;
    }
    for (auto& count : counts) {
        if (!reader.u16(count)) {
            return std::nullopt;
        }
    }
    for (std::uint16_t i = 0; i < counts[0]; ++i) {
        Question question;
        std::uint16_t klass = 0;
        if (!reader.name(question.name) || !reader.u16(question.type) || !reader.u16(klass)) {
            return std::nullopt;
        }
        question.klass = klass & 0x7FFFU;
        message.questions.push_back(std::move(question));
    }
    // The three record sections share one layout and are read as a single run. Their total can
    // reach 3 * 65535 = 196605, more than 16 bits hold.
    const std::size_t record_count = std::size_t{counts[1]} + counts[2] + counts[3];
    for (std::size_t i = 0; i < record_count; ++i) {
        Record record;
        if (!read_record(reader, record)) {
            return std::nullopt;
        }
        message.records.push_back(std::move(record));
    }
    return message;
}

std::vector<std::uint8_t> build_query(const std::vector<Question>& questions) {
    std::vector<std::uint8_t> out;
    put_u16(out, 0);
    put_u16(out, 0);
    put_u16(out, static_cast<std::uint16_t>(questions.size()));
    put_u16(out, 0);
    put_u16(out, 0);
    put_u16(out, 0);
    for (const Question& question : questions) {
        for (const auto& label : question.name) {
            // A longer label is cut, because a length of 64 or more would set the bits that mark
            // other kinds of length byte.
            const std::size_t length = std::min(label.size(), kMaxLabel);
            out.push_back(static_cast<std::uint8_t>(length));
            out.insert(out.end(), label.begin(), label.begin() + static_cast<long>(length));
        }
        out.push_back(0);
        put_u16(out, question.type);
        put_u16(out, question.klass);
    }
    return out;
}

}  // namespace kestrane::printers::dns
