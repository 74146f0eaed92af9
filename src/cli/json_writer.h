// A small streaming JSON writer for the --json outputs of the command line.
// Texts are UTF-8; a byte that is not part of valid UTF-8 (names from an
// old code page) is written as the Latin-1 character of that value, so the
// output is always valid JSON.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The key of the next value inside an object.
    void Key(std::string_view key);

    void String(std::string_view text);
    void Number(std::int64_t value);
    void Number(std::uint64_t value);
    void Bool(bool value);

    // Key and value at once.
    template <class T> void Field(std::string_view key, const T& value) {
        Key(key);
        Value(value);
    }

private:
    void Value(const std::string& v) { String(v); }
    void Value(const char* v) { String(v); }
    void Value(bool v) { Bool(v); }
    void Value(std::int32_t v) { Number(static_cast<std::int64_t>(v)); }
    void Value(std::int64_t v) { Number(v); }
    void Value(std::uint8_t v) { Number(static_cast<std::uint64_t>(v)); }
    void Value(std::uint32_t v) { Number(static_cast<std::uint64_t>(v)); }
    void Value(std::uint64_t v) { Number(v); }
    void BeforeValue();
    void Indent();

    std::ostream& out_;
    // One entry per open container: whether it already holds an element.
    std::vector<bool> filled_;
    bool afterKey_ = false;
};

// The JSON string literal of `text`, quotes included.
std::string JsonQuoted(std::string_view text);

// Bytes as lower-case hexadecimal digits, two per byte.
std::string HexBytes(const std::uint8_t* bytes, std::size_t n);
