#include "core/command_args.h"

#include <nlohmann/json.hpp>

namespace kestrane {
namespace {

// An integer within [0, max]; JSON fractions (even 9100.0) are not integers.
bool unsigned_at_most(const nlohmann::json& value, std::uint64_t max) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= max;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= 0 && static_cast<std::uint64_t>(number) <= max;
    }
    return false;
}

// Builds the arguments object as nlohmann's own builder does, but reads an
// array that is the value of one of the object's keys as bytes for as long
// as its elements are integers from 0 to 255. At the first other element the
// bytes read so far go to the builder as numbers and the array goes on as JSON.
class ArgumentsReader {
  public:
    using json = nlohmann::json;

    ArgumentsReader(json& result,
                    std::map<std::string, std::vector<std::uint8_t>, std::less<>>& bytes)
        : builder_(result, /*allow_exceptions=*/false), byte_arrays_(bytes) {}

    bool null() { return spill() && builder_.null(); }
    bool boolean(bool value) { return spill() && builder_.boolean(value); }
    bool number_integer(json::number_integer_t value) {
        if (value >= 0) {
            return number_unsigned(static_cast<json::number_unsigned_t>(value));
        }
        return spill() && builder_.number_integer(value);
    }
    bool number_unsigned(json::number_unsigned_t value) {
        if (reading_bytes_ && value <= 255) {
            bytes_.push_back(static_cast<std::uint8_t>(value));
            return true;
        }
        return spill() && builder_.number_unsigned(value);
    }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return spill() && builder_.number_float(value, text);
    }
    bool string(json::string_t& value) { return spill() && builder_.string(value); }
    bool binary(json::binary_t& value) { return spill() && builder_.binary(value); }
    bool start_object(std::size_t elements) {
        if (!spill()) {
            return false;
        }
        if (depth_ == 0) {
            top_is_object_ = true;
        }
        ++depth_;
        return builder_.start_object(elements);
    }
    bool key(json::string_t& value) {
        if (depth_ == 1 && top_is_object_) {
            key_ = value;
            byte_arrays_.erase(key_);  // a repeated key: the last value counts
        }
        return builder_.key(value);
    }
    bool end_object() {
        --depth_;
        return builder_.end_object();
    }
    bool start_array(std::size_t elements) {
        if (!spill()) {
            return false;
        }
        if (depth_ == 1 && top_is_object_) {
            reading_bytes_ = true;
            bytes_.clear();
            ++depth_;
            return true;
        }
        ++depth_;
        return builder_.start_array(elements);
    }
    bool end_array() {
        --depth_;
        if (reading_bytes_) {
            reading_bytes_ = false;
            byte_arrays_[key_] = std::move(bytes_);
            bytes_ = {};
            // The builder made the key when it was read; the bytes stand for its value.
            return builder_.null();
        }
        return builder_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        return builder_.parse_error(position, token, error);
    }

  private:
    // The array being read as bytes turns out to be JSON after all.
    bool spill() {
        if (!reading_bytes_) {
            return true;
        }
        reading_bytes_ = false;
        if (!builder_.start_array(bytes_.size())) {
            return false;
        }
        for (const std::uint8_t byte : bytes_) {
            if (!builder_.number_unsigned(byte)) {
                return false;
            }
        }
        bytes_.clear();
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> builder_;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>>& byte_arrays_;
    std::size_t depth_ = 0;
    bool top_is_object_ = false;
    bool reading_bytes_ = false;
    std::string key_;
    std::vector<std::uint8_t> bytes_;
};

// The usual shape of a command's arguments, read in one quick pass without the
// general parser: one object whose values are texts, numbers, true, false, null
// or arrays of integers from 0 to 255 written plainly (a page's byte data: a
// million of them for a large print job, which the general parser takes a
// tenth of a second to read). Each text and number is still read by the JSON
// library, so what it holds is exactly what the general parser would make of
// it. Anything else (a nested object, any other array, a number such as 1e2
// or -0 in a byte array, text that is not JSON) is left to the general parser:
// false, with nothing promised about what was filled in.
class PlainArgumentsReader {
  public:
    using json = nlohmann::json;

    explicit PlainArgumentsReader(std::string_view text) : text_(text) {}

