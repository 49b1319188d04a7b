#pragma once

namespace brelvan {

/// Tears down every system manager and puts all of the framework's class-wide state back to how a new process finds it,
/// so that one process can run many applications in turn. Call it while the runtime still exists.
void resetFramework();

} // namespace brelvan
