#include "spsProgressSink.h"

SpsProgressSink::~SpsProgressSink() = default;