    bool read(json& object, std::map<std::string, std::vector<std::uint8_t>, std::less<>>& bytes) {
        object = json::object();
        bytes.clear();
        skip_space();
        if (!take('{')) {
            return false;
        }
        skip_space();
        if (!take('}')) {
            for (;;) {
                json key;
                if (peek() != '"' || !scalar(key) || !key.is_string()) {
                    return false;
                }
                skip_space();
                if (!take(':')) {
                    return false;
                }
                skip_space();
                auto& name = key.get_ref<std::string&>();
                if (peek() == '[') {
                    std::vector<std::uint8_t> array;
                    if (!byte_array(array)) {
                        return false;
                    }
                    object.erase(name);
                    bytes[name] = std::move(array);
                } else {
                    json value;
                    if (!scalar(value)) {
                        return false;
                    }
                    bytes.erase(name);
                    object[name] = std::move(value);
                }
                skip_space();
                if (take('}')) {
                    break;
                }
                if (!take(',')) {
                    return false;
                }
                skip_space();
            }
        }
        skip_space();
        return at_ == text_.size();
    }

  private:
    [[nodiscard]] char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool take(char wanted) {
        if (peek() != wanted) {
            return false;
        }
        ++at_;
        return true;
    }

    void skip_space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    // One text, number or literal, read by the JSON library from its token.
    bool scalar(json& value) {
        const std::size_t start = at_;
        if (peek() == '"') {
            ++at_;
            while (at_ < text_.size() && text_[at_] != '"') {
                at_ += text_[at_] == '\\' ? 2 : 1;
            }
            if (at_ >= text_.size()) {
                return false;
            }
            ++at_;
        } else {
            while (at_ < text_.size() &&
                   std::string_view("-+.eE0123456789truefalsn").find(text_[at_]) !=
                       std::string_view::npos) {
                ++at_;
            }
        }
        if (at_ == start) {
            return false;
        }
        value = json::parse(text_.substr(start, at_ - start), nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) {
            return false;
        }
        // The general reader keeps every integer from 0 up as unsigned (-0 included).
        if (value.is_number_integer() && !value.is_number_unsigned() &&
            value.get<std::int64_t>() >= 0) {
            value = value.get<std::uint64_t>();
        }
        return true;
    }

