// Owner of the settings record.
#include "engine/env_param.h"

TEnvParam envParam;
