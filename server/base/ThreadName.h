#pragma once

#include <pthread.h>

namespace server {

/// Shown by top, perf and debuggers; at most 15 characters.
inline void NameThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

}  // namespace server
