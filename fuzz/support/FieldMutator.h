#pragma once

#include <cstddef>
#include <cstdint>

namespace brelvan {

/// A mutator for texts of delimited fields. Half the time it leaves the bytes to libFuzzer; otherwise it keeps the
/// text's shape, and puts an awkward value into one field or repeats a line or a stretch of fields somewhere else.
std::size_t mutateFields(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

} // namespace brelvan
