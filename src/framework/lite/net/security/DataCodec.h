#pragma once

#include <string>
#include <string_view>

namespace brelvan {

/// The scrambler shared with the game server: each value is combined with a character of a key and written as two
/// characters. The directions differ: toward the server a value is a 16-bit unit, from the server a UTF-8 byte.
/// Every text has a result, however malformed.
class DataCodec {
public:
    /// Takes the keys from the device's configuration.
    DataCodec();
    /// The number of values in a message chooses between the keys.
    DataCodec(std::string evenKey, std::string oddKey);
    virtual ~DataCodec() = default;

    virtual std::string encrypt(std::string_view data) const;
    /// The result is valid UTF-8.
    virtual std::string decrypt(std::string_view data) const;

private:
    std::string _evenKey;
    std::string _oddKey;
};

} // namespace brelvan
