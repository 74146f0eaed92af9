/*
 * Implements the streaming JSON writer and its string quoting. JsonQuoted copies valid UTF-8
 * sequences and writes quotes, backslashes, control bytes and any byte outside a valid sequence as
 * escapes. JsonWriter keeps a stack with one flag per open object or array; every value first
 * calls BeforeValue, which writes the separating comma and the indentation unless the value
 * directly follows a Key. Callers must pair each Begin with its End and give every object member a
 * Key first.
 */
#include "cli/json_writer.h"

namespace {

// Length of the valid UTF-8 sequence starting at text[i], 0 when invalid.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t min = 0;
    // C0, C1 and F5 to FF are never valid lead bytes, and continuation bytes 80 to BF cannot start
    // a sequence; all of these give 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    // Keeps only the lead byte's payload bits: 0x7F >> 2 = 0x1F for a two-byte lead, 0x0F for
    // three, 0x07 for four.
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values above U+10FFFF and
    // UTF-16 surrogates.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

void AppendEscape(std::string& out, unsigned value) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(value >> 4) & 0xF];
    out += kHex[value & 0xF];
}

} // namespace

std::string JsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F)
                    AppendEscape(out, c);
                else
                    out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) {
            AppendEscape(out, c);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    out += '"';
    return out;
}

void JsonWriter::Indent() {
    // Two spaces of indentation for each open container.
    out_ << '\n' << std::string(filled_.size() * 2, ' ');
}

// A value right after Key stays on the key's line. Otherwise, inside a container, a comma follows
// any earlier element, the container is marked filled and the value starts on a new indented line;
// at top level nothing is written.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back())
            out_ << ',';
        filled_.back() = true;
        Indent();
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ << '{';
    filled_.push_back(false);
}

// An empty container closes on the same line as {}; a filled one puts its closing brace on its own
// line at the parent's depth, since the stack was already popped. The outermost container ends
// with a newline.
void JsonWriter::EndObject() {
    const bool filled = filled_.back();
    filled_.pop_back();
    if (filled)
        Indent();
    out_ << '}';
    if (filled_.empty())
        out_ << '\n';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ << '[';
    filled_.push_back(false);
}

void JsonWriter::EndArray() {
    const bool filled = filled_.back();
    filled_.pop_back();
    if (filled)
        Indent();
    out_ << ']';
    if (filled_.empty())
        out_ << '\n';
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    // The key counts as the element for comma purposes; afterKey_ makes its value skip the
    // separator.
    out_ << JsonQuoted(key) << ": ";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    out_ << JsonQuoted(text);
}

void JsonWriter::Number(std::int64_t value) {
    BeforeValue();
    out_ << value;
}

void JsonWriter::Number(std::uint64_t value) {
    BeforeValue();
    out_ << value;
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ << (value ? "true" : "false");
}

// High nibble first: byte 0x3C gives "3c".
std::string HexBytes(const std::uint8_t* bytes, std::size_t n) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}
