#pragma once

namespace brelvan {

/// Left alone, the allocator keeps freed pictures for later, and a heap of them for each of Qt's threads.
/// Call it before the first thread is started.
void keepMemorySmall();

} // namespace brelvan
