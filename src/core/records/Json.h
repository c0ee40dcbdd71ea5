#pragma once

// Records are read and written by the same codec that the server's client uses.
#include "platform/json/Json.h"
