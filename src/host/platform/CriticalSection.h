#pragma once

#include <mutex>

/// A lock that its holder may enter again.
using CriticalSection = std::recursive_mutex;
