// The instances zornaTestInstances.h declares, for every test batch.
#define ZORNA_TEST_INSTANCES_HERE
#include "zornaTestInstances.h"
