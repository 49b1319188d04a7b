#pragma once

namespace brelvan {

/// Left alone, the allocator keeps freed pictures for later, and a heap of them for each of Qt's threads.
/// Call it before the first thread is started.
void keepMemorySmall();

/// Gives the system the free pages in the middle of the heap, which the allocator never does by itself.
void returnFreeMemory();

} // namespace brelvan