    // [ ] or [ n , n ... ] with every n one of 0 to 255 in its shortest form.
    // Local pointers: stores into the array may alias the members, which the
    // compiler would otherwise load again for every character.
    bool byte_array(std::vector<std::uint8_t>& array) {
        const char* at = text_.data() + at_ + 1;
        const char* const end = text_.data() + text_.size();
        const auto digit = [&end](const char* where) {
            return where != end && *where >= '0' && *where <= '9';
        };
        const auto skip = [&end](const char* where) {
            while (where != end &&
                   (*where == ' ' || *where == '\t' || *where == '\n' || *where == '\r')) {
                ++where;
            }
            return where;
        };
        at = skip(at);
        if (at != end && *at == ']') {
            at_ = static_cast<std::size_t>(at + 1 - text_.data());
            return true;
        }
        for (;;) {
            if (!digit(at)) {
                at = skip(at);
                if (!digit(at)) {
                    return false;
                }
            }
            auto value = static_cast<unsigned>(*at++ - '0');
            if (value != 0 && digit(at)) {
                value = value * 10 + static_cast<unsigned>(*at++ - '0');
                if (digit(at)) {
                    value = value * 10 + static_cast<unsigned>(*at++ - '0');
                }
            }
            // A leading zero, a fourth digit or more than 255: not a plain byte.
            if (digit(at) || value > 255) {
                return false;
            }
            array.push_back(static_cast<std::uint8_t>(value));
            // Commas without spaces, as JSON.stringify writes them, take the short way.
            if (at != end && *at == ',') {
                ++at;
                continue;
            }
            at = skip(at);
            if (at == end) {
                return false;
            }
            if (*at == ']') {
                at_ = static_cast<std::size_t>(at + 1 - text_.data());
                return true;
            }
            if (*at != ',') {
                return false;
            }
            ++at;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

nlohmann::json json_from_bytes(const std::vector<std::uint8_t>& bytes) {
    nlohmann::json array = nlohmann::json::array();
    array.get_ref<nlohmann::json::array_t&>().reserve(bytes.size());
    for (const std::uint8_t byte : bytes) {
        array.push_back(byte);
    }
    return array;
}

}  // namespace

std::string describe_json_value(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "the boolean " + value.dump();
        case nlohmann::json::value_t::string: {
            std::string text = value.get<std::string>();
            if (text.size() > 40) {
                text = text.substr(0, 40) + "...";
            }
            return "the text " + nlohmann::json(text).dump(
                                     -1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return value.dump();
    }
}

CommandArgs::CommandArgs(std::string_view command, std::string_view arguments_json)
    : command_(command), arguments_(std::make_unique<nlohmann::json>()) {
    if (PlainArgumentsReader(arguments_json).read(*arguments_, byte_arrays_)) {
        return;
    }
    byte_arrays_.clear();
    ArgumentsReader reader(*arguments_, byte_arrays_);
    const bool read = nlohmann::json::sax_parse(arguments_json, &reader);
    if (!read || !arguments_->is_object()) {
        one_object_ = false;
        *arguments_ = nlohmann::json::object();
        byte_arrays_.clear();
        return;
    }
    for (const auto& entry : byte_arrays_) {
        arguments_->erase(entry.first);
    }
}

CommandArgs::CommandArgs(CommandArgs&&) noexcept = default;
CommandArgs& CommandArgs::operator=(CommandArgs&&) noexcept = default;
CommandArgs::~CommandArgs() = default;

const nlohmann::json& CommandArgs::object() const {
    for (auto& [key, bytes] : byte_arrays_) {
        (*arguments_)[key] = json_from_bytes(bytes);
    }
    byte_arrays_.clear();
    return *arguments_;
}

Error CommandArgs::invalid(std::string_view key, const std::string& reason) const {
    return Error{"invalid args `" + std::string(key) + "` for command `" + command_ +
                 "`: " + reason};
}

const nlohmann::json* CommandArgs::find(std::string_view key) const {
    if (const auto bytes = byte_arrays_.find(key); bytes != byte_arrays_.end()) {
        (*arguments_)[std::string(key)] = json_from_bytes(bytes->second);
        byte_arrays_.erase(bytes);
    }
    const auto found = arguments_->find(key);
    return found == arguments_->end() ? nullptr : &*found;
}

Result<std::string> CommandArgs::text(std::string_view key) const {
    const auto* value = find(key);
    if (value == nullptr) {
        return invalid(key, "missing key `" + std::string(key) + "`");
    }
    if (!value->is_string()) {
        return invalid(key, "expected text, found " + describe_json_value(*value));
    }
    return value->get<std::string>();
}

Result<std::uint16_t> CommandArgs::port(std::string_view key) const {
    const auto* value = find(key);
    if (value == nullptr) {
        return invalid(key, "missing key `" + std::string(key) + "`");
    }
    if (!unsigned_at_most(*value, 65535)) {
        return invalid(key,
                       "expected an integer from 0 to 65535, found " + describe_json_value(*value));
    }
    return static_cast<std::uint16_t>(value->get<std::uint64_t>());
}

Result<std::vector<std::uint8_t>> CommandArgs::bytes(std::string_view key) const {
    if (const auto bytes = byte_arrays_.find(key); bytes != byte_arrays_.end()) {
        return bytes->second;
    }
    const auto* value = find(key);
    if (value == nullptr) {
        return invalid(key, "missing key `" + std::string(key) + "`");
    }
    if (!value->is_array()) {
        return invalid(key, "expected an array of integers from 0 to 255, found " +
                                describe_json_value(*value));
    }
    std::vector<std::uint8_t> data;
    data.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        const auto& element = (*value)[i];
        if (!unsigned_at_most(element, 255)) {
            return invalid(key, "expected an integer from 0 to 255 at index " + std::to_string(i) +
                                    ", found " + describe_json_value(element));
        }
        data.push_back(static_cast<std::uint8_t>(element.get<std::uint64_t>()));
    }
    return data;
}

Result<std::uint64_t> CommandArgs::id(std::string_view key) const {
    const auto* value = find(key);
    if (value == nullptr) {
        return invalid(key, "missing key `" + std::string(key) + "`");
    }
    if (!value->is_number_unsigned()) {
        return invalid(key, "expected a resource id, found " + describe_json_value(*value));
    }
    return value->get<std::uint64_t>();
}

bool CommandArgs::given(std::string_view key) const {
    if (byte_arrays_.contains(key)) {
        return true;
    }
    const auto* value = find(key);
    return value != nullptr && !value->is_null();
}

}  // namespace kestrane
