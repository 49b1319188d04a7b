#pragma once

#include "framework/lite/net/security/DataCodec.h"

namespace brelvan {

/// The scrambler of the poker server, which is the common one unchanged.
class PokerCodec : public DataCodec {};

} // namespace brelvan
